#!/usr/bin/env bash
# Test support (sources named *Test* or *Fixture*, testing/ folders, fuzz checks) stays out of the
# product: no source that the client or its tools are built from includes it. A source may include the
# declarations of the test hooks it defines itself (Name.cpp: "NameTesting.h").
#   test_support_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
support='"([^"]*/)?(testing/[^"]*|[^"/]*(Test|Fixture)[^"/]*)"'
bad=0
while IFS= read -r hit; do
  file=${hit%%:*} header=$(sed -E 's/.*#include "([^"]*)".*/\1/' <<<"$hit")
  [[ $file == ./${header%Testing.h}.cpp ]] && continue
  echo "$hit"; bad=1
done < <(find . \( -path ./build -o -path ./bench -o -path ./testing -o -path ./.git -o -path '*/testing' -o -path ./tools/fuzz \) -prune \
  -o \( -name '*.cpp' -o -name '*.h' \) -print |
  grep -vE '(_test|_fuzz)\.cpp$|(Test|Fixture)[^/]*$' |
  xargs grep -HnE "^#include $support" || true)
[[ $bad -eq 0 ]] || { echo "product sources include test support"; exit 1; }
echo "ok"
