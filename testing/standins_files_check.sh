#!/usr/bin/env bash
# The stand-ins' files and options: a FIFO or a link to a device given as the login data, the seed
# role or the roles file stops the program at once and stays as it was, an empty file name or a
# server time the protocol's times cannot hold is a usage error (exit 2), and a seed file with a field
# that does not read is refused naming the field.
#   standins_files_check.sh STANDINS TESTDATA
set -uo pipefail
standins=$1 testdata=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/assets" "$work/files"
echo sample >"$work/assets/sample.txt"
fifo=$work/files/fifo zero=$work/files/zero
mkfifo "$fifo"
ln -s /dev/zero "$zero"
printf '%s' '{"uin": 10011, "role": {"role_id": 901, "gold": -1}}' >"$work/files/gold.json"
printf '%s' '{"uin": 10011, "role": {"role_id": 901, "currencies": {"gems": 5}}}' >"$work/files/key.json"
# Sparse: far larger than a login or seed file, and no disk taken.
truncate -s 300M "$work/files/large.json"
base=(--assets "$work/assets" --version 2 --app-version 1.2.3)
login=(--login-data "$testdata/loginserver.json")
failed=0

# name | exit code | text standard error holds | arguments after the assets' (the time-out only
# stops a program that would wait; each case ends by itself at once)
check() {
  local name=$1 want=$2 text=$3 status=0 wrong=0
  shift 3
  timeout 60 "$standins" "${base[@]}" "$@" >"$work/out" 2>"$work/err" || status=$?
  if [[ $status -ne $want ]]; then
    echo "$name: exit $status, not $want"
    wrong=1
  fi
  if ! grep -qF -- "$text" "$work/err"; then
    echo "$name: standard error lacks: $text"
    wrong=1
  fi
  if [[ $wrong -ne 0 ]]; then
    cat "$work/err"
    failed=1
  fi
}

check "empty seed role" 2 "--seed-role needs a file name" "${login[@]}" --seed-role ""
check "empty login data" 2 "--login-data needs a file name" --login-data ""
check "empty roles file" 2 "--roles-file needs a file name" "${login[@]}" --roles-file ""
check "seed role FIFO" 1 "$fifo is not a regular file" "${login[@]}" --seed-role "$fifo"
check "seed role link to a device" 1 "$zero is not a regular file" "${login[@]}" --seed-role "$zero"
check "login data FIFO" 1 "$fifo is not a regular file" --login-data "$fifo"
check "login data link to a device" 1 "$zero is not a regular file" --login-data "$zero"
check "login data of 300 MB" 1 "large.json is larger than 1048576 bytes" --login-data "$work/files/large.json"
check "seed role of 300 MB" 1 "large.json is larger than 1048576 bytes" "${login[@]}" --seed-role "$work/files/large.json"
check "roles file FIFO" 1 "$fifo is a FIFO, not a regular file" "${login[@]}" --roles-file "$fifo"
check "roles file link to a device" 1 "$zero is a link to /dev/zero, which is a device" "${login[@]}" --roles-file "$zero"
check "roles file FIFO without login data" 1 "$fifo is a FIFO, not a regular file" --roles-file "$fifo"
check "server time past the protocol's" 2 "--server-time is a second from 1000000000 to 2115861247" --server-time 2147483648
check "server time at the top of 32 bits" 2 "--server-time is a second from" --server-time 4294967295
check "seed gold below 0" 1 "gold: -1 is not a whole number from 0 to 4294967295" "${login[@]}" --seed-role "$work/files/gold.json"
check "seed key not a number" 1 "currencies: key \"gems\" is not a whole number" "${login[@]}" --seed-role "$work/files/key.json"

# Nothing was renamed, replaced or written beside.
[[ -p $fifo ]] || { echo "the FIFO is gone or changed"; failed=1; }
[[ -L $zero && $(readlink "$zero") == /dev/zero ]] || { echo "the link to /dev/zero is gone or changed"; failed=1; }
left=$(cd "$work/files" && ls -A | tr '\n' ' ')
[[ $left == "fifo gold.json key.json large.json zero " ]] || { echo "the files' folder holds: $left"; failed=1; }
exit $failed
