#!/usr/bin/env bash
# Compiles every source of tabulon_core and tabulon_platform with QT_NO_CAST_FROM_ASCII and
# QT_NO_CAST_TO_ASCII (syntax only, nothing is written) and lists the files that do not compile
# with them, with their number of errors. Exit status 1 while any file fails. The build sets both
# on the two libraries; this lists every offending file at once, without stopping at the first.
#   ./scripts/checkcasts.sh          # the list
#   ./scripts/checkcasts.sh -v       # the list, then every error
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TABULON_BUILD_DIR:-$ROOT/build}"
VERBOSE=0
[ "${1:-}" = "-v" ] && VERBOSE=1

if [ ! -f "$BUILD/compile_commands.json" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
fi
# The generated headers (build information, moc output) must exist.
cmake --build "$BUILD" --target tabulon_platform_autogen tabulon_core_autogen >/dev/null

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# One command per source of the two libraries, its object file replaced by a syntax check.
jq -r '.[] | select(.output // .command | test("/tabulon_(core|platform)\\.dir/"))
           | select(.file | test("_autogen/") | not)
           | [.directory, .file, .command] | @tsv' "$BUILD/compile_commands.json" > "$OUT/commands"

check() {
  local dir="$1" file="$2" cmd="$3"
  local log
  log="$OUT/$(echo "$file" | tr '/' '_').log"
  cmd="$(sed -E 's/ -o [^ ]+/ /' <<<"$cmd")"
  (cd "$dir" && eval "$cmd -fsyntax-only -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII") >"$log" 2>&1 || true
}
export -f check
export OUT
while IFS=$'\t' read -r dir file cmd; do
  printf '%s\0%s\0%s\0' "$dir" "$file" "$cmd"
done < "$OUT/commands" | xargs -0 -n 3 -P "${JOBS:-6}" bash -c 'check "$@"' _

# Errors by the file they are in (a header's errors count once per header, not per includer).
cat "$OUT"/*.log 2>/dev/null | grep -E '^[^ :]+:[0-9]+:[0-9]+: error:' | sort -u |
  sed -E 's/:[0-9]+:[0-9]+: error:.*//' | sed "s|^$ROOT/||" | sort | uniq -c | sort -k2 > "$OUT/failing" || true

total=$(wc -l < "$OUT/commands")
if [ ! -s "$OUT/failing" ]; then
  echo "All $total sources of tabulon_core and tabulon_platform compile with QT_NO_CAST_FROM_ASCII and QT_NO_CAST_TO_ASCII."
  exit 0
fi
echo "Files that do not compile with QT_NO_CAST_FROM_ASCII and QT_NO_CAST_TO_ASCII (errors, file):"
cat "$OUT/failing"
if [ "$VERBOSE" = 1 ]; then
  cat "$OUT"/*.log | grep -E '^[^ :]+:[0-9]+:[0-9]+: error:' | sort -u | sed "s|^$ROOT/||"
fi
exit 1
