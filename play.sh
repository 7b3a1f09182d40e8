#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/setup.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release >/dev/null
cmake --build "$root/build/release" --target plum-orb-fuse
exec "$root/build/release/plum-orb-fuse" "$@"
