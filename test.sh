#!/usr/bin/env bash
# Installs missing packages, builds everything and runs every test. Exits non-zero on any failure.
source "$(dirname "$0")/.ci/env.sh"

tillora_build

# s3rver serves S3 uploads to the share tests on 127.0.0.1 (npm, into the build folder).
if [ ! -x "$BUILD_DIR/s3rver/node_modules/.bin/s3rver" ]; then
  npm install --no-audit --no-fund --prefix "$BUILD_DIR/s3rver" s3rver@3.7.1 >/dev/null
fi

# Window tests start an Xvfb display each (cmake/own_display.sh); this shared one serves the few
# other tests that look for a display. Everything else is offscreen.
XVFB_PID=""
cleanup() { [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null; true; }
trap cleanup EXIT INT TERM
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    break
  fi
done

SHARED_DATA="${TILLORA_SHARED_DATA:-$(cd "$(dirname "$0")" && pwd)/../shared/data}"
cd "$BUILD_DIR"
# Tests run side by side on every core: OpenMP threads that spin while they wait would take the
# cores from the other test programs.
export OMP_WAIT_POLICY=${OMP_WAIT_POLICY:-passive}
# The build stamps every resource with the same date (SOURCE_DATE_EPOCH), so QML compiled into the
# user's disk cache by another build of the same files would be taken for the current one.
export QML_DISABLE_DISK_CACHE=1
# Tests read the shared real data in place and must never write beside it: any file they leave
# there is named afterwards (a warning; the data folder is not ours to fail on).
SHARED_MARK="$(mktemp)"
status=0
# A test that fails is run once more, after the others: a GL or timing test can lose a frame on a
# loaded machine; one that fails twice fails the run. Tests that passed only on their second try
# are named at the end of the run: each is a fault of its own to find.
RETRIED=()
run_tests() {
  local jobs=$1 failed_log="$BUILD_DIR/Testing/Temporary/LastTestsFailed.log" first still="" code=0 name
  shift
  rm -f "$failed_log"
  ctest --output-on-failure --timeout 600 -j "$jobs" "$@" && return 0
  [ -s "$failed_log" ] || return 1
  first=$(cut -d: -f2- "$failed_log")
  echo "Running once more: $(tr '\n' ' ' <<<"$first")"
  if ! ctest --output-on-failure --timeout 600 -j "$jobs" --rerun-failed "$@"; then
    code=1
    still=$([ -f "$failed_log" ] && cut -d: -f2- "$failed_log" || true)
  fi
  while IFS= read -r name; do
    if [ -n "$name" ] && ! grep -qxF -- "$name" <<<"$still"; then RETRIED+=("$name"); fi
  done <<<"$first"
  return "$code"
}
run_tests "$(nproc)" -LE 'sanitize|fuzzbuild' "$@" || status=1
# The sanitizers' and the fuzzers' own builds come last: compiling beside the window and timing
# tests would take the cores those tests wait on. Each takes four cores (its PROCESSORS), so on
# eight cores or more the two build side by side.
run_tests "$(nproc)" -L 'sanitize|fuzzbuild' "$@" || status=1
if [ "${#RETRIED[@]}" -gt 0 ]; then
  printf 'Tests that passed only on their second try (%d):\n' "${#RETRIED[@]}"
  printf '  %s\n' "${RETRIED[@]}"
else
  echo "No test needed a second try."
fi
if [ -d "$SHARED_DATA" ]; then
  written="$(find "$SHARED_DATA" -newer "$SHARED_MARK" -type f 2>/dev/null || true)"
  if [ -n "$written" ]; then
    printf 'WARNING: tests wrote into the shared data:\n%s\n' "$written"
  fi
fi
rm -f "$SHARED_MARK"
exit "$status"
