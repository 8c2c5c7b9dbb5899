#!/usr/bin/env bash
# Installs missing packages, builds, and runs Tillora with the given arguments.
source "$(dirname "$0")/.ci/env.sh"
tillora_build --target Tillora >&2
exec "$BUILD_DIR/bin/Tillora" "$@"
