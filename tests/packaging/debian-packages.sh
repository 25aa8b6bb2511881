#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of the build with cpack, as a packager would, into a scratch
# folder, and checks them: lintian finds no error and no warning in any of them, each one
# names the maintainer that the build was given (SHAPES_PACKAGE_CONTACT), and the program's
# AppStream metadata validates and points at its desktop entry as installed from the package.
#
# usage: debian-packages.sh <build dir> <version> <program built: 1 or 0>
set -euo pipefail

build=$1
version=$2
program_built=$3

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
echo "debian-packages: ${expected[*]} checked"
