#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache mold
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-multimedia-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  desktop-file-utils appstream groff-base libxml2-utils
)
# `install-deps.sh fuzz` (make fuzz): only what the libFuzzer build needs, clang and its libFuzzer runtime.
if [ "${1:-}" = fuzz ]; then
  packages=(build-essential cmake clang libclang-rt-14-dev)
fi
# `install-deps.sh icons` (scripts/render-icons.sh): only rsvg-convert, which renders the icon's PNGs.
if [ "${1:-}" = icons ]; then
  packages=(librsvg2-bin)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
