#!/usr/bin/env bash
# Runs the client against the stand-in servers for a number of frames, on a fresh run folder, and
# checks the stages reached:  client_run_check.sh STANDINS GAMECLIENT ASSETS DATA FRAMES
set -euo pipefail
standins=$1 client=$2 assets=$3 data=$4 frames=$5
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$standins" --assets "$assets" --version 2 --app-version 1.2.3 --ports-file "$work/ports" >/dev/null &
pid=$!
for _ in $(seq 100); do [[ -s $work/ports ]] && break; sleep 0.05; done
url=$(sed -n 's/^update //p' "$work/ports")
[[ -n $url ]] || { echo "the stand-in servers did not start"; exit 1; }

status=0
"$client" --frames "$frames" --run-root "$work/run" --package "$data/update/base.apk" \
  --resources "$data/resources" --version-url "$url" >"$work/out" 2>&1 || status=$?
cat "$work/out"
[[ $status -eq 0 ]] || { echo "the client exited with $status"; exit 1; }
for line in "stage start-up: reached" "stage version check: reached" \
            "stage update: reached (new assets installed)" "stage main scene: reached" \
            "stage login: not built yet"; do
  grep -qF "$line" "$work/out" || { echo "missing: $line"; exit 1; }
done
# The update server's version 2 was installed.
grep -q '"ver":"2"' "$work/run/"*/StreamingAssets/ab/root.bytes 2>/dev/null ||
  grep -rqs '"ver":"2"' "$work/run" || { echo "version 2 was not installed"; exit 1; }
echo "ok"
