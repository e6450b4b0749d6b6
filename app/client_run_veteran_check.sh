#!/usr/bin/env bash
# Runs the client on the veteran sample account against stand-in servers of its own, on a fresh roles
# file and run folder: its developed role raises a star, composes a badge, fights every challenge mode
# and sweeps the daily challenge and a resource level, and its tour presses every tab of the windows it
# opens. A run without a frame budget that ends by itself, taking pictures on one core it shares with a
# busy loop. Apart from the new player's runs, so that the two take their time side by side.
#   client_run_veteran_check.sh STANDINS GAMECLIENT ASSETS DATA TESTDATA
set -euo pipefail
. "$(dirname "$0")/client_run_common.sh"
standins=$1 client=$2 assets=$3 data=$4 testdata=$5
work=$(mktemp -d)
pid= busy=
cleanup() {
  [[ -n $busy ]] && kill "$busy" 2>/dev/null && wait "$busy" 2>/dev/null
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The veteran's role runs its GM action as a GM.
"$standins" --assets "$assets" --version 2 --app-version 1.2.3 --login-data "$testdata/loginserver.json" \
  --roles-file "$work/roles.json" --ports-file "$work/ports" --server-clock-from "$(game_day_start)" --gm-role 110003 \
  --seed-role "$testdata/run_account_veteran.json" >/dev/null 2> >(tee "$work/standins.log" >&2) &
pid=$!
standin_addresses "$work/ports"

# The veteran, seeded with its friends, mails and tower floor, chooses the first chapter's first level over the
# furthest one the chapter select offers and wins it at the speed its privileges allow, tours, acts,
# fights every challenge mode and sweeps the resource level it passed.
# Its run takes pictures on a slow machine: the client shares one core with a busy loop, so its frames,
# loads and answers come at half the speed or less; what the run does follows frames and answers, not
# the clock, so it comes through every stage all the same.
core=$(taskset -pc $$ | sed -E 's/.*: //; s/[,-].*//')
taskset -c "$core" bash -c 'while :; do :; done' &
busy=$!
run_root="$work/run-veteran" account="$testdata/run_account_veteran.json" pin=$core run "$work/out3" plain --pages --screenshots "$work/shots3"
kill "$busy" 2>/dev/null; wait "$busy" 2>/dev/null || true
busy=
expect "$work/out3" "stage login: reached (account 10003 " "stage role creation: reached (role 110003 exists)" \
  "stage in game: reached (main screen, role 110003 \"Veteran\" level 32)" "every stage was reached" \
  "player: choose level 10101 in the chapter select" "player: start level 10101 of chapter " \
  "player: press the battle speed (x1, up to x3)" "stage battle end: reached (chapter 10101 won" \
  "stage result: reached (NormalWinResultPage" \
  "player: press \"挑战\" to \"本层敌人更强,强度提升" "fight: climb tower floor " \
  "fight: elite stage " \
  "fight: resource stage sweep done (reward window GetRewardUI" "fight: resource stage " "fight: world boss " \
  "stage fights: reached ("
grep -qE "^\[Log\] tour: [1-9][0-9]* windows opened, 0 failed$" "$work/out3" || { echo "the veteran's tour failed a window"; exit 1; }
grep -qE "^\[Log\] actions: [1-9][0-9]* done, 0 failed(, [0-9]+ skipped)?$" "$work/out3" || { echo "a veteran's action failed"; exit 1; }
# The veteran's spare hero pays its second hero's next star, picked in the star-up's material window.
expect "$work/out3" "player: press star-up slot 0" "player: press the pick's confirm of slot 0" "action: hero star raise done ("
expect "$work/standins.log" "hero 1002 of role 110003 starred up: star 2 -> 3"
# The bag's compose material opens its tips, whose compose page takes three of the veteran's badges.
expect "$work/out3" "player: press the tips' compose" "player: press the compose's one-key add" "action: badge compose done ("
expect "$work/standins.log" "role 110003 composed 3 of item 50101 into item 50201"
# The veteran's tickets pay a treasure draw and then its ten draw, whose display is skipped to its result.
expect "$work/out3" "action: treasure draw done (" "player: press the ten draw of treasure pool 201" "action: treasure ten draw done ("
expect "$work/standins.log" "draw of 10 in pool 201 by role 110003"
# The veteran's daily challenge scores, then its sweep privilege sweeps the level once.
expect "$work/out3" "fight: daily challenge sweep done (reward window GetRewardUI"
expect "$work/standins.log" "daily challenge 60101 of role 110003 swept, 1 sweeps left"
if grep -E "^\[Log\] fight: .* (failed|refused|skipped): |加载配置失败" "$work/out3"; then
  echo "the veteran's run failed"; exit 1
fi
grep -qF "texts: 0 ids missing" "$work/out3" || { echo "texts are missing in the veteran's run"; exit 1; }
bound_nodes "$work/out3"
data_lookups "$work/out3"
only_dialogs "$work/out3"
sample_data "$work/out3"
# The veteran's tour pressed every tab of each window it opened: every page showed, none of those with
# a list stayed without rows and no tab failed (a later day's tab may stay locked).
pages=$(sed -nE 's/^\[Log\] pages: ([0-9]+) shown, 0 empty, 0 failed(, [0-9]+ locked)?$/\1/p' "$work/out3")
if [[ -z $pages || $pages -lt 170 ]]; then
  grep -E "^\[Log\] (pages: |page: .*(\(0 rows\)|failed: ))" "$work/out3"; echo "the veteran's pages: ${pages:-some were empty or failed}"; exit 1
fi
fights "$work/out3" 4
# A world boss fight ends won on the stand-in too, as the client's result shows it.
expect "$work/standins.log" "stage 90101 won, the replay matched"
expect "$work/standins.log" "seeded the role of account 10003"
grep -qE "stage 40201 (won|lost|quit), the replay matched" "$work/standins.log" || { echo "the veteran's tower floor was not replayed"; exit 1; }
# The resource level that allows a revive fells a hero: the player revives it from its card with a
# revive item, the stand-in takes the item, and the battle's replay still matches.
expect "$work/out3" "player: revives hero " "fight: resource revive stage hero revived (1 revives used)"
grep -qE "role 110003 revived hero [0-9]+ in level 31201 \(1 of 1\)" "$work/standins.log" || { echo "the stand-in revived no veteran's hero"; exit 1; }
grep -qE "stage 31201 (won|lost|quit), the replay matched" "$work/standins.log" || { echo "the revive stage's replay did not match"; exit 1; }
echo "ok"
