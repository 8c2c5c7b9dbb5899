#!/usr/bin/env bash
# testing/sanitize.sh SOURCE_DIR BUILD_DIR
#
# Builds the test programs of the readers of outside bytes (photo metadata, GeoTIFF and EXIF, the
# calibration work files, vector files, archives, file URIs, the camera database, index formulas),
# of the JSON store and of the engine's numeric parts (surface model, stitching, the two bundle
# adjustments) with AddressSanitizer and UndefinedBehaviorSanitizer (gcc) in BUILD_DIR, a build
# folder of their own, and runs them, and replays the kept fuzzing inputs of every reader
# (fuzz/corpus/) through it: any sanitizer report fails.
# The programs run side by side, each split into shards (lists of its test names: every test runs
# once, in one of the shards), so that the longest program no longer decides the time alone.
# ccache keeps a second run short. Run by the test "sanitize.readers_and_store" (label sanitize).
#
# Environment: TILLORA_SANITIZE_JOBS (build jobs; the number of cores by default),
# TILLORA_SANITIZE_PARALLEL (programs and shards run side by side; the build jobs by default),
# TILLORA_SANITIZE_BUILD_ONLY=1 (build, run nothing: ./test.sh builds ahead on idle cores).
set -euo pipefail

SOURCE=$(cd "$1" && pwd)
BUILD=$2
JOBS=${TILLORA_SANITIZE_JOBS:-$(nproc)}
PARALLEL=${TILLORA_SANITIZE_PARALLEL:-$JOBS}

# The libraries of the programs below and what they link; nothing else of the tree is configured.
DIRS="libs/Common/utils;libs/Common/sys;libs/Common/image;libs/Common/coordinates;libs/Common/imageio"
DIRS+=";libs/Common/geometryio;libs/Common/qtgenerics;libs/Corvina/fitting;libs/Corvina/flatearth"
DIRS+=";packages/ioimage;packages/srs;sharedKernel/common;sharedKernel/cloud;infrastructure/json_storage"
DIRS+=";domain/localization;domain/core"
DIRS+=";packages/calibration/kwarel_calibration_types;packages/calibration/kwarel_calibration_ioutils"
DIRS+=";packages/calibration/kwarel_calibration_imageprocessing;packages/calibration/kwarel_calibration_features"
DIRS+=";packages/calibration/kwarel_calibration_optimization;packages/calibration/kwarel_calibration_bundle"
DIRS+=";packages/cameracreation;packages/densify;packages/dsm;packages/radiometry;libs/Corvina/geocamera"
DIRS+=";libs/Corvina/features;libs/Corvina/graph;libs/Corvina/cameralens;libs/Corvina/bundle;libs/Corvina/corvvulkan"
DIRS+=";libs/Corvina/stitching;libs/Brisca/agIndex;gpu_compute"
# Each program with the tests it leaves out (a gtest filter): those that need a GPU or process the
# shared data's whole flights, which the plain build runs and which would take many minutes here.
# A composition run that asks for the GPU loads the graphics driver, which keeps blocks it
# allocated after it is unloaded: the report names no module to suppress, so it is left out too.
# The longest come first, so that none of them starts last.
PROGRAMS=(
  dsm_tests "stitching_tests -Gpu*:Real*:CompositionRun.WithoutAGpu*" imageio_tests corvina_bundle_tests cameracreation_tests
  domain_core_tests ioimage_tests kwarel_calibration_bundle_tests "kwarel_calibration_features_tests -Real*:Pinned*"
  geometryio_tests json_storage_tests kwarel_calibration_ioutils_tests agIndexFormula_tests
  dsm_utils_tests sys_tests
)
REPLAYS=(ioimage_metadata metadata_values aux_json json_store calibration_workfiles workfile fileuri
  camera_database archive vector_files formula)

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_BASEDIR=$SOURCE CCACHE_NOHASHDIR=true CCACHE_COMPILERCHECK=content
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# gcc leaves float-to-integer overflow out of "undefined": named here, as the fuzz build has it.
# Under AddressSanitizer Eigen would align its heap blocks by hand, while the system's Ceres, built
# without, frees and allocates Eigen matrices with plain malloc: both must take malloc's blocks
# (16-byte aligned, which Eigen needs without AVX) or a matrix made in one is freed wrongly in the other.
SANITIZE="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
SANITIZE+=" -DEIGEN_MALLOC_ALREADY_ALIGNED=1"
if [ ! -f "$BUILD/build.ninja" ]; then
  CC=gcc CXX=g++ cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCMAKE_C_FLAGS="$SANITIZE" -DCMAKE_CXX_FLAGS="$SANITIZE" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined,float-cast-overflow" \
    -DTILLORA_SANITIZED=ON -DTILLORA_SKIP_DELIVERABLES=ON -DTILLORA_ONLY_DIRS="$DIRS" >"$BUILD.configure.log" 2>&1 ||
    { cat "$BUILD.configure.log"; exit 1; }
