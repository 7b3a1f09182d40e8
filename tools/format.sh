#!/usr/bin/env bash
# Formats every C++ file in place. With --check it changes nothing, and fails if a file is not formatted.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find cmake src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format-19 "${mode[@]}"
