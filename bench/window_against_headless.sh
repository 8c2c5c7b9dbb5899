#!/bin/bash
# Processing in the window against the headless run, interleaved, on brighton_beach.
#
#   bench/window_against_headless.sh [N] [PROGRAM]
#
# N pairs (default 1). PROGRAM is the Tillora binary of a build (default build/bin/Tillora beside
# this folder); the window runs use the grower's journey program beside it
# (bin/tillora_grower_journey): the same program, linked as it is (ctest
# GrowerJourney.LoadsTheProgramsLibraries), with a driver that only clicks and types on what the
# window shows. It goes from a fresh dashboard through "New project", the photo folder typed into
# the folder dialog, the processing options' resolution slider set by its keys to $MIN_GSD_CM cm
# per pixel (default 2) and "Start processing", and ends once the orthomosaic and surface model are
# listed and the notice is closed (TILLORA_JOURNEY_UNTIL=processing, TILLORA_JOURNEY_MIN_GSD_CM).
#
# The photos: headless runs keep the 50-megapixel limit, which the window's options dialog lifts,
# and the slider sets whole centimetres only. On all 18 photos of brighton_beach the headless map
# is 2.2 cm per pixel, a fifth fewer pixels than the window's 2 cm. By default the runs take its
# second and third flight lines (DJI_0024 to DJI_0035, copied into the work folder), where the
# limit gives 1.99 cm per pixel: the same map as the window's 2 cm, to 0.8 % of its pixels.
# PHOTOS=<folder> takes a folder as it is (PHOTOS=.../brighton_beach for all 18). The orthomosaics'
# sizes are printed, and the time ratio per orthomosaic pixel beside the plain one.
#
# Each run gets a fresh HOME. The window runs under their own Xvfb (display $XDISPLAY, default
# :42, 1920x1080). Every run is pinned to $CPUS (default 8-14). The pairs alternate which run
# goes first. Nothing else should run on those cores.
#
# Printed per pair: seconds and peak resident memory (GNU time) of each run, the time ratio
# window / headless (plain, and per orthomosaic pixel), the orthomosaic's size in pixels of each
# (gdalinfo), and when each run's memory peaked (resident size sampled every 0.5 s).
# Headless seconds are the whole command (start, scan, processing, project written). Window
# seconds are the program's work between the user's actions: the scan (the click on "Open" in the
# folder dialog until the processing options show) and the processing (the click on "Start
# processing" until the orthomosaic and surface model are listed), as the journey marks them; it
# asks its steps every 20 ms here, so each end is seen within 20 ms. The journey's stages from the
# click on "Import folder" to the closed notice (the folder dialog typed, the options set, the
# notice read: the driver's own pauses and waits) and the program's whole wall time (start and
# dashboard included) are printed beside it. Per run, the
# pipeline's own time (its START to the last overview, from the project's log) is printed too.
# KEEP=1 keeps the runs' homes (logs, projects, samples) and names them.
set -u
N=${1:-1}
PROGRAM=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/Tillora}
JOURNEY=${JOURNEY:-$(dirname "$PROGRAM")/tillora_grower_journey}
BEACH=${TILLORA_SHARED_DATA:-$(cd "$(dirname "$0")/../.." && pwd)/shared/data}/brighton_beach
PHOTOS=${PHOTOS:-}
XDISPLAY=${XDISPLAY:-:42}
CPUS=${CPUS:-8-14}
KEEP=${KEEP:-0}
MIN_GSD_CM=${MIN_GSD_CM:-2}

for tool in /usr/bin/time gdalinfo Xvfb taskset bc pgrep; do
    command -v "$tool" >/dev/null || { echo "window_against_headless.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$PROGRAM" ] || { echo "window_against_headless.sh: no program at $PROGRAM" >&2; exit 1; }
[ -x "$JOURNEY" ] || { echo "window_against_headless.sh: no journey program at $JOURNEY" >&2; exit 1; }
WORK=$(mktemp -d /tmp/window_against_headless.XXXXXX)
if [ -z "$PHOTOS" ]; then
    [ -d "$BEACH" ] || { echo "window_against_headless.sh: no photos at $BEACH" >&2; exit 1; }
    PHOTOS="$WORK/photos"
    mkdir -p "$PHOTOS"
    for n in $(seq 24 35); do cp "$BEACH/DJI_00$n.JPG" "$PHOTOS/"; done
