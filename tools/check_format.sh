#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file is not formatted as
# .clang-format says. CLANG_FORMAT picks the program (default clang-format).
#   bash tools/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null; then
    echo "check_format: $CLANG_FORMAT not found" >&2
    exit 2
fi

misformatted=()
while IFS= read -r -d '' file; do
    if ! "$CLANG_FORMAT" --dry-run --Werror "$file" >/dev/null 2>&1; then
        misformatted+=("$file")
    fi
done < <(git ls-files -z -- '*.h' '*.cpp')

if [ ${#misformatted[@]} -gt 0 ]; then
    echo "check_format: ${#misformatted[@]} file(s) differ from .clang-format:" >&2
    printf '  %s\n' "${misformatted[@]}" >&2
    echo "mend with: $CLANG_FORMAT -i FILE" >&2
    exit 1
fi
echo "check_format: every tracked C++ file is formatted"
