# What the checks of the client's runs share; sourced by them, not run.

# Waits for the stand-ins' ports file (they prepare their assets first: time for a loaded machine) and
# sets url and login from it.
standin_addresses() {
  local ports=$1
  for _ in $(seq 600); do [[ -s $ports ]] && break; sleep 0.05; done
  url=$(sed -n 's/^update //p' "$ports")
  login=$(sed -n 's/^login //p' "$ports")
  [[ -n $url && -n $login ]] || { echo "the stand-in servers did not start"; exit 1; }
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