fi
[ -d "$PHOTOS" ] || { echo "window_against_headless.sh: no photos at $PHOTOS" >&2; exit 1; }
XVFB_PID=
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    [ "$KEEP" = 1 ] || rm -rf "$WORK"
}
trap cleanup EXIT

if [ ! -e "/tmp/.X11-unix/X${XDISPLAY#:}" ]; then
    Xvfb "$XDISPLAY" -screen 0 1920x1080x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${XDISPLAY#:}" ] && break; sleep 0.1; done
fi

# A fresh home for one run; prints its folder.
fresh_home() {
    local home
    home=$(mktemp -d "$WORK/home.XXXXXX")
    mkdir -p "$home/config" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    echo "$home"
}
home_env() {
    echo HOME="$1" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" XDG_RUNTIME_DIR="$1/runtime"
}
# Runs the command in the background and writes "<seconds since start> <resident MiB>" of its
# program (the child of GNU time) every half second to $1; returns the command's exit code.
run_sampled() {
    local samples=$1; shift
    "$@" &
    local pid=$! start child rss
    start=$(date +%s.%N)
    while kill -0 "$pid" 2>/dev/null; do
        child=$(pgrep -P "$pid" | head -1)
        if [ -n "$child" ]; then
            rss=$(awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$child/status" 2>/dev/null)
            [ -n "$rss" ] && echo "$(echo "$(date +%s.%N) - $start" | bc -l | xargs printf '%.1f') $rss" >>"$samples"
        fi
        sleep 0.5
    done
    wait "$pid"
}
# When the resident memory peaked: "<MiB> at <seconds> s".
peak_time() { sort -k2 -n "$1" 2>/dev/null | tail -1 | awk '{ print $2 " MiB at " $1 " s" }'; }
peak_mb() { awk -F': ' '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$1"; }
# The largest GeoTIFF the run left in its home (the orthomosaic): "<width>x<height>".
ortho_size() {
    local tif
    tif=$(find "$1" -name '*.tif' -printf '%s %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-)
    [ -n "$tif" ] || { echo "none"; return; }
    gdalinfo "$tif" 2>/dev/null | awk '/^Size is/ { gsub(",", ""); print $3 "x" $4 }'
}

# The pipeline's own seconds, from its START to the last overview written, in the project's log.
engine_seconds() {
    cat "$1"/data/*/Tillora/Log/*_logfile.log 2>/dev/null | awk '
        function seconds(line) { match(line, /[0-9][0-9]:[0-9][0-9]:[0-9][0-9][.][0-9]+/)
                                 split(substr(line, RSTART, RLENGTH), t, ":"); return t[1] * 3600 + t[2] * 60 + t[3] }
        /Executing state: START/ && !start { start = seconds($0) }
        /Creating overviews took/ { last = seconds($0) }
        END { if (start && last) printf "%.1f", last - start; else printf "?" }'
}

run_headless() {
    local home start end
    home=$(fresh_home)
    start=$(date +%s.%N)
    run_sampled "$home/rss.txt" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $(home_env "$home") OMP_WAIT_POLICY=passive \
        taskset -c "$CPUS" /usr/bin/time -v -o "$home/time.txt" \
        "$PROGRAM" --import::process --processing::importFolderPath "$PHOTOS" >"$home/out.txt" 2>"$home/err.txt"
    local code=$?
    end=$(date +%s.%N)
    H_CODE=$code
    H_SECONDS=$(echo "$end - $start" | bc -l)
    H_PEAK=$(peak_mb "$home/time.txt")
    H_ORTHO=$(ortho_size "$home")
    H_LAST=$(tail -1 "$home/err.txt")
    H_PEAK_AT=$(peak_time "$home/rss.txt")
    H_HOME=$home
    H_ENGINE=$(engine_seconds "$home")
}

run_window() {
    local home start end record
    home=$(fresh_home)
    record="$home/journey.txt"
    start=$(date +%s.%N)
    run_sampled "$home/rss.txt" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $(home_env "$home") DISPLAY="$XDISPLAY" OMP_WAIT_POLICY=passive \
        TILLORA_PROBE_RECORD="$record" TILLORA_JOURNEY_PHOTOS="$PHOTOS" \
        TILLORA_JOURNEY_UNTIL=processing TILLORA_JOURNEY_MIN_GSD_CM="$MIN_GSD_CM" TILLORA_JOURNEY_TICK_MS=20 \
        taskset -c "$CPUS" /usr/bin/time -v -o "$home/time.txt" \
        "$JOURNEY" --test::journey >"$home/out.txt" 2>&1
    local code=$?
    end=$(date +%s.%N)
    W_CODE=$code
    W_WALL=$(echo "$end - $start" | bc -l)
    # The program's work: the scan (the click on "Open" in the folder dialog until the options
    # show) and the processing (the click on "Start processing" until both layers are listed).
    W_SECONDS=$(awk -F'|' '$1 == "mark" { m[$2] = $3 } $1 == "processingMs" { p = $2 }
                           END { if ("scan_shown" in m && p) printf "%.2f", (m["scan_shown"] - m["scan_requested"] + p) / 1000 }' \
                "$record" 2>/dev/null)
    W_SCAN=$(awk -F'|' '$1 == "mark" { m[$2] = $3 } END { printf "%.2f", (m["scan_shown"] - m["scan_requested"]) / 1000 }' "$record" 2>/dev/null)
    W_STAGES=$(awk -F'|' '$1 == "stage" && ($2 == "import_folder" || $2 == "processing_options" || $2 == "processing") { s += $3 }
                          END { printf "%.1f", s }' "$record" 2>/dev/null)
    W_PEAK=$(peak_mb "$home/time.txt")
    W_ORTHO=$(ortho_size "$home")
    W_FAILED=$(grep '^failed|' "$record" 2>/dev/null | head -1)
    W_PEAK_AT=$(peak_time "$home/rss.txt")
    W_HOME=$home
    W_ENGINE=$(engine_seconds "$home")
    W_GSD=$(awk -F'|' '$1 == "minGsd" { print $2 }' "$record" 2>/dev/null)
}

pixels() { echo "$1" | awk -Fx '{ print $1 * $2 }'; }
printf "%-4s | %-9s | %-13s | %-9s | %-10s | %-11s | %-5s | %-13s | %-12s | %-11s\n" \
    pair window_s window_wall_s window_MB headless_s headless_MB ratio ratio_per_px ortho_window ortho_headless
for pair in $(seq "$N"); do
    if [ $((pair % 2)) = 1 ]; then run_window; run_headless; else run_headless; run_window; fi
    ratio=$(echo "$W_SECONDS / $H_SECONDS" | bc -l 2>/dev/null)
    per_px=$(echo "$ratio * $(pixels "$H_ORTHO") / $(pixels "$W_ORTHO")" | bc -l 2>/dev/null)
    printf "%-4s | %-9s | %-13.1f | %-9s | %-10.1f | %-11s | %-5.2f | %-13.2f | %-12s | %-11s\n" \
        "$pair" "$W_SECONDS" "$W_WALL" "$W_PEAK" "$H_SECONDS" "$H_PEAK" "${ratio:-0}" "${per_px:-0}" "$W_ORTHO" "$H_ORTHO"
    echo "  window: scan ${W_SCAN:-?} s; its stages from \"Import folder\" to the closed notice ${W_STAGES:-?} s (the driver's dialogs and pauses included)"
    echo "  pipeline START to last overview: window ${W_ENGINE} s, headless ${H_ENGINE} s"
    echo "  window resolution chosen: ${W_GSD:-none}; sampled peaks: window ${W_PEAK_AT:-?}, headless ${H_PEAK_AT:-?}"
    [ "$KEEP" = 1 ] && echo "  kept: $W_HOME $H_HOME"
    [ "$W_CODE" = 0 ] || echo "  window run ended with $W_CODE ${W_FAILED:-}"
    [ "$MIN_GSD_CM" = 0 ] || [ -n "$W_GSD" ] || echo "  the journey program set no resolution: it is older than TILLORA_JOURNEY_MIN_GSD_CM, and ran the whole journey"
    [ "$H_CODE" = 0 ] || [ "$H_CODE" = 2 ] || echo "  headless run ended with $H_CODE: $H_LAST"
done
