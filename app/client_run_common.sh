# What the checks of the client's runs share; sourced by them, not run.

# Waits for the stand-ins' ports file (they prepare their assets first: time for a loaded machine) and
# sets url and login from it.
standin_addresses() {
  local ports=$1
  for _ in $(seq 600); do [[ -s $ports ]] && break; sleep 0.05; done
  url=$(sed -n 's/^update //p' "$ports")
  login=$(sed -n 's/^login //p' "$ports")
  [[ -n $url && -n $login ]] || { echo "the stand-in servers did not start"; exit 1; }
  # The login services collect the analytics reports too.
  event_host=${login#http://}
  event_host=${event_host%%/*}
}

# A second just after the start of the current game day (the days turn at 05:00 in UTC+8): the check's
# runs, started there, share one game day wherever the real clock stands.
game_day_start() {
  local now
  now=$(date +%s)
  echo $(((now + 10800) / 86400 * 86400 - 10800 + 60))
}

# Every line given is in the file.
expect() {
  local out=$1; shift
  for line in "$@"; do
    grep -qF "$line" "$out" || { echo "missing: $line"; exit 1; }
  done
}

# Every table a reader asked for was packed where it looks, every text the run named has its row,
# every node the run's windows bound was in their templates, and every row and sprite the run looked up
# was in the sample data.
tables_and_texts() {
  local out=$1
  if grep -qF "加载配置失败" "$out"; then grep -F "加载配置失败" "$out" | sort -u | head; echo "a table was not found in $out"; exit 1; fi
  grep -qF "texts: 0 ids missing" "$out" || { grep -F "texts: " "$out"; echo "texts are missing in $out"; exit 1; }
  bound_nodes "$out"
  data_lookups "$out"
}

# Every sprite, effect, sound, model, parameter, goods and text row the run looked up was there.
data_lookups() {
  local out=$1
  grep -qxF "[Log] data: 0 lookups missing" "$out" || { grep -F "[Log] data: " "$out"; echo "data lookups found no row in $out"; exit 1; }
}

# Every node the windows of the run bound was in their templates.
bound_nodes() {
  local out=$1
  grep -qxF "[Log] ui: 0 bound nodes missing" "$out" || { grep -F "[Log] ui: " "$out"; echo "bound nodes are missing in $out"; exit 1; }
}

# No line of the kinds given (a pattern such as "action|fight") reports a failure.
none_failed() {
  local out=$1 kinds=$2
  if grep -qE "^\[Log\] ($kinds): .* failed: " "$out"; then echo "an action or fight failed in $out"; exit 1; fi
}

# No start-up dialog and no game dialog showed but those given (each the start of a dialog's text): a
# player of a current build meets none at start-up or at the version check of its connection. The
# first other one fails the check, naming its text.
only_dialogs() {
  local out=$1 line text allowed ok
  shift
  while IFS= read -r line; do
    text=${line#*dialog: }
    ok=
    for allowed in "$@"; do [[ $text == "$allowed"* ]] && ok=1; done
    [[ -n $ok ]] || { echo "an unexpected dialog in $out: $text"; exit 1; }
  done < <(grep -E '^\[Log\] (start-up )?dialog: ' "$out" || true)
}

# What the runs of the client read, set by the check that sources this: client, data, testdata, work,
# and url and login from standin_addresses.

# A client of the run: N frames at most, or "plain" for none (the run ends by itself; a stuck one is
# stopped after half an hour). The run folder, account file and core may be given as run_root, account
# and pin.
play() {
  local out=$1 n=$2 budget=(--frames "$2")
  shift 2
  [[ $n == plain ]] && budget=()
  timeout 1800 ${pin:+taskset -c "$pin"} "$client" "${budget[@]}" --run-root "${run_root:-$work/run}" --package "$data/update/base.apk" \
    --resources "$data/resources" --version-url "$url" --login-url "$login" --event-log-host "$event_host" \
    --account-file "${account:-$testdata/run_account.json}" --verbose "$@" >"$out" 2>&1
}
# A run that must pass; its output is shown, with how long it took (what a slow machine's time-out is
# set by).
run() {
  local out=$1 status=0 start=$SECONDS
  play "$@" || status=$?
  cat "$out"
  echo "client run: $(basename "$out") took $((SECONDS - start)) s"
  [[ $status -eq 0 ]] || { echo "the client exited with $status"; exit 1; }
}
# Every model, bound text and sprite table a reader of the run asked for was in the sample data.
sample_data() {
  local out=$1
  if grep -qF -e "模型配置" -e "load BindText" -e "load resource[Config/SpriteConfig/" -e "load spriteSaveInfo fatal" "$out"; then
    grep -F -e "模型配置" -e "load BindText" -e "load resource[Config/SpriteConfig/" -e "load spriteSaveInfo fatal" "$out" | sort | uniq -c | head
    echo "a model, bound text or sprite table was missing in $out"; exit 1
  fi
}

# A run that came in game ends naming how far it came: "every stage was reached" only through its fights.
ended() {
  local out=$1
  if grep -qF "stage fights: reached" "$out"; then expect "$out" "every stage was reached"; return; fi
  grep -qE "^\[Log\] last stage reached: [a-z ]+; first not reached: [a-z ]+$" "$out" || { echo "$out does not say how far it came"; exit 1; }
  if grep -qF "every stage was reached" "$out"; then echo "$out came short of its fights and says every stage was reached"; exit 1; fi
}

pictures() {
  local dir=$1 name shot; shift
  for name in "$@"; do
    shot=$(ls "$dir/"*"-$name.png" 2>/dev/null | head -1)
    [[ -n $shot && $(head -c 4 "$shot" | tail -c 3) == PNG ]] || { echo "no picture $name in $dir"; exit 1; }
  done
}

# The fights played, each counted once: won, lost and given up make those the replay checked, and a
# fight given up says why.
fights() {
  local out=$1 line won lost given checked
  line=$(sed -nE 's/^\[Log\] fights: ([0-9]+) won, ([0-9]+) lost, ([0-9]+) given up, ([0-9]+) checked by replay, 0 refused$/\1 \2 \3 \4/p' "$out")
  read -r won lost given checked <<<"$line"
  [[ -n $won && $((won + lost + given)) -ge $2 && $((won + lost + given)) -eq $checked ]] || { echo "fights in $out: ${line:-none ended}"; exit 1; }
  [[ $(grep -cE "^\[Log\] fight: .* given up \(the battle passed its level's time limit of [0-9]+ s; " "$out" || true) -eq $given ]] ||
    { grep -F "given up" "$out"; echo "a fight in $out was given up without its reason"; exit 1; }
}
