#!/usr/bin/env bash
# Installs missing packages, builds, and runs Tillora with the given arguments.
source "$(dirname "$0")/.ci/env.sh"
tillora_build --target Tillora >&2
# OpenMP reads how its idle threads wait while the program loads. Its default lets them spin after
# every parallel loop, and on a busy machine those spinning threads take the CPU from the ones that
# still have work; a choice made by the caller is kept.
export OMP_WAIT_POLICY=${OMP_WAIT_POLICY:-passive}
exec "$BUILD_DIR/bin/Tillora" "$@"
