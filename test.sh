#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. `./test.sh sanitize` does so under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${1:-release}

tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
