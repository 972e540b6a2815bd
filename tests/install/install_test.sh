#!/bin/sh
# Installs the build into a scratch root as the package does and starts both programs from there: the
# program folder must be the user's data folder and the shipped files must be found in share/tombolix.
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
bin="$scratch/root/usr/bin"
shipped="$scratch/root/usr/share/tombolix"
home="$scratch/home"
mkdir -p "$home"
fail() { echo "install test: $*" >&2; exit 1; }

"$bin/tombolix-cli" --version | grep -q '^tombolix-cli [0-9]' || fail "tombolix-cli --version"
QT_QPA_PLATFORM=offscreen "$bin/tombolix" --version | grep -q '[0-9]' || fail "tombolix --version"

# The manual pages, compressed as the manual reader expects them, each one a page that reads back.
for page in tombolix tombolix-cli; do
  man="$scratch/root/usr/share/man/man1/$page.1.gz"
  [ -f "$man" ] || fail "no manual page $page.1.gz"
  gzip -dc "$man" | grep -q '^\.TH ' || fail "$page.1.gz is no manual page"
done

# The documentation folder: the copyright file and the changelog of this version.
doc="$scratch/root/usr/share/doc/tombolix"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "no copyright file"
version=$("$bin/tombolix-cli" --version | sed 's/^tombolix-cli //')
gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^tombolix ($version) " || fail "no changelog of $version"

folders=$(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$bin/tombolix-cli" folders)
echo "$folders"
echo "$folders" | grep -qx "program folder: $home/.local/share/Tombolix" || fail "program folder"
echo "$folders" | grep -qx "land/Tombolix.txt: $shipped/land/Tombolix.txt" || fail "shipped base file"
echo "$folders" | grep -qx "yippee.wav: $shipped/yippee.wav" || fail "shipped sound"
echo "$folders" | grep -qx "Script/DE_Duzuz_de_Tombolix.vks: $shipped/Script/DE_Duzuz_de_Tombolix.vks" ||
  fail "shipped click-script example"
# Every shipped language file is named, and --language takes the shipped message file as the window does.
for file in "$shipped"/land/*; do
  echo "$folders" | grep -qxF "land/${file##*/}: $file" || fail "folders does not name $file"
done
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$bin/tombolix-cli" demo >/dev/null || fail "demo"
title=$(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$bin/tombolix-cli" stats frequency --language en |
  head -n 1) || fail "--language en"
english=$(sed -n 7p "$shipped/land/meldungen.txt.en" | tr -d '\r')
case "$title" in "$english "*) ;; *) fail "--language en: \"$title\" is not \"$english\"" ;; esac
XDG_DATA_HOME="$scratch/data" HOME="$home" "$bin/tombolix-cli" folders |
  grep -qx "program folder: $scratch/data/Tombolix" || fail "XDG_DATA_HOME"

# The window for a moment: still running after three seconds (then stopped), its data folder made.
rm -rf "$home/.local/share/Tombolix"
status=0
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=offscreen timeout 3 "$bin/tombolix" || status=$?
[ "$status" -eq 124 ] || fail "the window ended with $status instead of running"
[ -d "$home/.local/share/Tombolix" ] || fail "no data folder"
echo "install test: passed"
