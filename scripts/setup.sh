#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing, then configures
# a build folder. Sourced by ./play and ./run-tests.
set -euo pipefail

PLUCK_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libcairo2-dev fonts-dejavu-core
  libgtest-dev libbenchmark-dev zlib1g-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-apps
)

pluck_install_missing() {
  local missing=()
  for p in "${PLUCK_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# pluck_configure DIR [cmake args...]
pluck_configure() {
  local dir=$1; shift
  cmake -S "$PLUCK_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

PLUCK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PLUCK_JOBS=$(nproc 2>/dev/null || echo 4)
