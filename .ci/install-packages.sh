#!/usr/bin/env bash
# Installs the Debian packages of .ci/apt-packages.txt that are missing; does nothing when all are present.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mapfile -t PKGS < <(grep -Ev '^\s*(#|$)' "$here/apt-packages.txt")
have=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${PKGS[@]}" 2>/dev/null \
       | awk '$2=="ii"{print $1}' || true)
missing=$(comm -23 <(printf '%s\n' "${PKGS[@]}" | sort -u) <(sort -u <<<"$have"))
if [ -n "$missing" ]; then
  echo "Installing missing packages: $(echo $missing)"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi
