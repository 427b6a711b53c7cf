#!/usr/bin/env bash
# lossless-explain --generate --format moodle against the same exercises as
# text: for each set of wants, the median CPU time (user + system) of three
# interleaved runs of each, the Moodle run asking every kind of question,
# and each one's peak memory.
#   bench/export_ratio.sh BUILD_DIR [COUNT]
set -euo pipefail
build=${1:?usage: bench/export_ratio.sh BUILD_DIR [COUNT]}
count=${2:-100}
explain="$build/lossless-explain"
kinds=lossless,preserves,keys,form,violation,cover,3nf,bcnf,superkey,key-count,superkeys,lost
kinds=$kinds,in-3nf,in-bcnf,which-lossless,satisfies,table-holds,implies,proof-rule
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
# CPU seconds and peak KB of one run of the arguments.
measure() { /usr/bin/time -f '%U %S %M' "$explain" "$@" 2>&1 >/dev/null | tail -n 1; }
printf '%-24s %10s %10s %8s %10s %10s\n' wants text_s moodle_s ratio text_KB moodle_KB
for wants in lossless,3nf lossy,not-preserving mvd instance,proof; do
  common=(--generate --seed 1 --count "$count" --want "$wants")
  t=() m=() tk=0 mk=0
  for _ in 1 2 3; do
    read -r u s k < <(measure "${common[@]}")
    t+=("$(echo "$u + $s" | bc)") tk=$k
    read -r u s k < <(measure "${common[@]}" --format moodle --questions "$kinds")
    m+=("$(echo "$u + $s" | bc)") mk=$k
  done
  ts=$(printf '%s\n' "${t[@]}" | median) ms=$(printf '%s\n' "${m[@]}" | median)
  ratio=$(echo "scale=1; $ms / ($ts + 0.005)" | bc)
  printf '%-24s %10s %10s %8s %10s %10s\n' "$wants" "$ts" "$ms" "$ratio" "$tk" "$mk"
done
