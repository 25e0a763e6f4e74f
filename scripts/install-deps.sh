#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking Dayvane need, and only
# those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake make g++ pkg-config clang-format
  qt6-base-dev qt6-base-private-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  x11-apps xdotool
  weston qt6-wayland dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0
  locales
  fonts-dejavu-core fonts-liberation2
  desktop-file-utils appstream
  dpkg-dev file
)
# `install-deps.sh fuzz`: only what `make fuzz` needs, clang and libFuzzer's runtime.
if [ "${1:-}" = fuzz ]; then
  packages=(cmake make clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
