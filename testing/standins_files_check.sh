#!/usr/bin/env bash
# The stand-ins' files and options: a FIFO or a link to a device given as the login data, the seed
# role or the roles file stops the program at once and stays as it was, an empty file name, a server
# time the protocol's times cannot hold or a number option with anything but digits is a usage error
# (exit 2), a seed file with a field that does not read (a feature's number past the type it is read
# as among them) is refused naming the field, and a FIFO or a link at the ports file or at its
# temporary name stops the program without a hang or a write through.
#   standins_files_check.sh STANDINS TESTDATA
set -uo pipefail
standins=$1 testdata=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/assets" "$work/files" "$work/ports"
echo sample >"$work/assets/sample.txt"
fifo=$work/files/fifo zero=$work/files/zero
mkfifo "$fifo"
ln -s /dev/zero "$zero"
printf '%s' '{"uin": 10011, "role": {"role_id": 901, "gold": -1}}' >"$work/files/gold.json"
printf '%s' '{"uin": 10011, "role": {"role_id": 901, "currencies": {"gems": 5}}}' >"$work/files/key.json"
printf '%s' '{"uin": 10011, "role": {"role_id": 901, "features": {"mail": {"mails": [{"id": 1, "gold": 1e300}]}}}}' >"$work/files/mailgold.json"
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
check "seed mail gold past 32 bits" 1 "features.mail.mails[0].gold: 1e+300 is not a whole number from 0 to 4294967295" \
  "${login[@]}" --seed-role "$work/files/mailgold.json"
check "empty ports file" 2 "--ports-file needs a file name" --ports-file ""
check "role id with a blank and a sign" 2 "--gm-role is a role id" --gm-role " -5"
check "role id with a sign" 2 "--gm-role is a role id" --gm-role "+5"
check "role id in hex" 2 "--gm-role is a role id" --gm-role "0x10"
check "role id past 64 bits" 2 "--gm-role is a role id" --gm-role 18446744073709551616
check "server time with a blank" 2 "--server-time is a second from" --server-time " 1700000000"
check "drop time with a fraction" 2 "--drop-after-login is a whole number of seconds" --drop-after-login 1.5
check "drop time with a sign" 2 "--drop-after-login is a whole number of seconds" --drop-after-login +1

# The ports file: a FIFO or a link at its temporary name or at the name itself is left as it is.
ports=$work/ports
echo kept >"$ports/target"
mkfifo "$ports/fifo.tmp" "$ports/named-fifo"
ln -s "$ports/target" "$ports/link.tmp"
ln -s "$ports/target" "$ports/named-link"
check "ports file's temporary name a FIFO" 1 "$ports/fifo.tmp is a FIFO, not a regular file" --ports-file "$ports/fifo"
check "ports file's temporary name a link" 1 "$ports/link.tmp is a link, not a regular file" --ports-file "$ports/link"
check "ports file a FIFO" 1 "$ports/named-fifo is a FIFO, not a regular file" --ports-file "$ports/named-fifo"
check "ports file a link" 1 "$ports/named-link is a link, not a regular file" --ports-file "$ports/named-link"
[[ -p $ports/fifo.tmp && -p $ports/named-fifo ]] || { echo "a FIFO at the ports file is gone or changed"; failed=1; }
[[ -L $ports/link.tmp && -L $ports/named-link && $(cat "$ports/target") == kept ]] || { echo "a link at the ports file or what it names changed"; failed=1; }
left=$(cd "$ports" && ls -A | tr '\n' ' ')
[[ $left == "fifo.tmp link.tmp named-fifo named-link target " ]] || { echo "the ports folder holds: $left"; failed=1; }
# A ports file where nothing stands is written whole, and nothing is left beside it.
"$standins" "${base[@]}" --ports-file "$ports/written" >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 600); do [[ -s $ports/written ]] && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
grep -q "^game 127.0.0.1:" "$ports/written" || { echo "the ports file was not written"; cat "$work/err"; failed=1; }
[[ ! -e $ports/written.tmp ]] || { echo "the ports file's temporary file was left"; failed=1; }

# Nothing was renamed, replaced or written beside.
[[ -p $fifo ]] || { echo "the FIFO is gone or changed"; failed=1; }
[[ -L $zero && $(readlink "$zero") == /dev/zero ]] || { echo "the link to /dev/zero is gone or changed"; failed=1; }
left=$(cd "$work/files" && ls -A | tr '\n' ' ')
[[ $left == "fifo gold.json key.json large.json mailgold.json zero " ]] || { echo "the files' folder holds: $left"; failed=1; }
exit $failed
