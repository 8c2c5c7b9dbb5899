#!/bin/sh
# The program's main job beside COLMAP's CPU sparse reconstruction on the same photos, one after
# the other on the same machine: the headless import (photos to orthomosaic and surface model)
# in a scratch home, then COLMAP's feature_extractor, exhaustive_matcher and mapper. Each step runs
# under /usr/bin/time -v; the wall seconds and peak RSS of each go to OUTPUT_FOLDER/figures.txt.
# Usage (from the repository root): bench/import_main_job.sh PHOTO_FOLDER OUTPUT_FOLDER [THREADS]
set -eu
photos=$(cd "$1" && pwd)
out=$2
threads=${3:-8}
program=$(pwd)/build/bin/Tillora
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out/home" "$out/colmap" "$out/figures.txt"
mkdir -p "$out/home" "$out/colmap"
measure() {
  name=$1
  shift
  # Tillora's exit 2 is a project made with a result to check (photos left out): not a failure.
  /usr/bin/time -v -o "$out/$name.time" "$@" > "$out/$name.log" 2>&1 || {
    code=$?
    [ "$name" = tillora_import ] && [ $code -eq 2 ] || echo "$name failed ($code)" >> "$out/figures.txt"
  }
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$out/$name.time")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out/$name.time")
  echo "$name wall $wall peak_rss_kb $rss" >> "$out/figures.txt"
}
HOME="$out/home" QT_QPA_PLATFORM=offscreen OMP_NUM_THREADS=$threads \
  measure tillora_import "$program" --import::process --processing::importFolderPath "$photos"
cd "$out/colmap"
measure colmap_feature_extractor colmap feature_extractor --database_path database.db --image_path "$photos" \
  --ImageReader.single_camera 1 --SiftExtraction.use_gpu 0 --SiftExtraction.num_threads "$threads"
measure colmap_exhaustive_matcher colmap exhaustive_matcher --database_path database.db --SiftMatching.use_gpu 0 \
  --SiftMatching.num_threads "$threads"
mkdir -p sparse
measure colmap_mapper colmap mapper --database_path database.db --image_path "$photos" --output_path sparse \
  --Mapper.num_threads "$threads"
cat "$out/figures.txt"
