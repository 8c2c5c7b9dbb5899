#!/usr/bin/env bash
# Makes the README's pictures with the program itself, for a fresh user:
#   main_window.png  the main window with a project processed from drone photos
#   orthomosaic.png  that project's orthomosaic, as the program wrote it
# Usage: docs/pictures/make_pictures.sh [PHOTO_FOLDER]
#   PHOTO_FOLDER  defaults to ../shared/data/brighton_beach beside the repository.
# Environment: TILLORA_BIN (default build/bin/Tillora), PICTURE_DISPLAY (an Xvfb display number;
# default the first free one from 40), KEEP_HOME=1 keeps the fresh home folder for a look.
# Needs Xvfb, xdotool, ImageMagick (import, convert) and gdal_translate (.ci/apt-packages.txt).
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BIN=${TILLORA_BIN:-$ROOT/build/bin/Tillora}
PHOTOS=${1:-$ROOT/../shared/data/brighton_beach}
MAX_BYTES=300000
WIDTH=1440
HEIGHT=900

[ -x "$BIN" ] || { echo "no program at $BIN: build it first (./run.sh --version)" >&2; exit 1; }
[ -d "$PHOTOS" ] || { echo "no photo folder $PHOTOS" >&2; exit 1; }

WORK=$(mktemp -d)
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime OMP_WAIT_POLICY=passive
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
XVFB_PID="" APP_PID=""
cleanup() {
  set +e
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  if [ "${KEEP_HOME:-0}" = 1 ]; then echo "home folder kept: $HOME"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT INT TERM

# Writes the PNG $1 as $2 with at most 256 colours, scaled down until it is small enough.
small_png() {
  local width
  for width in 1280 1100 960 800 640; do
    convert "$1" -resize "${width}x>" -colors 256 "PNG8:$2"
    [ "$(stat -c %s "$2")" -le "$MAX_BYTES" ] && return 0
  done
  echo "$2 stays above $MAX_BYTES bytes" >&2
  return 1
}

echo "processing $PHOTOS headless ..."
# Exit 2: the project was made, with photos left out or a result to check (the lines say which).
QT_QPA_PLATFORM=offscreen "$BIN" --import::process --processing::importFolderPath "$PHOTOS" || [ $? -eq 2 ]

# The orthomosaic layer's file, from the user's store (each record is base64-encoded JSON).
ORTHO=$(python3 - "$HOME/.local/share/Kwarel/Tillora/DBS/local/DB/layers.json" <<'EOF'
import base64, json, sys
for record in json.load(open(sys.argv[1])):
    for text in record.values():
        layer = json.loads(base64.b64decode(text))
        if layer.get("displayName") == "Orthomosaic":
            print(layer["fileName"])
EOF
)
[ -n "$ORTHO" ] || { echo "the processed project has no orthomosaic layer" >&2; exit 1; }
gdal_translate -q -of PNG -outsize 1200 0 "$HOME/Tillora/Data/$ORTHO" "$WORK/ortho.png"
small_png "$WORK/ortho.png" "$HERE/orthomosaic.png"

n=${PICTURE_DISPLAY:-}
if [ -z "$n" ]; then
  for n in $(seq 40 89); do
    [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] && break
  done
fi
Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=":$n"
sleep 1

"$BIN" >"$WORK/window.log" 2>&1 &
APP_PID=$!
WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tillora$' | head -1)
xdotool windowsize "$WINDOW" "$WIDTH" "$HEIGHT"
xdotool windowmove "$WINDOW" 0 0
sleep 6  # the dashboard lays out its cards and loads the project's picture

# The project card is the first card of the dashboard's "Projects" row: cards are centred, two a
# row, so in a window this wide the first one spans x 260-710, y 100-240.
PROJECT_LOG=$(ls "$HOME"/.local/share/Kwarel/Tillora/Log/*_logfile.log)
before=$(grep -c 'Project: ' "$PROJECT_LOG" || true)
xdotool mousemove --window "$WINDOW" 480 170 click 1
for _ in $(seq 1 30); do
  sleep 1
  now=$(grep -c 'Project: ' "$PROJECT_LOG" || true)
  [ "$now" -gt "$before" ] && break
done
[ "$now" -gt "$before" ] || { echo "the project did not open from its card" >&2; exit 1; }
sleep 8  # the layers load in the background and the map draws the orthomosaic
import -window root -crop "${WIDTH}x${HEIGHT}+0+0" "$WORK/window.png"
small_png "$WORK/window.png" "$HERE/main_window.png"

ls -l "$HERE"/*.png
