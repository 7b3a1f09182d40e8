#!/usr/bin/env bash
# Runs clang-tidy over the whole project, or over the units whose paths match the arguments: tools/tidy.sh src/game
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

cmake --preset release >/dev/null
run-clang-tidy-19 -quiet -p build/release "$@"