elif [ "$(sed -n 's/^TILLORA_ONLY_DIRS:STRING=//p' "$BUILD/CMakeCache.txt")" != "$DIRS" ] ||
  [ "$(sed -n 's/^CMAKE_CXX_FLAGS:STRING=//p' "$BUILD/CMakeCache.txt")" != "$SANITIZE" ]; then
  # The folders or flags above changed since this build folder was made.
  cmake -DTILLORA_ONLY_DIRS="$DIRS" -DCMAKE_C_FLAGS="$SANITIZE" -DCMAKE_CXX_FLAGS="$SANITIZE" "$BUILD" \
    >"$BUILD.configure.log" 2>&1 || { cat "$BUILD.configure.log"; exit 1; }
fi
start=$SECONDS
targets=()
for entry in "${PROGRAMS[@]}"; do targets+=("${entry%% *}"); done
nice cmake --build "$BUILD" -j "$JOBS" --target "${targets[@]}" "${REPLAYS[@]/#/fuzz_replay_}"
echo "sanitized build: $((SECONDS - start)) s"
[ -n "${TILLORA_SANITIZE_BUILD_ONLY:-}" ] && exit 0

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$SOURCE/testing/sanitize.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen OMP_WAIT_POLICY=passive

# Every program runs in PARALLEL shards; a shard or replay that fails prints its sanitizer report
# or failed tests. Logs: BUILD_DIR/sanitize-logs/<program>.<shard>.log and <replay>.log.
SHARDS=$PARALLEL
LOGS=$BUILD/sanitize-logs
rm -rf "$LOGS"
mkdir -p "$LOGS"
# One run: "<name> <program> <arguments...>"; its outcome goes to <name>.result.
run_one() {
  local name=$1 program=$2
  shift 2
  local exe log=$LOGS/$name.log start=$SECONDS
  exe=$(find "$BUILD" -type f -name "$program" -perm -u+x | head -n 1)
  if [ -z "$exe" ]; then
    echo "$name: not built" >"$LOGS/$name.result"
    return 1
  fi
  if (cd "$(dirname "$exe")" && "$exe" "$@") >"$log" 2>&1; then
    echo "$name: passed in $((SECONDS - start)) s" >"$LOGS/$name.result"
  else
    {
      echo "$name: FAILED in $((SECONDS - start)) s"
      grep -aE -A40 'ERROR: (Address|Leak)Sanitizer|runtime error:|\[  FAILED  \]' "$log" | head -n 200
    } >"$LOGS/$name.result"
    return 1
  fi
}

runs=()
# The gtest filters hold "*": words, never file names.
set -f
# A shard is a list of test names, dealt out in turn from the program's own list: gtest's shard
# variables would reach the programs that a test starts from the same binary, which then run the
# wrong part of their filter.
for entry in "${PROGRAMS[@]}"; do
  read -r program leftOut <<<"$entry"
  exe=$(find "$BUILD" -type f -name "$program" -perm -u+x | head -n 1)
  if [ -z "$exe" ]; then
    runs+=("$program $program")
    continue
  fi
  # shellcheck disable=SC2086 # the filter is one word
  mapfile -t tests < <(cd "$(dirname "$exe")" && "$exe" --gtest_list_tests ${leftOut:+--gtest_filter=$leftOut} |
    awk '/^[^ ]/ { suite = $1 } /^  [^ ]/ { print suite $1 }')
  if [ ${#tests[@]} -eq 0 ]; then
    runs+=("$program $program --gtest_brief=1${leftOut:+ --gtest_filter=$leftOut}")
    continue
  fi
  for ((shard = 0; shard < SHARDS && shard < ${#tests[@]}; ++shard)); do
    list=""
    for ((k = shard; k < ${#tests[@]}; k += SHARDS)); do list+="${list:+:}${tests[k]}"; done
    runs+=("$program.$shard $program --gtest_brief=1 --gtest_filter=$list")
  done
done
for target in "${REPLAYS[@]}"; do runs+=("fuzz_replay_$target fuzz_replay_$target $SOURCE/fuzz/corpus/$target"); done
start=$SECONDS
names=()
for run in "${runs[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$PARALLEL" ]; do wait -n || true; done
  # shellcheck disable=SC2086 # the arguments are words
  run_one $run &
  names+=("${run%% *}")
done
wait
failed=()
for name in "${names[@]}"; do
  cat "$LOGS/$name.result"
  head -n 1 "$LOGS/$name.result" | grep -q ': passed in ' || failed+=("$name")
done
echo "sanitized runs: $((SECONDS - start)) s, $PARALLEL side by side"
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}"; exit 1; }
