#!/usr/bin/env bash
# tools/fuzz.sh [RUNS] [SEED] [TARGET...]: fuzzes the readers of outside input under ASan and UBSan; by default all of
# them, a million times each. It takes JOBS cores (3), at a low priority.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
export runs=${1:-1000000} seed=${2:-$((RANDOM + 1))}
targets=("${@:3}")
((${#targets[@]})) || mapfile -t targets < <(ls tests/fuzz/seeds)
jobs=${JOBS:-3}

cmake --preset fuzz >/dev/null
nice cmake --build build/fuzz --target fuzz --parallel "$jobs"

fuzz_one() {
    local found=build/fuzz/found/$1
    rm -rf "$found" && mkdir -p "$found"
    # Every bad cell throws, and each throw makes this check sweep its copy of the stack: the run would take an hour.
    [[ $1 != csv ]] || export ASAN_OPTIONS=detect_stack_use_after_return=0
    if nice build/fuzz/fuzz --target="$1" -seed="$seed" -runs="$runs" -max_len=1024 -timeout=10 -reload=0 \
        -dict=tests/fuzz/words.dict -artifact_prefix="$found-" "$found" "tests/fuzz/seeds/$1" 2>"$found.log"; then
        echo "$1: $(tail -n 1 "$found.log")"
    else
        echo "$1 FAILED: tools/fuzz.sh $runs $seed $1 runs it again, and $found.log names the input"
        return 1
    fi
}
export -f fuzz_one
printf '%s\n' "${targets[@]}" | xargs --max-procs "$jobs" --max-args 1 bash -c 'fuzz_one "$1"' -
