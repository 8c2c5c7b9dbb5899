#!/usr/bin/env bash
# COLMAP's CPU extraction and exhaustive matching on the 18 brighton_beach photos at full
# resolution with 8,000 features per photo, the figures features_photos_bench's extraction and
# float matching are read beside. The machine is shared: figures are rough.
#
# COLMAP 3.8 comes from Debian:  apt-get install colmap
#
#   bench/features_colmap.sh [photo folder] [threads]
#
# COLMAP's CPU extraction holds about 2.5 GB per thread on these 4000 x 2250 photos (8 threads took
# 20 GB and were ended by the kernel on a 24 GB machine shared with builds): the default is two
# threads, and the run is refused memory past 12 GB (ulimit) rather than pressing on the machine.
# Prints wall and CPU seconds per stage (from /usr/bin/time), per photo and per pair. COLMAP stops
# adding octaves once past the cap and keeps up to two orientations per point, so 8,000 gives about
# 11,600 features per photo here; its exhaustive matcher's time includes the geometric verification.
set -euo pipefail

photos="${1:-${TILLORA_SHARED_DATA:-/work/shared/data}/brighton_beach}"
threads="${2:-2}"
ulimit -v $((12 * 1024 * 1024))
command -v colmap >/dev/null || { echo "colmap not installed (apt-get install colmap)" >&2; exit 1; }
[ -d "$photos" ] || { echo "no photo folder: $photos" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/images"
count=0
for f in "$photos"/DJI_00*.JPG; do
  ln -s "$f" "$work/images/"
  count=$((count + 1))
done
pairs=$((count * (count - 1) / 2))
export QT_QPA_PLATFORM=offscreen

# Runs one stage under /usr/bin/time; prints its name, wall and CPU seconds, per unit.
stage() {
  local name="$1" units="$2"
  shift 2
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log" >&2; exit 1; }
  read -r wall user sys <"$work/time"
  awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" -v k="$units" \
    'BEGIN { printf "%-20s wall %8.2f s  cpu %8.2f s  wall/unit %7.3f s  (%d units)\n", n, w, u + s, w / k, k }'
}

stage feature_extractor "$count" colmap feature_extractor --database_path "$work/db.db" --image_path "$work/images" \
  --SiftExtraction.use_gpu 0 --SiftExtraction.num_threads "$threads" \
  --SiftExtraction.max_image_size 4000 --SiftExtraction.max_num_features 8000
stage exhaustive_matcher "$pairs" colmap exhaustive_matcher --database_path "$work/db.db" \
  --SiftMatching.use_gpu 0 --SiftMatching.num_threads "$threads"
echo "features per photo (mean):"
python3 - "$work/db.db" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = [r[0] for r in db.execute("select rows from keypoints")]
matches = db.execute("select count(*), sum(rows) from matches where rows > 0").fetchone()
print(f"  {sum(rows) / len(rows):.0f} over {len(rows)} photos; pairs with matches {matches[0]}, matches {matches[1]}")
EOF
