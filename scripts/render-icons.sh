#!/usr/bin/env bash
# Renders the application icon assets/desktop/tombolix.svg into the hicolor theme folders beside it:
# icons/hicolor/<N>x<N>/apps/tombolix.png and a copy as icons/hicolor/scalable/apps/tombolix.svg.
# Run it by hand after changing the SVG and commit the results; the build does not render icons.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/install-deps.sh" icons

desktop="$here/../assets/desktop"
svg="$desktop/tombolix.svg"
theme="$desktop/icons/hicolor"

for n in 16 32 48 64 128 256; do
  mkdir -p "$theme/${n}x${n}/apps"
  rsvg-convert --width "$n" --height "$n" --format png --output "$theme/${n}x${n}/apps/tombolix.png" "$svg"
done
mkdir -p "$theme/scalable/apps"
cp "$svg" "$theme/scalable/apps/tombolix.svg"
echo "Rendered $svg into $theme"
