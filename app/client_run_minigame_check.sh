#!/usr/bin/env bash
# Runs the client as the mini-game build against the stand-in servers, which serve the web build's
# files and speak WebSocket, on a fresh roles file and run folder, and checks its stages: one account,
# the new player's, on an Android phone, as far as the fights (a plain run, without a frame budget, that
# ends by itself). It starts on the web road (the base config from the host, the pictures' addresses,
# the asset list on the asset server, the web file system and its bundle loader, the start-up preload,
# the file cache), logs in over WebSocket, creates its role, plays its first guide level and sees its
# result, which subscribes the host's next touch; its touch asks the subscription and the report reaches
# the login stand-in; then it tours the built windows, the friends' ranking drawn by the host and the
# game club page among them, does its actions and fights the challenge modes it may enter. The stand-in
# host logs each service once as the client first uses it. The run takes its pictures as
# "scripts/run --mini-game --screenshots DIR" does (the stand-in's clock standing at one second), and
# shows no dialog: a player of the current build meets none.
#   client_run_minigame_check.sh STANDINS GAMECLIENT ASSETS WEBSITE DATA TESTDATA
set -euo pipefail
. "$(dirname "$0")/client_run_common.sh"
standins=$1 client=$2 assets=$3 website=$4 data=$5 testdata=$6
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$standins" --assets "$assets" --version 2 --app-version 1.2.3 --login-data "$testdata/loginserver.json" \
  --roles-file "$work/roles.json" --ports-file "$work/ports" --gm-role 110002 \
  --webgl-site "$website" --websocket on --server-time 1798603200 >/dev/null 2> >(tee "$work/standins.log" >&2) &
pid=$!
standin_addresses "$work/ports"
grep -qE "^game ws://127\.0\.0\.1:[0-9]+$" "$work/ports" || { cat "$work/ports"; echo "the game server does not speak WebSocket"; exit 1; }

# The mini-game client on the new player's account; a stuck run is stopped after half an hour.
run() {
  local out=$1 status=0
  shift
  timeout 1800 "$client" --run-root "$work/run" --package "$data/update/minigame" \
    --resources "$data/resources" --version-url "$url" --login-url "$login" --event-log-host "$event_host" \
    --account-file "$testdata/run_account.json" --verbose --mini-game "$@" >"$out" 2>&1 || status=$?
  cat "$out"
  [[ $status -eq 0 ]] || { echo "the client exited with $status"; exit 1; }
}
run "$work/out1" android --screenshots "$work/shots"
expect "$work/out1" "mini-game host: the web player on Android, its storage in $work/run/minigame-storage.json" \
  "mini-game build: the web player, the web platform on Android, web mode, the host's config \"isH5\":1" \
  "mini-game start-up: the base config of channel c1, version 1.2.3" \
  "mini-game start-up: the pictures' addresses: logo ${url%/version}/minigame/logo.png" \
  "mini-game start-up: the web file system over " "mini-game start-up: the start-up preload holds " \
  "mini-game start-up: the file cache holds 1 start-up files" \
  "stage start-up: reached" "stage version check: reached" \
  "stage update: reached (the mini-game's files on the asset server)" "stage main scene: reached" \
  "start connect web socket ws://127.0.0.1:" \
  "stage login: reached (account 10002 on world 2)" "stage role creation: reached (created role 110002" \
  "stage in game: reached (new role, first guide chapter 10101)" \
  "stage battle: reached (level 10101 through the HUD)" "stage battle end: reached (chapter 10101 " \
  "stage result: reached (" "stage back on main: reached (main screen after the result)" \
  "host: storage used (kept in minigame-storage.json)" "host: config text used (" \
  "host: audio by id used (audio 1 from audio/bgm_login.mp3)" "host: touch subscribe used (type 1)" \
  "host: subscribe used (templates tmpl-sign-in,tmpl-stamina)" "host: open data used (" \
  "host: friend ranking used (ranking " "host: game club page used" "host: game centre share used" \
  "action: sign-in subscribe done (" "action: game club upload done (" "action: drawn hero share done (" \
  "stage fights: reached (" "every stage was reached" "screenshots in $work/shots"
grep -qE "^\[Log\] mini-game start-up: the asset list of [1-9][0-9]* files at http://127\.0\.0\.1:[0-9]+/assets/2/webgl_root\.bytes$" \
  "$work/out1" || { echo "the asset list was not read from the asset server"; exit 1; }
grep -qE "^\[Log\] tour: [1-9][0-9]* windows opened, 0 failed$" "$work/out1" || { echo "the tour did not open every window"; exit 1; }
grep -qE "^\[Log\] actions: [1-9][0-9]* done, 0 failed(, [0-9]+ skipped)?$" "$work/out1" || { echo "an action failed"; exit 1; }
# The phone's update road is not taken.
if grep -qF "stage update: reached (new assets installed)" "$work/out1"; then echo "the mini-game installed the phone's update"; exit 1; fi
tables_and_texts "$work/out1"
none_failed "$work/out1" "action|fight"
only_dialogs "$work/out1"
# Each action is done, skipped or failed once: the actions' count holds them all.
counted=$(grep -cE "^\[Log\] action: .* (done \(|skipped: |failed: )" "$work/out1" || true)
summed=$(sed -nE 's/^\[Log\] actions: ([0-9]+) done, ([0-9]+) failed(, ([0-9]+) skipped)?$/\1 \2 \4/p' "$work/out1")
read -r done failed skipped <<<"$summed"
[[ -n $done && $counted -eq $((done + failed + ${skipped:-0})) ]] || { echo "$counted actions logged, the summary counts: ${summed:-none}"; exit 1; }
# Every picture written is in the folder and its index, and the fights' results are pictured.
shots=$(ls "$work/shots/"*.png | wc -l)
written=$(sed -nE "s|^\[Log\] ([0-9]+) screenshots in $work/shots\$|\1|p" "$work/out1")
listed=$(grep -c '<figure' "$work/shots/index.html" || true)
[[ $shots -gt 0 && $shots -eq $written && $shots -eq $listed ]] || { echo "$written pictures written, $shots in the folder, $listed listed"; exit 1; }
ls "$work/shots/"*-fight-*.png >/dev/null 2>&1 || { echo "no fight's result was pictured"; exit 1; }
expect "$work/standins.log" "mini-game configurations pushed to role 110002: share, share card, subscriptions" \
  "stage 10101 " ", the replay matched"
# The host kept the storage in its file, which reads as JSON with the saved account.
python3 - "$work/run/minigame-storage.json" <<'PY' || { echo "the host's storage file does not hold the storage"; exit 1; }
import json, sys
doc = json.load(open(sys.argv[1]))
if not all(isinstance(doc.get(k), dict) for k in ("texts", "ints", "floats")) or not doc["texts"]:
    sys.exit(f"storage {doc}")
PY
kill -0 "$pid" 2>/dev/null || { echo "the stand-in servers stopped during the run"; exit 1; }
echo "ok"
