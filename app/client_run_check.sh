#!/usr/bin/env bash
# Runs the client against the stand-in servers twice on a fresh run folder and checks the stages:
# the first run updates, logs in with the sample account, creates its role and enters the game at its
# first guide level, loses its connection in that battle (the stand-in drops it and leaves the
# automatic reconnection unanswered), comes back through the disconnect dialog's reconnect button and
# ends the level on the resumed session; the second finds the role, enters the main
# screen, starts a level from the chapter select, places its hero, pauses once and plays the level
# until it is won (the stand-in's replay must match the client's check and grant the rewards), looks
# at the result, comes back to the main screen, tours every built window from its entries and then
# does the player's actions through the windows (a draw, a shop buy, an advert, a gold quick buy, a world chat
# line, a hero level, a daily mission, a mail's attachment, the day's sign-in, ten draws, an
# achievement, a star, equipment and its slot, a treasure draw and ten, a head frame, a GM line, a friend
# request that a second client on the stand-in's second role accepts, an answer to that client's
# world chat greeting, a voice message), each answered by the
# stand-in, whose roles file must hold what the client shows, and fights the challenge modes it may
# enter, each checked by the stand-in's replay (the veteran sample account plays in a check of its
# own, client_run_veteran_check.sh, beside this one). The stand-ins keep every role in one roles file;
# each account's client keeps its own run folder, as scripts/run does. The first two write a picture of
# the screen per stage (and per window the tour opens and per action). A client started in a folder
# another one runs in is refused at once. A third run gives the new player's account with a wrong
# password, in the folder whose saved login has the right one: the login service refuses it and the
# run fails at once. A fourth plays the new player again, its third run of the day, whose used-up
# allowances are skipped; once its actions are done the stand-ins are killed, and the run fails within
# a minute saying the game server did not answer. No skip gives the generic "no attempt left".
#   client_run_check.sh STANDINS GAMECLIENT ASSETS DATA TESTDATA FRAMES
set -euo pipefail
. "$(dirname "$0")/client_run_common.sh"
standins=$1 client=$2 assets=$3 data=$4 testdata=$5 frames=$6
work=$(mktemp -d)
pid= second= fifth=
cleanup() {
  [[ -n $second ]] && kill "$second" 2>/dev/null && wait "$second" 2>/dev/null
  [[ -n $fifth ]] && kill "$fifth" 2>/dev/null && wait "$fifth" 2>/dev/null
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The three sample roles (the second client's, the new player's, the veteran's) run their GM action as GMs.
"$standins" --assets "$assets" --version 2 --app-version 1.2.3 --login-data "$testdata/loginserver.json" \
  --roles-file "$work/roles.json" --ports-file "$work/ports" --server-clock-from "$(game_day_start)" --drop-after-login 1 \
  --gm-role 110001 --gm-role 110002 --gm-role 110003 \
  --seed-role "$testdata/run_account_veteran.json" >/dev/null 2> >(tee "$work/standins.log" >&2) &
pid=$!
standin_addresses "$work/ports"


# The drop, the failed automatic attempt (1.2 times the answer time-out) and the reconnect take about
# ten seconds more; the actions a few hundred frames, and a friend application and another role's
# world chat greeting are waited for twenty seconds each, the greeting once more before the tour and an
# answer to this run's own greeting six seconds (pictures are taken). Frames keep a fixed schedule, so a slow frame (a window opening under the sanitizers) is made
# up by the next ones and those seconds hold their full count of frames.
# The first run's budget ends it in its fights, after the climb tower floor's start (frames that wait
# for a load, an answer or the other client are not counted in a picture run).
run "$work/out1" $((frames * 7)) --screenshots "$work/shots1"
expect "$work/out1" "stage start-up: reached" "stage version check: reached" \
  "stage update: reached (new assets installed)" "stage main scene: reached" \
  "stage login: reached (account 10002 on world 2)" "stage role creation: reached (created role 110002" \
  "stage in game: reached (new role, first guide chapter 10101)" \
  "dialog: disconnected" "player: reconnect" "reconnected to the game server" \
  "stage battle: reached (level 10101 through the HUD)" "player: the battle ended at frame" \
  "stage battle end: reached (chapter 10101 won" "stage result: reached (NormalWinResultPage" \
  "guide 1: the overlay points at m_btnZhuJue; the player presses it"
# The battle started before the drop and its end reached the reconnected session, which resumed the
# role; the replay matched.
expect "$work/standins.log" "resumed role 110002 after a reconnect" "stage 10101 won, the replay matched"
# Everything came from the bundles: some were opened, nothing fell back to the built-in resources.
grep -qE "resources: [1-9][0-9]* bundles opened, 0 built-in fallbacks" "$work/out1" ||
  { echo "the run did not load everything from bundles"; exit 1; }
# The update server's version 2 was installed.
grep -q '"ver":"2"' "$work/run/"*/StreamingAssets/ab/root.bytes 2>/dev/null ||
  grep -rqs '"ver":"2"' "$work/run" || { echo "version 2 was not installed"; exit 1; }
# The password is never written to the client's output.
if grep -qF '"pw2"' "$work/out1"; then echo "the password reached the log"; exit 1; fi
ended "$work/out1"
# The only dialog of the first run is the disconnect the stand-in's drop brings.
only_dialogs "$work/out1" "disconnected"
# A fresh run pictures the stages too, the role creation among them.
pictures "$work/shots1" stage-start-up stage-login stage-role-creation stage-in-game

# The actions take a few hundred frames after the tour, the fights each at most their level's time
# limit (150 s of battle); a run stops a second after its last stage, so the frames are only a bound. A second client plays the
# stand-in's second role beside this run, up to its actions: it accepts the friend request this run
# sends it, or sends the one this run accepts.
"$client" --frames $((frames + 3200)) --run-root "$work/run-second" --package "$data/update/base.apk" \
  --resources "$data/resources" --version-url "$url" --login-url "$login" --event-log-host "$event_host" \
  --account-file "$testdata/second_client_account.json" --verbose >"$work/out-second" 2>&1 &
second=$!
# While the second client runs in its folder, another client started there is refused at once, naming
# the folder and the process holding it.
for _ in $(seq 200); do
  [[ $(cat "$work/run-second/gameclient.lock" 2>/dev/null) == "$second" ]] && break
  kill -0 "$second" 2>/dev/null || break
  sleep 0.05
done
status=0
SECONDS=0
"$client" --frames 100 --run-root "$work/run-second" --package "$data/update/base.apk" --resources "$data/resources" \
  --version-url "$url" --login-url "$login" --account-file "$testdata/second_client_account.json" >"$work/out-busy" 2>&1 || status=$?
refusedAfter=$SECONDS
cat "$work/out-busy"
[[ $status -eq 1 && $refusedAfter -le 5 ]] || { echo "a client in a busy folder exited with $status after $refusedAfter s"; exit 1; }
expect "$work/out-busy" "gameclient: the run folder $work/run-second is in use by another client (process $second)"
if grep -qF "stage start-up" "$work/out-busy"; then echo "the refused client started"; exit 1; fi
run "$work/out2" $((frames * 25)) --screenshots "$work/shots"
status=0
wait "$second" || status=$?
second=
[[ $status -eq 0 ]] || { cat "$work/out-second"; echo "the second client exited with $status"; exit 1; }
# Whichever client comes to its friend request first sends it; the other accepts it.
expect "$work/out-second" "stage in game: reached (new role"
grep -qE "^\[Log\] actions: [1-9][0-9]* done, 0 failed(, [0-9]+ skipped)?$" "$work/out-second" || { echo "an action of the second client failed"; exit 1; }
befriended=
for pair in "out2 out-second" "out-second out2"; do
  read -r asker answerer <<<"$pair"
  if grep -qF "action: friend request done (" "$work/$asker" &&
     grep -qF "action: friend accept done (friends 0 -> 1)" "$work/$answerer"; then befriended=1; fi
done
[[ -n $befriended ]] || { grep -hF "action: friend" "$work/out2" "$work/out-second"; echo "the two clients did not befriend"; exit 1; }
grep -qE "friend application 11000[12] -> 11000[12]" "$work/standins.log" || { echo "the stand-in logged no friend application"; exit 1; }
# Each client greets in the world chat; the one that comes to its answer after the other's greeting
# answers it.
grep -qF "action: world chat answer done (" "$work/out2" "$work/out-second" ||
  { grep -hF "action: world chat" "$work/out2" "$work/out-second"; echo "neither client answered the other's greeting"; exit 1; }
# Alone, the first run has no application to accept; the veteran's role, seeded with the stand-ins, is
# recommended to it.
expect "$work/out1" "action: friend request done (" "action: friend accept skipped: no friend application waits"
expect "$work/out1" "action: world chat answer skipped: no other role greeted in the world chat"
expect "$work/standins.log" "friend application 110002 -> 110003"
# Every phase of the frame-cost line was measured: the idle frames are the player's rest after the tour.
grep -qE "^\[Log\] frame cost \(CPU per frame\): idle main screen [0-9]+ us, window tour [0-9]+ us, battle [0-9]+ us; most expensive window opening [A-Za-z0-9]+ [0-9]+ us$" "$work/out2" ||
  { grep -F "frame cost" "$work/out2"; echo "the frame-cost line misses a phase"; exit 1; }
# The login screen's music, then the main screen's, each in the mixer's music group.
expect "$work/out2" "audio: music 1 in Master/Bgm" "audio: music 2 in Master/Bgm"
expect "$work/out2" "stage update: reached (nothing new)" "stage role creation: reached (role 110002 exists)" \
  "stage in game: reached (main screen, role 110002 \"Hero1\" level 2)" \
  "tour: assist tab opened AssistFightPage" "tour: play modes opened ChallengePage" \
  "tour: shop tab opened ShopPage" "player: open the chapter select" \
  "tour: player detail opened PlayerDetailUI (\"Hero1\" level 2" "tour: account binding opened BindAccountActUI" \
  "tour: phone binding opened BindPhoneUI" "tour: skill video opened SkillVideoPlayUI (no video)" \
  "tour: diamond quick buy opened QuickBuyUI (2 rows of packs)" "tour: gold quick buy opened GoldQuickBuyUI (2 offers)" \
  "tour: inventory opened BagSystemUI" "tour: level-up popup opened LevelUpUI" \
  "tour: power change opened FightChangeUI" "tour: 13 shared windows visited" "screenshots in $work/shots" \
  "tour: beginner tasks opened GuideTaskUI" "tour: notice board opened GameNotifyUI" \
  "tour: function-unlocked notice opened FuncOpenUI" "tour: world tip opened GameWorldTip" \
  "tour: daily challenge opened DailyChallengeUI" "tour: climb tower opened ClimbTowerUI" \
  "tour: elite challenge opened EliteChallengeUI" "tour: resource levels opened ResLevelUI" \
  "tour: line-up editor opened EmbattleUI" "tour: chapter strategy opened ChapterStrategyUI" \
  "tour: badge select opened SelectBadgeUI" "tour: badge recast opened BadGeRecastUI" \
  "tour: treasure manual opened FaBaoMiJiUI" "tour: treasure draw result opened FaBaoDrawCardResultUI" \
  "tour: treasures tab opened FaBaoMainUI" \
  "tour: equipment window opened EquipBagUi" "tour: equipment masters opened EquipMasterUI" \
  "tour: equipment decompose opened EquipDecomposeUI" "tour: equipment tips opened EquipTipsUi" \
  "tour: chat opened ChatUI" "tour: chat link picker opened ChatLinkUI" \
  "tour: picture atlas opened HeroDrawAtlasUI" "tour: pills opened DanYaoPage" \
  "Notify enter stage MapID[1] LevelID[10101]" "DoStartLevel. levelId:10101" \
  "stage battle: reached (level 10101 through the HUD)" \
  "player: hero choice window picks hero 1001" "player: the battle ended at frame" \
  "1001 with portrait \"yx_head_101\"" \
  "stage battle end: reached (chapter 10101 won" "stage result: reached (NormalWinResultPage" \
  "player: the result window shows effects 210 211" \
  "player: close the result window" "stage back on main: reached (main screen after the result)" \
  "stage tour: reached ("
# Each run's level drops a scroll that offers the role's gameplay skills: the player picks one the
# screen shows, or leaves one that lies beyond its edge, saying so (no finger reaches it there). The
# skill-pick window is used at least once over the two runs.
for out in "$work/out1" "$work/out2"; do
  grep -qF "of offer 1 in the skill-pick window" "$out" || grep -qF "it lies off the screen" "$out" ||
    { echo "no scroll was picked or left in $out"; exit 1; }
done
# Read from the files, not through a pipe: grep -q stops at the first match, and under pipefail the writer
# it leaves behind on a long output would fail the check.
grep -qF "of offer 1 in the skill-pick window" "$work/out1" "$work/out2" ||
  { echo "no skill was picked in the skill-pick window"; exit 1; }
# Back from the battle, the tour opened every built window and none failed.
grep -qE "^\[Log\] tour: [1-9][0-9]* windows opened, 0 failed$" "$work/out2" || { echo "the tour did not open every window"; exit 1; }
# Every table a reader asked for was packed where it looks, and every text the run named has its row.
for out in "$work/out1" "$work/out2"; do
  tables_and_texts "$out"
  sample_data "$out"
done
sample_data "$work/out-second"
# The hero was created on the client as in the stand-in's replay, which matched the client's check.
if grep -qF "GetHeroCompositeCfg failed" "$work/out2"; then echo "the client did not create the hero"; exit 1; fi
expect "$work/standins.log" "stage 10101 won, the replay matched"
# After the tour the player's actions, each pressed in its window and answered by the stand-in. The
# first run's new role takes the day's sign-in, a daily mission and the gold mail; the second finds them
# taken and skips them.
expect "$work/out1" "action: daily mission claim done (" "action: mail attachment done (gold " \
  "action: daily sign-in done (" "player: press the main screen's mail" "player: press the mail's receive" \
  "player: press the sign-in tab" "player: press the main screen's tasks tab" \
  "action: achievement claim done (" "achievements claimed 0 -> 1" "action: equipment wear done (equipment worn 0 -> " \
  "player: press the one-key wear" "action: GM command done (diamonds " "player: press the main screen's GM"
# What the new role cannot pay or does not own is skipped with its reason.
expect "$work/out1" "action: summon ten skipped: pool " "action: hero star raise skipped: " \
  "action: equipment slot enhance skipped: "
# The treasure draw is paid when the achievement claimed first gave diamonds.
grep -qE "^\[Log\] action: treasure draw (done \(|skipped: pool 201's single draw costs )" "$work/out1" || { echo "no treasure draw"; exit 1; }
# The new role buys the golden frame and wears it; the next run wears the plain one again.
expect "$work/out1" "action: head frame set done (gold " "head frame 2001 -> 2002" "player: press the unlock of head frame 2002"
expect "$work/out2" "action: head frame set done (head frame 2002 -> 2001" "action: GM command done (diamonds "
expect "$work/out2" "action: summon one done (" "action: shop goods buy done (" "action: gold quick buy done (gold " \
  "player: press the main screen's summon" "player: press the currency bar's gold" "stage actions: reached (" \
  "action: mail attachment skipped: every mail's attachment was taken" \
  "action: daily sign-in skipped: today's sign-in was claimed before"
# The phone plays the gold quick buy's advert and the stand-in pays it; a voice message recorded in the
# world chat comes back there and plays.
expect "$work/out2" "player: press the advert of gold offer 1" "action: gold advert watch done (gold " \
  "player: hold the record button" "player: press the play of the recorded voice message" "action: voice message done ("
if grep -qF "AdParamId param is null" "$work/out2"; then echo "the phone offered no advert environment"; exit 1; fi
for out in "$work/out1" "$work/out2"; do
  grep -qE "^\[Log\] actions: [1-9][0-9]* done, 0 failed(, [0-9]+ skipped)?$" "$out" || { echo "an action failed in $out"; exit 1; }
  none_failed "$out" action
done
expect "$work/standins.log" " in pool " " bought by role 110002: gold " "gold offer " \
  "mail 9002 attachment taken by role 110002: gold " "claimed by role 110002: activity " "sign-in day 1 claimed by role 110002" \
  "gm: addmoney 3 100 -> addmoney 3 +100 ok" "equipment pieces of profession "
grep -qE "achievement [0-9]+ claimed by role 110002" "$work/standins.log" || { echo "the stand-in logged no achievement"; exit 1; }
# Then the fights of the challenge modes the role may enter, each fought through the HUD to its end
# (won, lost, or given up once it passed its level's time limit, saying so), its record replayed by the
# stand-in before the result window shows. The first run's frames end among them; the second plays
# them all.
for out in "$work/out1" "$work/out2"; do
  expect "$out" "player: press the start of the climb tower floor"
  if grep -qE "^\[Log\] fight: .* (failed|refused): |^\[Log\] fights: .*, [1-9][0-9]* refused$" "$out"; then
    echo "a fight failed or was refused in $out"; exit 1
  fi
done
expect "$work/out2" "stage fights: reached ("
grep -qE "^\[Log\] fight: climb tower floor (won|lost|given up) \(" "$work/out2" || { echo "no climb tower floor fight ended in $work/out2"; exit 1; }
fights "$work/out2" 2
# The client's gold and diamonds after its last change, an action's or a fight's, are the stand-in's, as
# its roles file keeps them.
python3 - "$work/out2" "$work/roles.json" <<'PY' || { echo "the client and the stand-in disagree"; exit 1; }
import json, re, sys
last = {}
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    if (line.startswith("[Log] action: ") and " done (" in line) or line.startswith("[Log] fight: "):
        for name, value in re.findall(r"(gold|diamonds) \d+ -> (\d+)", line):
            last[name] = int(value)
role = next(r for r in json.load(open(sys.argv[2])).values() if r.get("role_id") == 110002)
seen = {"gold": role["gold"], "diamonds": role["diamond"]}
bad = {k: (v, seen[k]) for k, v in last.items() if seen[k] != v}
if "gold" not in last or bad:
    sys.exit(f"client {last} against the stand-in's {seen}")
PY
pictures "$work/shots" stage-{start-up,version-check,update,main-scene,login,role-creation,in-game} \
  stage-battle stage-battle-middle stage-battle-end window-AssistFightPage window-SelectChapterPage window-PlayerDetailUI action-summon-one
pictures "$work/shots1" action-mail-attachment action-daily-sign-in
# The index lists every picture written once, and every window the tour opened has its picture (the
# windows opened inside its steps have theirs too).
shots=$(ls "$work/shots/"*.png | wc -l)
written=$(grep -F "screenshots in $work/shots" "$work/out2" | sed -E 's/^\[Log\] ([0-9]+) .*/\1/')
listed=$(grep -c '<figure' "$work/shots/index.html" || true)
[[ $shots -eq $written && $shots -eq $listed ]] || { echo "$written pictures written, $shots in the folder, $listed listed"; exit 1; }
opened=$(sed -nE 's/^\[Log\] tour: ([0-9]+) windows opened, 0 failed$/\1/p' "$work/out2")
windows=$(ls "$work/shots/"*-window-*.png | wc -l)
[[ $windows -ge $opened ]] || { echo "$windows window pictures for $opened windows opened"; exit 1; }
ended "$work/out2"
only_dialogs "$work/out2"
only_dialogs "$work/out-second"
# The finished guide was saved with the role: the next login lists it no more.
grep -qE '"unfinished": *\[\]' "$work/roles.json" || { echo "the finished guide was not saved"; exit 1; }
# The account file names the account played: the new player's account with a wrong password, in its
# folder whose saved login holds the right one, is refused by the login service, and the run fails at
# once with the refusal instead of its frame budget.
echo '{"uuid": "newbie", "passwd": "not-its-password"}' >"$work/wrong.json"
status=0
account="$work/wrong.json" play "$work/out4" $((frames * 20)) || status=$?
expect "$work/out4" "run failed: the login service refused the account: 登录已过期，请重新登录 (ret 9)"
if grep -qF "stage login: reached" "$work/out4"; then echo "the wrong password logged in"; exit 1; fi
stopped=$(sed -nE 's/^\[Log\] stopped after ([0-9]+) frames .*/\1/p' "$work/out4")
if [[ $status -ne 1 || -z $stopped || $stopped -ge $((frames * 4)) ]]; then
  tail -20 "$work/out4"; echo "the refused run exited with $status after ${stopped:-?} frames of $((frames * 20))"; exit 1
fi
# The new player again, its third run of the day, with its right password after the
# wrong one: its own account and role, whose used-up daily allowances (the day's sign-in, the gold
# offers bought twice) are skipped, not failed. Once its actions are done the stand-ins are killed: the
# client's reconnection gets no answer and the run fails within a minute, as the frames would not.
status=0
"$client" --frames $((frames * 8)) --run-root "$work/run" --package "$data/update/base.apk" --resources "$data/resources" \
  --version-url "$url" --login-url "$login" --account-file "$testdata/run_account.json" --verbose >"$work/out5" 2>&1 &
fifth=$!
while kill -0 "$fifth" 2>/dev/null && ! grep -qF "stage actions: reached" "$work/out5"; do sleep 0.2; done
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
SECONDS=0
wait "$fifth" || status=$?
fifth=
lostAfter=$SECONDS
cat "$work/out5"
expect "$work/out5" "stage login: reached (account 10002 " "stage role creation: reached (role 110002 exists)" \
  "stage in game: reached (main screen, role 110002 " "stage actions: reached (" \
  "action: daily sign-in skipped: today's sign-in was claimed before" \
  "run failed: the game server did not answer for 30 s"
# The reason is said once, by the run's failure.
if grep -qF "player: the game server did not answer" "$work/out5"; then echo "the third run said its reason twice"; exit 1; fi
grep -qE "^\[Log\] actions: [1-9][0-9]* done, 0 failed(, [0-9]+ skipped)?$" "$work/out5" || { echo "an action of the third run failed"; exit 1; }
if grep -qE "^\[Log\] (action|fight): .* failed: " "$work/out5"; then echo "the third run of the day failed before the stand-ins went"; exit 1; fi
[[ $status -eq 1 && $lostAfter -le 60 ]] || { echo "the run without its game server exited with $status after $lostAfter s"; exit 1; }
# A start that a window hides is skipped with what the role's data tells, never with a guess.
for out in "$work"/out[1-5] "$work/out-second"; do
  if grep -F "no attempt left" "$out"; then echo "a skip in $out gives no true reason"; exit 1; fi
done
# The chapter select's start enters the battle and stays in it until the player ends it.
left=$(grep -m1 -nF "Leave Battle to home UI" "$work/out2" | cut -d: -f1)
ended=$(grep -m1 -nF "stage battle end: reached" "$work/out2" | cut -d: -f1)
if [[ -n $left && $left -lt $ended ]]; then echo "the battle left before it ended"; exit 1; fi
echo "ok"
