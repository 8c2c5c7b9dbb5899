#!/bin/sh
# Makes COLMAP's CPU sparse model of a photo folder once per output folder: cameras, poses and
# tracks aligned to the photos' GPS (east-north-up metres), undistorted to pinhole photos and
# written as text. The seconds of each COLMAP step go to timings.txt.
# Usage: densify_colmap_model.sh PHOTO_FOLDER OUTPUT_FOLDER [THREADS]
set -eu
photos=$1
out=$2
threads=${3:-8}
[ -f "$out/dense/text/points3D.txt" ] && exit 0
mkdir -p "$out"
cd "$out"
rm -rf database.db sparse aligned dense timings.txt
step() {
  name=$1
  shift
  start=$(date +%s.%N)
  "$@" > "$name.log" 2>&1
  end=$(date +%s.%N)
  echo "$name $(echo "$end - $start" | bc)" >> timings.txt
}
step feature_extractor colmap feature_extractor --database_path database.db --image_path "$photos" \
  --ImageReader.single_camera 1 --SiftExtraction.use_gpu 0 --SiftExtraction.num_threads "$threads"
step exhaustive_matcher colmap exhaustive_matcher --database_path database.db --SiftMatching.use_gpu 0 \
  --SiftMatching.num_threads "$threads"
mkdir -p sparse aligned
step mapper colmap mapper --database_path database.db --image_path "$photos" --output_path sparse \
  --Mapper.num_threads "$threads"
exiftool -n -q -p '$FileName $GPSLatitude $GPSLongitude $GPSAltitude' "$photos"/*.JPG > gps.txt
step model_aligner colmap model_aligner --input_path sparse/0 --output_path aligned --ref_images_path gps.txt \
  --ref_is_gps 1 --alignment_type enu --robust_alignment 1 --robust_alignment_max_error 3.0
step image_undistorter colmap image_undistorter --image_path "$photos" --input_path aligned --output_path dense \
  --output_type COLMAP
mkdir -p dense/text
colmap model_converter --input_path dense/sparse --output_path dense/text --output_type TXT > converter.log 2>&1
