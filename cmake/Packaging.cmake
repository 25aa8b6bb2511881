# SPDX-License-Identifier: MIT
# Debian packages built by `cpack` (run in the build directory), one per install component:
#  - shape-intersect:        the program with its desktop entry, icon, manual page and
#                            AppStream metadata (component app);
#  - libshapeintersect-dev:  the geometry kernel's static library, headers and CMake package
#                            (component kernel).
# A build without the window has the kernel component alone, which CPack packs as one
# package; it then carries the kernel package's name.
# The program's dependencies are read from the libraries it links, by dpkg-shlibdeps, so they
# name the Qt 6 runtime packages of the distribution the package is built on; a Japanese font
# is added to them.
# The package names, the maintainer (SHAPES_PACKAGE_CONTACT) and each package's copyright
# file and changelog come from cmake/Install.cmake, which installs the latter two.
# Descriptions: the first line is the package's summary, the rest its long description.
set(SHAPES_APP_DESCRIPTION "interactive intersection test of two polygons
A small desktop tool with a Japanese interface. The user enters two polygons
vertex by vertex with the mouse, then moves, stretches and turns them; after
every change the window title tells whether the two intersect. Outlines that
touch and a polygon lying inside the other count as intersecting.")

set(SHAPES_KERNEL_DESCRIPTION "geometry kernel of shape-intersect (static library and headers)
Points, polygon records and their upkeep, vertex entry, a closed
point-in-polygon test and a closed polygon intersection test, in 32-bit
floating point with results defined to the bit. Use it from CMake with
find_package(ShapeIntersect) and the target ShapeIntersect::geometry, or
through pkg-config as shapeintersect-geometry. The library is
position-independent, so it also links into shared libraries.")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "Shape Intersect contributors")
set(CPACK_PACKAGE_CONTACT "${SHAPES_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_APP_PACKAGE_NAME ${SHAPES_APP_PACKAGE})
# The captions, the help label and the titles are Japanese: without a font that covers them
# the window shows empty boxes. dpkg-shlibdeps adds the libraries to this.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_APP_PACKAGE_SECTION math)
set(CPACK_COMPONENT_APP_DESCRIPTION "${SHAPES_APP_DESCRIPTION}")
set(CPACK_DEBIAN_KERNEL_PACKAGE_NAME ${SHAPES_KERNEL_PACKAGE})
set(CPACK_DEBIAN_KERNEL_PACKAGE_SECTION libdevel)
# Both packages come from one source, whose name the changelog carries.
set(CPACK_DEBIAN_KERNEL_PACKAGE_SOURCE ${SHAPES_APP_PACKAGE})
set(CPACK_COMPONENT_KERNEL_DESCRIPTION "${SHAPES_KERNEL_DESCRIPTION}")

if(TARGET shape-intersect)
  set(CPACK_PACKAGE_NAME ${SHAPES_APP_PACKAGE})
else()
  set(CPACK_PACKAGE_NAME ${SHAPES_KERNEL_PACKAGE})
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${SHAPES_KERNEL_DESCRIPTION}")
  set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_PACKAGE_SOURCE ${SHAPES_APP_PACKAGE})
endif()

include(CPack)
