#!/usr/bin/env bash
# lossless-explain against lossless, side by side: for each benchmark
# family, the median CPU time (user + system) of five interleaved runs of
# each program on the same instance, and each one's peak memory. An
# instance FAMILY:SIZE:GOAL also asks the explainer whether the
# dependencies imply GOAL (--implies GOAL).
#   bench/explain_ratio.sh BUILD_DIR [FAMILY:SIZE[:GOAL] ...]
set -euo pipefail
build=${1:?usage: bench/explain_ratio.sh BUILD_DIR [FAMILY:SIZE[:GOAL] ...]}
shift
instances=("$@")
if [ ${#instances[@]} -eq 0 ]; then
  instances=(chain:4000 decoy:4000 star:400000 wide:2000 random:100000 dense:20000
             dense:100000 wide_random:20000 repeated_dependency:2000
             run_together:10000 short_rows:1000000 many_deps:1000000 star_fifty:400000
             repeated_right:1000000 'long_implication:1000:A0000000->Z'
             warned_names:200000 warned_names:1000000 long_right:1000000
             thirty_attributes:400000 unknown_left:1000000 mvd_star:10 mvd_trivial:1000)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
echo "| instance | input MB | lossless s | explain s | ratio | lossless MB | explain MB | memory limit MB |"
echo "|---|---|---|---|---|---|---|---|"
for inst in "${instances[@]}"; do
  family=${inst%%:*} rest=${inst#*:}
  size=${rest%%:*} goal=
  [ "$rest" = "$size" ] || goal=${rest#*:}
  implies=()
  [ -z "$goal" ] || implies=(--implies "$goal")
  "$build/lossless_generate" "$family" "$size" > "$work/in.txt"
  : > "$work/core" ; : > "$work/expl"
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f '%U %S %M' -a -o "$work/core" "$build/lossless" "$work/in.txt" "$work/out.txt"
    /usr/bin/time -f '%U %S %M' -a -o "$work/expl" "$build/lossless-explain" --json ${implies[@]+"${implies[@]}"} "$work/in.txt" > /dev/null
  done
  mb=$(awk -v b="$(stat -c %s "$work/in.txt")" 'BEGIN {printf "%.1f", b / 1048576}')
  c=$(awk '{print $1 + $2}' "$work/core" | median)
  e=$(awk '{print $1 + $2}' "$work/expl" | median)
  cm=$(awk '{print $3}' "$work/core" | sort -n | tail -1)
  em=$(awk '{print $3}' "$work/expl" | sort -n | tail -1)
  awk -v i="$family $size${goal:+ --implies $goal}" -v mb="$mb" -v c="$c" -v e="$e" -v cm="$cm" -v em="$em" 'BEGIN {
    printf "| %s | %s | %.2f | %.2f | %.2f | %.0f | %.0f | %.0f |\n", i, mb, c, e, (c > 0 ? e / c : 0),
           cm / 1024, em / 1024, 2 * cm / 1024 + 32 }'
done
