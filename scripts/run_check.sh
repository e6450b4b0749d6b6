#!/usr/bin/env bash
# scripts/run's hold on its build folder and on what it starts, with stand-in programs in place of the
# build, the stand-in servers and the clients: a link, a hard link or a FIFO at the folder's lock is
# refused at once and left as it was, with the file it names; the lock reaches no child; a busy folder
# is refused naming the run that holds it, by scripts/run and by scripts/bench; a stand-in that ignores
# SIGTERM is ended by its pid once the client has ended, and said; a run killed with SIGKILL leaves no
# process behind and its folder free.
#   run_check.sh SOURCE_DIR
set -uo pipefail
src=$1
work=$(mktemp -d)
tree=$work/tree build=$work/build fake=$work/fake
first=
cleanup() {
  [[ -n $first ]] && kill -KILL "$first" 2>/dev/null
  # Only those still waiting as this test's stand-ins wait, not a later process given the same number.
  for pid in $(cat "$work/started" 2>/dev/null); do
    [[ $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null) == "sleep 600 " ]] && kill -KILL "$pid"
  done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
  echo "$1"
  [[ -f $work/err ]] && cat "$work/err"
  failed=1
}

# The scripts as they stand, with no packages to install and no build to make.
mkdir -p "$tree/scripts" "$work/bin" "$build/testing" "$build/app" "$fake"
cp "$src/scripts/run" "$src/scripts/bench" "$src/scripts/folder-lock" "$src/scripts/ccache-env" "$src/scripts/jobs" "$tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/setup"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
chmod +x "$tree/scripts/setup" "$work/bin/cmake"
export PATH="$work/bin:$PATH" BUILD_DIR=$build FAKE_DIR=$fake FAKE_STARTED=$work/started

# The stand-ins write their ports and wait, one process each; with FAKE_STANDINS=ignore they ignore
# SIGTERM. Each program notes its process and whether it was handed descriptor 9.
cat >"$build/testing/standins" <<'EOF'
#!/usr/bin/env bash
while [[ $# -gt 0 ]]; do
  [[ $1 == --ports-file ]] && ports=$2
  shift
done
[[ -e /dev/fd/9 ]] && touch "$FAKE_DIR/standins.fd9"
echo $$ >"$FAKE_DIR/standins.pid"
echo $$ >>"$FAKE_STARTED"
printf 'update http://127.0.0.1:1/\nlogin http://127.0.0.1:2/\n' >"$ports"
[[ ${FAKE_STANDINS:-} == ignore ]] && trap '' TERM
exec sleep 600
EOF
# The second client waits; the run's own client ends at once, or waits with FAKE_CLIENT=wait.
cat >"$build/app/gameclient" <<'EOF'
#!/usr/bin/env bash
name=client
[[ " $* " == *run-second* ]] && name=second
[[ -e /dev/fd/9 ]] && touch "$FAKE_DIR/$name.fd9"
echo $$ >"$FAKE_DIR/$name.pid"
echo $$ >>"$FAKE_STARTED"
[[ $name == client && ${FAKE_CLIENT:-} != wait ]] && exit 0
exec sleep 600
EOF
chmod +x "$build/testing/standins" "$build/app/gameclient"
lock=$build/run.lock

# Each refused at once (the time-out only stops a run that would hang), exit 1, naming the lock; the
# lock and what it names stay as they were.
echo kept >"$work/target"
echo kept >"$work/other"
refused() {
  local name=$1 text=$2 status=0
  timeout 20 "$tree/scripts/run" >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 1 ]] || fail "$name: exit $status, not 1"
  grep -qF -- "$text" "$work/err" || fail "$name: standard error lacks: $text"
  [[ ! -e $fake/standins.pid ]] || fail "$name: the refused run started its stand-ins"
  [[ $(cat "$work/target") == kept && $(cat "$work/other") == kept ]] || fail "$name: a file the lock names was written"
}
ln -s "$work/target" "$lock"
refused "a link at the lock" "run: the build folder's lock $lock is a link, not a regular file"
[[ -L $lock && $(readlink "$lock") == "$work/target" ]] || fail "the link at the lock changed"
rm "$lock"
ln "$work/other" "$lock"
refused "a hard link at the lock" "run: the build folder's lock $lock has 2 links: another file shares it"
rm "$lock"
mkfifo "$lock"
refused "a FIFO at the lock" "run: the build folder's lock $lock is not a regular file"
[[ -p $lock ]] || fail "the FIFO at the lock changed"
rm "$lock"

# A stand-in that ignores SIGTERM: the client ends, the stand-in is ended by its pid within the bound,
# and the run says so and ends with the client's verdict.
status=0
FAKE_STANDINS=ignore timeout 60 "$tree/scripts/run" >"$work/out" 2>"$work/err" || status=$?
standins=$(cat "$fake/standins.pid" 2>/dev/null)
[[ $status -eq 0 ]] || fail "the run with a stubborn stand-in exited with $status"
grep -qF "run: the stand-in servers (process $standins) did not end within 5 s of SIGTERM; ending it with SIGKILL" "$work/err" ||
  fail "the run did not say it ended the stand-in servers with SIGKILL"
kill -0 "$standins" 2>/dev/null && fail "the stubborn stand-in was left running"
kill -0 "$(cat "$fake/second.pid")" 2>/dev/null && fail "the second client was left running"
ls "$fake"/*.fd9 >/dev/null 2>&1 && fail "the lock's descriptor reached: $(cd "$fake" && ls ./*.fd9)"
rm -f "$fake"/*

# A run in progress: a second run and a bench of its folder are refused at once, naming it.
FAKE_CLIENT=wait "$tree/scripts/run" >"$work/out-first" 2>&1 &
first=$!
for _ in $(seq 200); do
  [[ -s $fake/client.pid && -s $fake/second.pid ]] && break
  kill -0 "$first" 2>/dev/null || break
  sleep 0.05
done
[[ -s $fake/client.pid ]] || { cat "$work/out-first"; fail "the first run did not start its client"; }
for script in run bench; do
  status=0
  timeout 20 "$tree/scripts/$script" >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 1 ]] || fail "$script beside a run: exit $status, not 1"
  grep -qF "$script: the build folder $build is in use by another run (process $first); one run of a folder at a time" "$work/err" ||
    fail "$script beside a run does not name it"
done
# Killed with SIGKILL, which skips its exit trap: its stand-ins and clients end with it and the folder
# is free.
pids=$(cat "$fake/standins.pid" "$fake/client.pid" "$fake/second.pid")
{ kill -KILL "$first" && wait "$first"; } 2>/dev/null
first=
for _ in $(seq 100); do
  left=
  for pid in $pids; do kill -0 "$pid" 2>/dev/null && left+=" $pid"; done
  [[ -z $left ]] && break
  sleep 0.1
done
[[ -z $left ]] || fail "after a SIGKILL of the run, left running:$left"
ls "$fake"/*.fd9 >/dev/null 2>&1 && fail "the lock's descriptor reached: $(cd "$fake" && ls ./*.fd9)"
"$tree/scripts/folder-lock" "$build" check true 2>"$work/err" || fail "after a SIGKILL of the run its folder stays locked"
exit $failed
