#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of the build with cpack, as a packager would, into a scratch
# folder, and checks them: lintian finds no error and no warning in any of them, each one
# names the maintainer that the build was given (SHAPES_PACKAGE_CONTACT), and the program's
# AppStream metadata validates and points at its desktop entry as installed from the package.
# Given the window tests, it also checks that the window's texts can be read on a machine
# with no fonts but the ones the program's package brings: the Japanese font it depends on
# and DejaVu, the font that fontconfig itself depends on (libqt6gui6 needs libfontconfig1,
# which needs fontconfig-config, which needs fonts-dejavu-core or another of its list).
#
# usage: debian-packages.sh <build dir> <version> <program built: 1 or 0> [window tests]
set -euo pipefail

build=$1
version=$2
program_built=$3
window_tests=${4:-}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/debian-packages.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "debian-packages: $*" >&2
  exit 1
}

maintainer=$(sed -n 's/^SHAPES_PACKAGE_CONTACT:STRING=//p' "$build/CMakeCache.txt")
[ -n "$maintainer" ] || fail "the build's cache sets no SHAPES_PACKAGE_CONTACT"
for tool in cpack lintian appstreamcli dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
done

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }

arch=$(dpkg --print-architecture)
expected=("libshapeintersect-dev_${version}_$arch.deb")
[ "$program_built" != 1 ] || expected=("shape-intersect_${version}_$arch.deb" "${expected[@]}")
actual=$(cd "$scratch" && ls -- *.deb | sort)
[ "$actual" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
  fail "cpack made '$actual', expected '${expected[*]}'"

for deb in "${expected[@]}"; do
  [ "$(dpkg-deb --field "$scratch/$deb" Maintainer)" = "$maintainer" ] ||
    fail "$deb: Maintainer is '$(dpkg-deb --field "$scratch/$deb" Maintainer)', not '$maintainer'"
done

# Every tag of severity warning or above fails; lintian says which and why.
(cd "$scratch" && lintian --fail-on error,warning --info "${expected[@]}") ||
  fail "lintian reports errors or warnings"

if [ "$program_built" = 1 ]; then
  dpkg-deb --extract "$scratch/${expected[0]}" "$scratch/root"
  metainfo=("$scratch"/root/usr/share/metainfo/*.metainfo.xml)
  [ -f "${metainfo[0]}" ] || fail "the program's package holds no AppStream metadata"
  appstreamcli validate --no-net "${metainfo[@]}" || fail "the AppStream metadata does not validate"
  # The tree as a whole: the metadata's launchable names a desktop entry that is there.
  appstreamcli validate-tree --no-net "$scratch/root/usr" >"$scratch/tree.log" 2>&1 ||
    { cat "$scratch/tree.log" >&2; fail "the package's AppStream tree does not validate"; }
fi
# first_font <Depends field>: the package that apt installs for the first dependency that
# names a font package: its first alternative.
first_font() {
  tr ',' '\n' <<<"$1" | grep -m 1 -E '(^|[ |])fonts-' | sed 's/|.*//; s/(.*//; s/ //g'
}

# font_config <folder> <package...>: a fontconfig configuration in <folder> that finds the
# font files of the packages named and no others, with Debian's usual rules of which font
# serves which language.
font_config() {
  local folder=$1
  shift
  mkdir -p "$folder/fonts" "$folder/cache"
  local package file
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      fail "$package is not installed; scripts/setup.sh installs it"
    while read -r file; do
      ln -sf "$file" "$folder/fonts/"
    done < <(dpkg -L "$package" | grep -E '\.(ttf|otf|ttc|pfb)$')
  done
  cat >"$folder/fonts.conf" <<EOF_CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$folder/fonts</dir>
  <cachedir>$folder/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF_CONF
  # Nothing but the files linked in: no user's or system font folder slips through.
  local listed
  listed=$(FONTCONFIG_FILE=$folder/fonts.conf fc-list --format '%{file}\n' | sort -u)
  [ -n "$listed" ] || fail "fontconfig finds no font in $folder"
  if grep -v "^$folder/fonts/" <<<"$listed"; then
    fail "fontconfig limited to $* still finds the fonts above"
  fi
}

# window_texts <folder>: runs the window tests' check of the window's texts with the fonts
# of <folder>; its output goes to <folder>/texts.log.
window_texts() {
  FONTCONFIG_FILE=$1/fonts.conf QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch/runtime \
    "$window_tests" --gtest_filter='WindowTexts.*' >"$1/texts.log" 2>&1
}

if [ "$program_built" = 1 ] && [ -n "$window_tests" ]; then
  command -v fc-list >/dev/null || fail "fc-list is missing; scripts/setup.sh test installs it"
  mkdir -m 700 "$scratch/runtime"
  japanese=$(first_font "$(dpkg-deb --field "$scratch/${expected[0]}" Depends)")
  [ -n "$japanese" ] || fail "the program's package depends on no font"
  dejavu=$(first_font "$(dpkg-query -W -f='${Depends}' fontconfig-config)")
  font_config "$scratch/package-fonts" "$japanese" "$dejavu"
  window_texts "$scratch/package-fonts" ||
    { cat "$scratch/package-fonts/texts.log" >&2; fail "with $japanese and $dejavu alone, texts of the window have no glyphs"; }
  # The same check with DejaVu alone must find the captions missing, or it could not tell.
  font_config "$scratch/dejavu-alone" "$dejavu"
  if window_texts "$scratch/dejavu-alone"; then
    fail "with $dejavu alone the window's texts pass the glyph check, which then proves nothing"
  fi
  grep -q 'have no glyph' "$scratch/dejavu-alone/texts.log" ||
    { cat "$scratch/dejavu-alone/texts.log" >&2; fail "with $dejavu alone the check failed for another reason"; }
  echo "debian-packages: the window's texts have glyphs with $japanese and $dejavu alone, and lack them with $dejavu alone"
fi
echo "debian-packages: ${expected[*]} checked"
