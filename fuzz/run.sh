#!/usr/bin/env bash
# fuzz/run.sh [SECONDS] [TARGET...]
# fuzz/run.sh --build-only [TARGET...]
#
# Builds the libFuzzer targets with clang-14 (AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each given target (all when none are given) for SECONDS (600 by default).
# New corpus entries go to build-fuzz/fuzz-corpus/<target>/, crash, leak and timeout inputs to
# build-fuzz/fuzz-artifacts/<target>/. Seeds: fuzz/corpus/<target>/ and small real files of the
# shared data folder, read in place. Exits non-zero when any target found a crash, a leak, a
# timeout, an out-of-memory input or a sanitizer report. With --build-only the targets are built
# and nothing runs. The test "fuzz.build_and_run" (label fuzzbuild) builds them and runs each
# briefly, so that neither the build nor a reader can break unseen.
#
# Environment: TILLORA_FUZZ_BUILD_DIR (build folder), TILLORA_FUZZ_JOBS (build jobs, 4),
# TILLORA_SHARED_DATA (shared data folder), TILLORA_FUZZ_TIMEOUT (seconds per input, 25),
# TILLORA_FUZZ_NO_BUILD=1 (run the targets as built, e.g. several instances side by side),
# TILLORA_FUZZ_PARALLEL (targets run side by side, 1).
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TILLORA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
JOBS=${TILLORA_FUZZ_JOBS:-4}
PER_INPUT_TIMEOUT=${TILLORA_FUZZ_TIMEOUT:-25}
BUILD_ONLY=""
if [ "${1:-}" = "--build-only" ]; then
  BUILD_ONLY=1
  shift
  DURATION=0
else
  DURATION=${1:-600}
  shift || true
fi
ALL_TARGETS=(fileuri workfile calibration_workfiles ioimage_metadata metadata_values camera_database aux_json json_store archive vector_files formula)
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=("${ALL_TARGETS[@]}")

SHARED=${TILLORA_SHARED_DATA:-}
if [ -z "$SHARED" ]; then
  for candidate in "$ROOT/../shared/data" "$ROOT/../../shared/data" /work/shared/data; do
    [ -d "$candidate" ] && { SHARED=$(cd "$candidate" && pwd); break; }
  done
fi

# Real files that suit a target as seeds (small ones; libFuzzer reads them where they lie).
seeds_of() {
  [ -n "$SHARED" ] || return 0
  case "$1" in
    ioimage_metadata) echo "$SHARED/webodm_fixtures" ;;
    vector_files) echo "$SHARED/fiboa_fields" ;;
    camera_database) echo "$SHARED/sensor_db" ;;
  esac
}

max_len_of() {
  case "$1" in
    fileuri | metadata_values) echo 40000 ;;
    *) echo 65536 ;;
  esac
}

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=true CCACHE_COMPILERCHECK=content
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
if [ -z "${TILLORA_FUZZ_NO_BUILD:-}" ] && [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTILLORA_FUZZ=ON || exit 1
fi
build_targets=()
for t in "${TARGETS[@]}"; do build_targets+=("fuzz_$t"); done
if [ -z "${TILLORA_FUZZ_NO_BUILD:-}" ]; then
  nice cmake --build "$BUILD" -j "$JOBS" --target "${build_targets[@]}" || exit 1
fi
[ -n "$BUILD_ONLY" ] && exit 0

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/fuzz/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

# One target's run; its summary line goes to $BUILD/fuzz-logs/<target>.summary, its exit status
# says whether it found anything.
run_target() {
  local t=$1 exe=$BUILD/fuzz/fuzz_$1
  local corpus=$BUILD/fuzz-corpus/$t artifacts=$BUILD/fuzz-artifacts/$t log=$BUILD/fuzz-logs/$t.log
  local summary=$BUILD/fuzz-logs/$t.summary
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  if [ ! -x "$exe" ]; then
    printf '%-22s not built\n' "$t" >"$summary"
    return 1
  fi
  local seeds=("$ROOT/fuzz/corpus/$t") extra
  extra=$(seeds_of "$t")
  [ -n "$extra" ] && [ -d "$extra" ] && seeds+=("$extra")
  local stamp=$BUILD/fuzz-logs/$t.start
  touch "$stamp"
  "$exe" -max_total_time="$DURATION" -rss_limit_mb=2048 -timeout="$PER_INPUT_TIMEOUT" -max_len="$(max_len_of "$t")" \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1
  local rc=$? runs found entries bytes status=ok
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$')
  found=$(find "$artifacts" -type f -newer "$stamp" | wc -l)
  entries=$(find "$corpus" -type f | wc -l)
  bytes=$(du -sb "$corpus" | cut -f1)
  if [ $rc -ne 0 ] || [ "$found" -ne 0 ] || grep -aqE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log"; then
    status="FAILED (exit $rc, $found artifact(s), see $log)"
    grep -aE -A30 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log" | head -n 60 >&2
  fi
  printf '%-22s %12s runs  corpus %5s entries %9s bytes  %s\n' "$t" "${runs:-?}" "$entries" "$bytes" "$status" >"$summary"
  [ "$status" = ok ]
}

# TILLORA_FUZZ_PARALLEL targets run side by side (one core each).
PARALLEL=${TILLORA_FUZZ_PARALLEL:-1}
start=$SECONDS
echo "== ${#TARGETS[@]} target(s), ${DURATION}s each, $PARALLEL at a time"
pids=()
names=()
failed=0
for t in "${TARGETS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$PARALLEL" ]; do wait -n || true; done
  run_target "$t" &
  pids+=($!)
  names+=("$t")
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
done
echo
for t in "${names[@]}"; do cat "$BUILD/fuzz-logs/$t.summary"; done
echo "fuzzing: $((SECONDS - start)) s"
exit $failed
