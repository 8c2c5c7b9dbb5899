#!/usr/bin/env bash
# COLMAP 3.8's CPU sparse reconstruction (feature_extractor, exhaustive_matcher, mapper, GPU off)
# on the same photos as pipeline_bench, each step under /usr/bin/time -v: the wall time and the
# peak resident memory that the pipeline's run is read beside. The machine is shared with other
# builds: figures are rough.
#
# COLMAP 3.8 comes from Debian:  apt-get install colmap time
#
#   bench/pipeline_colmap.sh [photo folder] [threads]
#
# Prints one line per step (wall seconds, peak RSS in MiB) and the sum of the three steps. With
# PIPELINE_BENCH naming the built pipeline_bench, the standard workflow's whole run on the same
# photos goes first, measured the same way (its per-state laps are in its log, kept beside the
# printout when PIPELINE_BENCH_LOG names a file).
set -euo pipefail

photos="${1:-${TILLORA_SHARED_DATA:-/work/shared/data}/brighton_beach}"
threads="${2:-8}"
command -v colmap >/dev/null || { echo "colmap not installed (apt-get install colmap)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time not installed (apt-get install time)" >&2; exit 1; }
[ -d "$photos" ] || { echo "no photo folder: $photos" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/images" "$work/sparse"
for f in "$photos"/*.JPG "$photos"/*.jpg; do
  [ -e "$f" ] && ln -s "$f" "$work/images/"
done
export QT_QPA_PLATFORM=offscreen

total=0
# Runs one step under /usr/bin/time -v; prints its name, wall seconds and peak RSS.
step() {
  local name="$1"
  shift
  /usr/bin/time -v -o "$work/$name.time" "$@" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log" >&2; exit 1; }
  local wall rss
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + p[i]; print s }' "$work/$name.time")
  rss=$(awk -F': ' '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$work/$name.time")
  printf "%-20s wall %8.2f s  peak RSS %6d MiB\n" "$name" "$wall" "$rss"
  total=$(awk -v a="$total" -v b="$wall" 'BEGIN { print a + b }')
}

if [ -n "${PIPELINE_BENCH:-}" ]; then
  [ -x "$PIPELINE_BENCH" ] || { echo "not a program: $PIPELINE_BENCH" >&2; exit 1; }
  export TILLORA_PIPELINE_PHOTOS="$photos"
  step pipeline_standard "$PIPELINE_BENCH" \
    --benchmark_filter='BM_PipelineRun/0/' --benchmark_min_time=0
  [ -n "${PIPELINE_BENCH_LOG:-}" ] && cp "$work/pipeline_standard.log" "$PIPELINE_BENCH_LOG"
  grep -E "BM_PipelineRun" "$work/pipeline_standard.log" || true
  total=0
fi
step feature_extractor colmap feature_extractor --database_path "$work/db.db" --image_path "$work/images" \
  --SiftExtraction.use_gpu 0 --SiftExtraction.num_threads "$threads"
step exhaustive_matcher colmap exhaustive_matcher --database_path "$work/db.db" \
  --SiftMatching.use_gpu 0 --SiftMatching.num_threads "$threads"
step mapper colmap mapper --database_path "$work/db.db" --image_path "$work/images" --output_path "$work/sparse" \
  --Mapper.num_threads "$threads"
printf "%-20s wall %8.2f s\n" "sparse total" "$total"
