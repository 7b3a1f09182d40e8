#!/usr/bin/env bash
# tools/fuzz.sh [RUNS] [SEED]: fuzzes every reader of outside input, under ASan and UBSan, a million times by default.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
runs=${1:-1000000}
seed=${2:-$RANDOM}

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target fuzz

declare -A jobs
for seeds in tests/fuzz/seeds/*; do
    target=$(basename "$seeds")
    found=build/fuzz/found/$target
    rm -rf "$found" && mkdir -p "$found"
    build/fuzz/fuzz --target="$target" -seed="$seed" -runs="$runs" -max_len=1024 -timeout=10 \
        -dict=tests/fuzz/words.dict -artifact_prefix="$found-" "$found" "$seeds" 2>"$found.log" &
    jobs[$target]=$!
done

status=0
for target in "${!jobs[@]}"; do
    if wait "${jobs[$target]}"; then
        echo "$target: $(tail -n 1 "build/fuzz/found/$target.log")"
    else
        echo "$target FAILED with seed $seed: build/fuzz/found/$target.log names the input that repeats it"
        status=1
    fi
done
exit $status
