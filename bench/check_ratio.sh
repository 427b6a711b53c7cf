#!/usr/bin/env bash
# lossless-explain --check against explaining the same input: for each shape
# of answer file, the median CPU time (user + system) of three interleaved
# runs of `lossless-explain --json INPUT` and of
# `lossless-explain --json --reveal --check ANSWERS INPUT`, each one's peak
# memory, and the answer file's size.
#   bench/check_ratio.sh BUILD_DIR [SHAPE ...]
# The shapes:
#   cover N       a chain A0 -> A1 -> ... -> AN, the cover answered as it is
#   cover_star N  A0 -> Ai for i = 1..N, the cover answered as it is
#   cover_far N   the chain, the cover answered as A0 -> Ai for i = 1..N
#   mvd_steps N   K,A1 / ... / K,A99 under K ->> Ai, a student's chase of N
#                 multivalued steps, each adding a row
#   fixed_point M K,A1..Ah / K,Ah+1..AM / Z under K ->> Ai (h = M/2): the
#                 chase to its fixed point (2^(M+1) + 1 rows, none all "a"),
#                 then "result: none"
#   semicolons N  "keys:" and N semicolons, on a small input
#   runtogether N  "closure A:" and N names run together ("BC", "CD", ...)
#                 on twenty one-letter names, each split into two
#   kinds N       N lines of the newer kinds (form, in 3NF, violates, superkey,
#                 prime, superkeys, 4NF, basis, equivalent, a sub-schema's
#                 dependencies) on fourteen names and a multivalued line, the
#                 sets of six of them from the bits of the line's number
#   equivalent_far N  the chain, "equivalent:" answered as A0 -> Ai for i = 1..N
set -euo pipefail
build=${1:?usage: bench/check_ratio.sh BUILD_DIR [SHAPE ...]}
shift
shapes=("$@")
if [ ${#shapes[@]} -eq 0 ]; then
  shapes=("cover 20000" "cover_star 20000" "cover_far 20000" "cover_far 50000" "mvd_steps 100000" "fixed_point 6" "fixed_point 9" "fixed_point 11"
          "semicolons 10000000")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# A star of m sub-schemas {K, Ai} under K ->> Ai, and a chase of n steps:
# the row (j, S) is row j with "a" in the columns of S, made from (j, S
# without its largest member i) by K ->> Ai on rows i and that row; S never
# holds j and has at most `most` members, so that every row is new.
star_chase() {  # m n most
  awk -v m="$1" -v n="$2" -v most="$3" 'BEGIN {
    for (i = 1; i <= m; i++) print "K,A" i
    print ""
    for (i = 1; i <= m; i++) print "K->>A" i
    print "%%"
    rows = m; steps = 0; line = ""
    for (j = 1; j <= m; j++) { q[++t] = j; row[j] = j; set[j] = ""; top[j] = 0 }
    for (h = 1; h <= t && steps < n; h++) {
      r = q[h]; split(set[r], s, ","); size = set[r] == "" ? 0 : length(s)
      if (size >= most) continue
      for (i = top[r] + 1; i <= m && steps < n; i++) {
        if (i == origin(r)) continue
        rows++; steps++
        line = line (line == "" ? "" : "; ") "K->>A" i " rows " i "," row[r]
        if (steps % 1000 == 0) { print "chase: " line; line = "" }
        q[++t] = rows; row[rows] = rows; set[rows] = set[r] (set[r] == "" ? "" : ",") i
        top[rows] = i; org[rows] = origin(r)
      }
    }
    if (line != "") print "chase: " line
  }
  function origin(r) { return r <= m ? r : org[r] }'
}

make_shape() {  # shape size: writes $work/in.txt and $work/answers.txt
  case $1 in
    cover)
      awk -v n="$2" 'BEGIN {
        s = "A0"; for (i = 1; i <= n; i++) s = s ",A" i; print s; print ""
        for (i = 0; i < n; i++) print "A" i "->A" (i + 1) }' > "$work/in.txt"
      awk -v n="$2" 'BEGIN {
        printf "cover: A0->A1"; for (i = 1; i < n; i++) printf "; A%d->A%d", i, i + 1
        print "" }' > "$work/answers.txt" ;;
    cover_far)
      awk -v n="$2" 'BEGIN {
        s = "A0"; for (i = 1; i <= n; i++) s = s ",A" i; print s; print ""
        for (i = 0; i < n; i++) print "A" i "->A" (i + 1) }' > "$work/in.txt"
      awk -v n="$2" 'BEGIN {
        printf "cover: A0->A1"; for (i = 2; i <= n; i++) printf "; A0->A%d", i
        print "" }' > "$work/answers.txt" ;;
    cover_star)
      awk -v n="$2" 'BEGIN {
        s = "A0"; for (i = 1; i <= n; i++) s = s ",A" i; print s; print ""
        for (i = 1; i <= n; i++) print "A0->A" i }' > "$work/in.txt"
      awk -v n="$2" 'BEGIN {
        printf "cover: A0->A1"; for (i = 2; i <= n; i++) printf "; A0->A%d", i
        print "" }' > "$work/answers.txt" ;;
    mvd_steps)
      star_chase 99 "$2" 2 > "$work/both.txt" ;;
    fixed_point)
      awk -v m="$2" 'BEGIN {
        h = int(m / 2); s = "K"; for (i = 1; i <= h; i++) s = s ",A" i; print s
        s = "K"; for (i = h + 1; i <= m; i++) s = s ",A" i; print s; print "Z"; print ""
        for (i = 1; i <= m; i++) print "K->>A" i
        print "%%"
        # A row is a mask: bit i-1 set when Ai comes from row 1, bit m when Z does.
        full = 2 ^ (m + 1) - 1; made[full] = 1; made[0] = 2; q[1] = full; q[2] = 0; t = 2
        rows = 3; line = ""; steps = 0
        for (k = 1; k <= t; k++) {
          w = q[k]
          for (i = 1; i <= m; i++) {
            bit = 2 ^ (i - 1); target = int(w / bit) % 2 ? w - bit : w + bit
            if (target in made) continue
            made[target] = ++rows; q[++t] = target; steps++
            line = line (line == "" ? "" : "; ") "K->>A" i " rows " (int(target / bit) % 2 ? 1 : 2) "," made[w]
            if (steps % 500 == 0) { print "chase: " line; line = "" }
          }
        }
        if (line != "") print "chase: " line
        print "result: none" }' > "$work/both.txt" ;;
    runtogether)
      awk 'BEGIN { s = "A"; for (i = 1; i < 20; i++) s = s "," sprintf("%c", 65 + i); print s
                   print ""; for (i = 0; i < 19; i++) print sprintf("%c->%c", 65 + i, 66 + i) }' > "$work/in.txt"
      awk -v n="$2" 'BEGIN { printf "closure A: A"
        for (i = 0; i < n; i++) printf ",%c%c", 66 + i % 18, 67 + i % 18
        print "" }' > "$work/answers.txt" ;;
    kinds)
      awk 'BEGIN { print "A,B,C,D,E,F,G,H"; print "G,H,I,J,K,L,M,N"; print ""
                   split("A B C D E F G H I J K L M N", c, " ")
                   for (i = 1; i <= 13; i++) print c[i] "," c[(i % 14) + 1] "->" c[(i + 1) % 14 + 1]
                   print "A,B->>C" }' > "$work/in.txt"
      awk -v n="$2" 'BEGIN {
        q[0] = "form: 2NF"; q[1] = "in BCNF: no"; q[2] = "violates 3NF: AB->C"
        q[3] = "superkey ABCDEFG: yes"; q[4] = "prime: ABC"; q[5] = "superkeys: 5"
        q[6] = "4NF: ABCDEFGH; GHIJKLMN"; q[7] = "basis A: {B}"
        q[8] = "equivalent: AB->C; BC->D"; q[9] = "R1 dependencies: A->B"
        split("A B C D E F G H I J K L M N", c, " ")
        for (i = 0; i < n; i++) {  # each line different: a set from the bits of i
          x = ""; for (b = 0; b < 14; b++) if (int(i / 2 ^ b) % 2) x = x c[b + 1]
          if (x == "") x = "A"
          k = i % 10
          if (k == 3) print "superkey " x ": yes"
          else if (k == 7) print "basis " x ": {B}"
          else if (k == 8) print "equivalent: " x "->C; BC->D"
          else if (k == 4) print "prime: " x
          else if (k == 2) print "violates 3NF: " x "->C"
          else if (k == 9) print "R1 dependencies: A->B; " x "->A"
          else print q[k]
        } }' > "$work/answers.txt" ;;
    equivalent_far)
      awk -v n="$2" 'BEGIN {
        s = "A0"; for (i = 1; i <= n; i++) s = s ",A" i; print s; print ""
        for (i = 0; i < n; i++) print "A" i "->A" (i + 1) }' > "$work/in.txt"
      awk -v n="$2" 'BEGIN {
        printf "equivalent: A0->A1"; for (i = 2; i <= n; i++) printf "; A0->A%d", i
        print "" }' > "$work/answers.txt" ;;
    semicolons)
      printf 'A,B\nB,C\n\nA->B\n' > "$work/in.txt"
      { printf 'keys: '; head -c "$2" /dev/zero | tr '\0' ';'; echo; } > "$work/answers.txt" ;;
  esac
  if [ -f "$work/both.txt" ]; then
    sed '/^%%$/,$d' "$work/both.txt" > "$work/in.txt"
    sed '1,/^%%$/d' "$work/both.txt" > "$work/answers.txt"
    rm "$work/both.txt"
  fi
}

