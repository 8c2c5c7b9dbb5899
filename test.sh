#!/usr/bin/env bash
# Installs missing packages, builds everything and runs every test. Exits non-zero on any failure.
source "$(dirname "$0")/.ci/env.sh"

# A full disk fails tests far from the cause (a project store refuses to migrate with less than
# 500 MiB free, files end short): say so first. The build and the tests' folders need ~15 GB.
for dir in "$BUILD_DIR" "${TMPDIR:-/tmp}"; do
  probe=$dir; while [ ! -d "$probe" ]; do probe=$(dirname "$probe"); done
  free_mb=$(df -Pm "$probe" | awk 'NR == 2 { print $4 }')
  if [ -n "$free_mb" ] && [ "$free_mb" -lt 15000 ]; then
    echo "test.sh: only $free_mb MiB free for $dir; the build and the tests need about 15000 MiB, so tests that write files may fail for want of room" >&2
  fi
done

tillora_build

# s3rver serves S3 uploads to the share tests on 127.0.0.1 (npm, into the build folder).
if [ ! -x "$BUILD_DIR/s3rver/node_modules/.bin/s3rver" ]; then
  npm install --no-audit --no-fund --prefix "$BUILD_DIR/s3rver" s3rver@3.7.1 >/dev/null
fi

# Window tests start an Xvfb display each (cmake/own_display.sh); this shared one serves the few
# other tests that look for a display. Everything else is offscreen.
XVFB_PID=""
PREBUILD_PIDS=()
cleanup() {
  local pid
  for pid in "${PREBUILD_PIDS[@]}"; do kill -- "-$pid" 2>/dev/null; done
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  true
}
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

# The sanitizers' and the fuzzers' builds start now on the cores the main tests leave idle: at the
# idle scheduling class they run only when no test wants the core, so they never take one from a
# window or timing test. When the main tests end they stop, and their tests below go on from
# where they stopped on every core (TILLORA_PREBUILD=0: no build ahead).
has_test() { ctest -N -R "^$1\$" 2>/dev/null | grep -q '^Total Tests: 1$'; }
if [ "${TILLORA_PREBUILD:-1}" != 0 ]; then
  idle=(nice -n 19)
  chrt --idle 0 true 2>/dev/null && idle=(chrt --idle 0)
  cores=$(nproc)
  if has_test 'sanitize\.readers_and_store'; then
    TILLORA_SANITIZE_BUILD_ONLY=1 TILLORA_SANITIZE_JOBS=$(((cores + 1) / 2)) setsid "${idle[@]}" \
      bash "$ROOT/testing/sanitize.sh" "$ROOT" "$BUILD_DIR/sanitize" >"$BUILD_DIR/sanitize-prebuild.log" 2>&1 &
    PREBUILD_PIDS+=($!)
  fi
  if has_test 'fuzz\.build_and_run'; then
    TILLORA_FUZZ_BUILD_DIR="$BUILD_DIR/fuzz-build" TILLORA_FUZZ_JOBS=$(((cores + 3) / 4)) setsid "${idle[@]}" \
      bash "$ROOT/fuzz/run.sh" --build-only >"$BUILD_DIR/fuzz-prebuild.log" 2>&1 &
    PREBUILD_PIDS+=($!)
  fi
fi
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
# The long real-flight tests each say how many GB they may take at their peak (RESOURCE_GROUPS
# memory_gb, the COLMAP runs and their test programs the most); ctest starts them only while their
# sum stays within the memory this machine has, less 4 GB for everything else that runs beside them.
MEMORY_SPEC="$BUILD_DIR/Testing/memory-spec.json"
mkdir -p "$(dirname "$MEMORY_SPEC")"
memory_gb=$(($(awk '/^MemTotal:/ {print int($2 / 1048576)}' /proc/meminfo) - 4))
[ "$memory_gb" -lt 10 ] && memory_gb=10
printf '{"version": {"major": 1, "minor": 0}, "local": [{"memory_gb": [{"id": "0", "slots": %d}]}]}\n' \
  "$memory_gb" >"$MEMORY_SPEC"
run_tests() {
  local jobs=$1 failed_log="$BUILD_DIR/Testing/Temporary/LastTestsFailed.log" first still="" code=0 name
  shift
  rm -f "$failed_log"
  ctest --output-on-failure --timeout 600 -j "$jobs" --resource-spec-file "$MEMORY_SPEC" "$@" && return 0
  [ -s "$failed_log" ] || return 1
  first=$(cut -d: -f2- "$failed_log")
  echo "Running once more: $(tr '\n' ' ' <<<"$first")"
  if ! ctest --output-on-failure --timeout 600 -j "$jobs" --resource-spec-file "$MEMORY_SPEC" --rerun-failed "$@"; then
    code=1
    still=$([ -f "$failed_log" ] && cut -d: -f2- "$failed_log" || true)
  fi
  while IFS= read -r name; do
    if [ -n "$name" ] && ! grep -qxF -- "$name" <<<"$still"; then RETRIED+=("$name"); fi
  done <<<"$first"
  return "$code"
}
# ctest starts the tests it has seen take longest first; a fresh build folder has seen none, so it
# starts from the times of an earlier run and the long real-flight tests do not come last.
COSTS="$BUILD_DIR/Testing/Temporary/CTestCostData.txt"
if [ ! -s "$COSTS" ]; then
  mkdir -p "$(dirname "$COSTS")"
  { grep -v '^#' "$ROOT/testing/ctest-costs.txt"; echo ---; } >"$COSTS"
fi
run_tests "$(nproc)" -LE 'sanitize|fuzzbuild' "$@" || status=1
# Ninja keeps what the builds ahead finished; one that failed is left to its test, which builds
# again and shows why.
for pid in "${PREBUILD_PIDS[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
for pid in "${PREBUILD_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
PREBUILD_PIDS=()
# The sanitizers' and the fuzzers' own builds come last: compiling beside the window and timing
# tests would take the cores those tests wait on. Each holds four cores (its PROCESSORS), so on
# eight cores or more the two build side by side; the sanitizers' build, the longer, compiles and
# runs its programs on every core.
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
