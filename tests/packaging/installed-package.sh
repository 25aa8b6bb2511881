#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and uses it as a user and another project would:
# builds the example against the installed kernel package alone and checks what it prints,
# builds it again with plain compiler calls through the kernel's pkg-config file, links the
# kernel into a shared library that a program loads, and, when the program is part of the
# build, checks its launcher and icons.
#
# usage: installed-package.sh <build dir> <examples dir> <program built: 1 or 0> <C++ compiler>
# CXXFLAGS and LDFLAGS from the environment reach the example's first configure, so it is
# built with the flags the kernel was built with (a sanitizer build links only that way).
set -euo pipefail

build=$1
examples=$2
program_built=$3
compiler=$4

scratch=$(mktemp -d "${TMPDIR:-/tmp}/installed-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() {
  echo "installed-package: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }

# The kernel package, found through CMAKE_PREFIX_PATH and nowhere else.
cmake -S "$examples" -B "$scratch/example" -G Ninja \
  -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
  >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; fail "configuring the example failed"; }
found=$(sed -n 's/^ShapeIntersect_DIR:PATH=//p' "$scratch/example/CMakeCache.txt")
case "$found" in
  "$prefix"/*) ;;
  *) fail "the example found ShapeIntersect at '$found', not in the installed prefix" ;;
esac
cmake --build "$scratch/example" >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log" >&2; fail "building the example failed"; }

expected="square: 4 vertices, triangle: 3 vertices
overlapping: intersect
triangle moved 150 px right: do not intersect"
actual=$("$scratch/example/intersect-two-polygons")
if [ "$actual" != "$expected" ]; then
  printf 'expected:\n%s\nactual:\n%s\n' "$expected" "$actual" >&2
  fail "the example printed the wrong verdicts"
fi

# The same example with plain compiler calls, the flags from the installed pkg-config file
# and nothing else: no include path or standard of the caller's own.
command -v pkg-config >/dev/null || fail "pkg-config is missing; scripts/setup.sh installs it"
pc_files=$(find "$prefix" -name shapeintersect-geometry.pc)
[ "$(wc -l <<<"$pc_files")" = 1 ] && [ -n "$pc_files" ] ||
  fail "expected one installed shapeintersect-geometry.pc, found: '$pc_files'"
export PKG_CONFIG_LIBDIR=${pc_files%/*}
pc_flags=$(pkg-config --cflags --libs shapeintersect-geometry) ||
  fail "pkg-config does not find shapeintersect-geometry in the installed prefix"
pc_version=$(pkg-config --modversion shapeintersect-geometry)
[ "$pc_version" = "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
  fail "the pkg-config file gives version $pc_version, not the build's"
# shellcheck disable=SC2086 # the flags are words
"$compiler" ${CXXFLAGS:-} "$examples/IntersectTwoPolygons.cpp" $pc_flags ${LDFLAGS:-} \
  -o "$scratch/pkg-config-example" || fail "building the example through pkg-config failed"
actual=$("$scratch/pkg-config-example")
[ "$actual" = "$expected" ] || fail "the example built through pkg-config printed: $actual"

# A shared library with the kernel linked in, as a plugin or a language binding would hold
# it, loaded by a program that knows nothing of the kernel.
mkdir "$scratch/plugin"
cat >"$scratch/plugin/CMakeLists.txt" <<'EOF_CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Plugin LANGUAGES CXX)
find_package(ShapeIntersect 2.0 REQUIRED)
add_library(plug SHARED plug.cpp)
target_link_libraries(plug PRIVATE ShapeIntersect::geometry)
add_executable(host host.cpp)
target_link_libraries(host PRIVATE plug)
EOF_CMAKE
cat >"$scratch/plugin/plug.cpp" <<'EOF_PLUG'
#include "geometry/Geometry.h"

// Whether the triangle (0, 0), (40, 0), (20, 30), moved right by `dx`, meets the square
// with corners (30, 0) and (60, 30).
extern "C" int TriangleMeetsSquare(float dx) {
    shapes::Shape triangle;
    triangle.Vertices = {{0, 0}, {40, 0}, {20, 30}};
    triangle.VertexCount = 3;
    triangle.Position = {dx, 0};
    shapes::UpdateBounds(triangle);
    shapes::Shape square;
    square.Vertices = {{30, 0}, {60, 0}, {60, 30}, {30, 30}};
    square.VertexCount = 4;
    shapes::UpdateBounds(square);
    return shapes::ShapesIntersect(triangle, square) ? 1 : 0;
}
EOF_PLUG
cat >"$scratch/plugin/host.cpp" <<'EOF_HOST'
#include <cstdio>

extern "C" int TriangleMeetsSquare(float dx);

int main() {
    std::printf("%d %d\n", TriangleMeetsSquare(0), TriangleMeetsSquare(-20));
    return 0;
}
EOF_HOST
cmake -S "$scratch/plugin" -B "$scratch/plugin/build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
  >"$scratch/plugin.log" 2>&1 && cmake --build "$scratch/plugin/build" >>"$scratch/plugin.log" 2>&1 ||
  { cat "$scratch/plugin.log" >&2; fail "linking the kernel into a shared library failed"; }
[ -f "$scratch/plugin/build/libplug.so" ] || fail "no shared library libplug.so was made"
actual=$("$scratch/plugin/build/host")
[ "$actual" = "1 0" ] || fail "the program loading the shared library printed '$actual', not '1 0'"

# The kernel's names are its own: a program with a Shape and a PointF of its own builds
# against the installed headers.
cat >"$scratch/own-names.cpp" <<'EOF'
#include "geometry/Geometry.h"

struct PointF {
    int x = 0;
};
struct Shape {
    PointF corner;
};

int main() {
    Shape own;
    shapes::Shape kernel;
    return own.corner.x + kernel.VertexCount + (shapes::ShapesIntersect(kernel, kernel) ? 1 : 0);
}
EOF
"$compiler" -std=c++20 -fsyntax-only -I"$prefix/include/shapeintersect" "$scratch/own-names.cpp" ||
  fail "the installed headers clash with a program's own Shape and PointF"

if [ "$program_built" != 1 ]; then
  echo "installed-package: kernel checked; the program is not part of this build"
  exit 0
fi

[ -x "$prefix/bin/shape-intersect" ] || fail "bin/shape-intersect is not installed"
entry=$prefix/share/applications/shape-intersect.desktop
[ -f "$entry" ] || fail "the desktop entry is not installed"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=shape-intersect' "$entry" || fail "the desktop entry does not start bin/shape-intersect"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon '$icon'"
for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a ${size}x${size} PNG"
done
echo "installed-package: kernel, program, desktop entry and icons checked"