echo "| shape | answers MB | explain s | check s | ratio | explain MB | check MB | memory limit MB |"
echo "|---|---|---|---|---|---|---|---|"
for shape in "${shapes[@]}"; do
  read -r name size <<< "$shape"
  make_shape "$name" "$size"
  # CHECK_RATIO_KEEP=DIR keeps the last shape's files there, to try by hand.
  [ -z "${CHECK_RATIO_KEEP:-}" ] || cp "$work/in.txt" "$work/answers.txt" "$CHECK_RATIO_KEEP"
  : > "$work/expl"; : > "$work/check"
  for _ in 1 2 3; do
    /usr/bin/time -f '%U %S %M' -a -o "$work/expl" "$build/lossless-explain" --json "$work/in.txt" > /dev/null
    /usr/bin/time -f '%U %S %M' -a -o "$work/check" "$build/lossless-explain" --json --reveal \
      --check "$work/answers.txt" "$work/in.txt" > /dev/null || true
  done
  amb=$(awk -v b="$(stat -c %s "$work/answers.txt")" 'BEGIN {printf "%.1f", b / 1048576}')
  # (time adds a line "Command exited with non-zero status 1" when an
  # answer is not correct: only the lines of three numbers count.)
  e=$(awk 'NF == 3 {print $1 + $2}' "$work/expl" | median)
  c=$(awk 'NF == 3 {print $1 + $2}' "$work/check" | median)
  em=$(awk 'NF == 3 {print $3}' "$work/expl" | sort -n | tail -1)
  cm=$(awk 'NF == 3 {print $3}' "$work/check" | sort -n | tail -1)
  awk -v i="$shape" -v amb="$amb" -v e="$e" -v c="$c" -v em="$em" -v cm="$cm" 'BEGIN {
    printf "| %s | %s | %.2f | %.2f | %.2f | %.0f | %.0f | %.0f |\n", i, amb, e, c, (e > 0 ? c / e : 0),
           em / 1024, cm / 1024, em / 1024 + 4 * amb + 32 }'
done
