#!/usr/bin/env bash
# tools/fuzz.sh [seconds] [targets]: what ./check fuzz runs once the fuzzer is built. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/../build/fuzz"

fuzz_one() {
    local folder=runs/$1
    mkdir -p "$folder/corpus"
    # Leaks are looked for at the end only: the client keeps what one input gave it for the next.
    if bin/fuzzer "--$1" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=3000 -detect_leaks=0 -print_funcs=0 \
        -entropic_scale_per_exec_time=1 -artifact_prefix="$folder/" "$folder/corpus" &>"$folder/log"; then
        echo "$1: $(grep -a '^Done' "$folder/log")"
    else
        echo "$1: FAILED, see $PWD/$folder/log"
        return 1
    fi
}

export ASAN_OPTIONS=allow_addr2line=1 UBSAN_OPTIONS=print_stacktrace=1
export seconds=${1:-60}
export -f fuzz_one
targets=${*:2}
xargs -n 1 -P $((($(nproc) + 1) / 2)) bash -c 'fuzz_one "$1"' - <<<"${targets:-$(bin/fuzzer --list)}"
