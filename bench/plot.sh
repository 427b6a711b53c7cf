#!/usr/bin/env bash
# Plots whole-process time against chain size, for the fast and the textbook
# engine, from the CSV that lossless_bench writes:
#   build/lossless_bench --benchmark_out=bench.csv --benchmark_out_format=csv
#   bench/plot.sh bench.csv bench/chain.png
set -euo pipefail
csv=$1
png=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for engine in fast textbook; do
  # Rows like "fast/chain/400/iterations:1/repeats:5/manual_time_median",...,real_time,...
  grep "^\"$engine/chain/[0-9]*/.*_median\"" "$csv" |
    awk -F, '{ split($1, p, "/"); print p[3], $3 / 1000 }' | sort -n > "$tmp/$engine.dat"
done
gnuplot <<GP
set terminal pngcairo size 800,560
set output "$png"
set logscale xy
set grid
set key top left
set title "lossless: chain of m sub-schemas, whole-process median time"
set xlabel "m (sub-schemas)"
set ylabel "seconds"
plot "$tmp/fast.dat" using 1:2 with linespoints title "congruence-closure chase", \
     "$tmp/textbook.dat" using 1:2 with linespoints title "textbook chase (passes over row pairs)"
GP
