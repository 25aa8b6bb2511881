# SPDX-License-Identifier: MIT
# What `cmake --install` puts under the prefix, in two components (and the web page's, below):
#  - app:    the program, its desktop entry, icon, manual page and AppStream metadata
#            (present only when the window is built);
#  - kernel: the geometry kernel as a static library, its headers, a CMake package and a
#            pkg-config file, so that another project can find_package(ShapeIntersect) and link
#            ShapeIntersect::geometry, or ask pkg-config for shapeintersect-geometry.
# Each component also puts its copyright notice and changelog under share/doc/<its Debian
# package>, as the MIT licence asks the notice to go with every copy.
# A plain `cmake --install` installs both; `--component kernel` installs the kernel alone.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseNotes.cmake)

set(SHAPES_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(SHAPES_GENERATED_DIR "${PROJECT_BINARY_DIR}/packaging")

# The Debian packages, one per component (cmake/Packaging.cmake), and who answers for them.
set(SHAPES_APP_PACKAGE shape-intersect)
set(SHAPES_KERNEL_PACKAGE libshapeintersect-dev)
# The default names the project on a host under .invalid, a top-level domain that is reserved
# never to exist, so that it claims nobody's domain; whoever builds packages to hand out sets
# their own.
set(SHAPES_PACKAGE_CONTACT "Shape Intersect contributors <maintainers@shape-intersect.invalid>"
    CACHE STRING "Maintainer of the Debian packages, who signs their changelog: Name <address>")
set(SHAPES_SCREENSHOT_URL "https://shape-intersect.invalid/docs/screenshot.png"
    CACHE STRING "Web address where docs/screenshot.png is published, for the AppStream metadata")

# shapes_gzip(<target> <input> <output>): <output> is <input> compressed as Debian wants its
# documentation, at maximum compression and without a name or time stamp, so that unchanged
# text compresses to unchanged bytes; built with everything, by <target>.
function(shapes_gzip target input output)
  add_custom_command(OUTPUT "${output}"
                     COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip "${input}" "${output}"
                     DEPENDS "${input}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()

# The release history, from CHANGELOG.md: the Debian changelog, and the releases of the
# AppStream metadata.
shapes_write_release_notes(MARKDOWN "${PROJECT_SOURCE_DIR}/CHANGELOG.md"
                           VERSION ${PROJECT_VERSION} SOURCE_PACKAGE ${SHAPES_APP_PACKAGE}
                           CONTACT "${SHAPES_PACKAGE_CONTACT}"
                           DEBIAN_CHANGELOG "${SHAPES_GENERATED_DIR}/changelog"
                           APPSTREAM_RELEASES SHAPES_APPSTREAM_RELEASES)
shapes_gzip(shapes_changelog "${SHAPES_GENERATED_DIR}/changelog"
            "${SHAPES_GENERATED_DIR}/changelog.gz")

# The machine-readable Debian copyright file, its terms those of LICENSE: the text after the
# copyright line, indented by one blank, with " ." for an empty line.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" SHAPES_LICENCE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" SHAPES_LICENCE_COPYRIGHT "${SHAPES_LICENCE}")
set(SHAPES_LICENCE_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" SHAPES_LICENCE_TERMS "${SHAPES_LICENCE}")
string(STRIP "${SHAPES_LICENCE_TERMS}" SHAPES_LICENCE_TERMS)
string(REPLACE "\n" "\n " SHAPES_LICENCE_TERMS " ${SHAPES_LICENCE_TERMS}")
string(REPLACE "\n \n" "\n .\n" SHAPES_LICENCE_TERMS "${SHAPES_LICENCE_TERMS}")
configure_file("${SHAPES_PACKAGING_DIR}/copyright.in" "${SHAPES_GENERATED_DIR}/copyright" @ONLY)

# shapes_install_package_docs(<component> <package>): the copyright file and the changelog
# under share/doc/<package>.
function(shapes_install_package_docs component package)
  install(FILES "${SHAPES_GENERATED_DIR}/copyright" "${SHAPES_GENERATED_DIR}/changelog.gz"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()

# The program. Its desktop entry, icon, manual page and AppStream metadata go with it: without
# the program they would describe something that is not there.
if(TARGET shape-intersect)
  install(TARGETS shape-intersect RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
  install(FILES "${SHAPES_PACKAGING_DIR}/shape-intersect.desktop"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
  install(DIRECTORY "${SHAPES_PACKAGING_DIR}/icons/hicolor"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT app)

  shapes_gzip(shapes_manual_page "${SHAPES_PACKAGING_DIR}/shape-intersect.1"
              "${SHAPES_GENERATED_DIR}/shape-intersect.1.gz")
  install(FILES "${SHAPES_GENERATED_DIR}/shape-intersect.1.gz"
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)

  # The AppStream id names the project under the same reserved .invalid host as the contact:
  # it has no domain of its own to name.
  set(SHAPES_APPSTREAM_ID invalid.shape_intersect.ShapeIntersect)
  configure_file("${SHAPES_PACKAGING_DIR}/${SHAPES_APPSTREAM_ID}.metainfo.xml.in"
                 "${SHAPES_GENERATED_DIR}/${SHAPES_APPSTREAM_ID}.metainfo.xml" @ONLY)
  install(FILES "${SHAPES_GENERATED_DIR}/${SHAPES_APPSTREAM_ID}.metainfo.xml"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)

  shapes_install_package_docs(app ${SHAPES_APP_PACKAGE})
endif()

# The kernel. Installed as libshapeintersect-geometry.a: a bare libgeometry.a in a shared
# library directory could collide with another package's.
set_target_properties(geometry PROPERTIES OUTPUT_NAME shapeintersect-geometry)
set(SHAPES_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ShapeIntersect)
install(TARGETS geometry EXPORT ShapeIntersectTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT kernel)
shapes_install_package_docs(kernel ${SHAPES_KERNEL_PACKAGE})

# The public headers are the umbrella geometry/Geometry.h and the headers it includes, read
# from the umbrella itself so that a header added to it is installed too. They keep their
# folder under include/shapeintersect, the INSTALL_INTERFACE include directory of the
# geometry target, so that an installed include reads as it does in this tree.
set(SHAPES_KERNEL_UMBRELLA "${PROJECT_SOURCE_DIR}/geometry/Geometry.h")
file(STRINGS "${SHAPES_KERNEL_UMBRELLA}" SHAPES_UMBRELLA_INCLUDES
     REGEX "^#include \"geometry/[^\"]+\"")
set(SHAPES_KERNEL_HEADERS "${SHAPES_KERNEL_UMBRELLA}")
foreach(line IN LISTS SHAPES_UMBRELLA_INCLUDES)
  string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
  list(APPEND SHAPES_KERNEL_HEADERS "${PROJECT_SOURCE_DIR}/${header}")
endforeach()
install(FILES ${SHAPES_KERNEL_HEADERS} DESTINATION include/shapeintersect/geometry
        COMPONENT kernel)

install(EXPORT ShapeIntersectTargets NAMESPACE ShapeIntersect::
        DESTINATION ${SHAPES_CONFIG_DIR} COMPONENT kernel)
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/ShapeIntersectConfig.cmake.in"
                              "${PROJECT_BINARY_DIR}/ShapeIntersectConfig.cmake"
                              INSTALL_DESTINATION ${SHAPES_CONFIG_DIR})
# Within one major version the kernel's functions keep their names and contracts.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/ShapeIntersectConfigVersion.cmake"
                                 COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/ShapeIntersectConfig.cmake"
              "${PROJECT_BINARY_DIR}/ShapeIntersectConfigVersion.cmake"
        DESTINATION ${SHAPES_CONFIG_DIR} COMPONENT kernel)

# The web page, in a build for wasm32 (the web preset): its folder of static files under
# share/shape-intersect/web as component web, for any web server to host as it is.
#   cmake --install build/web --component web --prefix <prefix>
if(TARGET web_page)
  install(DIRECTORY "${SHAPES_WEB_PAGE_DIR}/"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/shape-intersect/web COMPONENT web)
  shapes_install_package_docs(web shape-intersect-web)
endif()
# The pkg-config file, for builds without CMake. It names the prefix relative to its own
# folder, so it holds for the scratch prefix of a test, ~/.local and the package's /usr alike.
# It goes in the multiarch folder where there is one (Debian's lib/x86_64-linux-gnu): the
# library is built for one architecture, and pkg-config of a cross build looks only there.
set(SHAPES_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT CMAKE_INSTALL_LIBDIR MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
  set(SHAPES_PC_DIR ${CMAKE_INSTALL_LIBDIR}/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig)
endif()
file(RELATIVE_PATH SHAPES_PC_TO_PREFIX "/${SHAPES_PC_DIR}" "/")
string(REGEX REPLACE "/$" "" SHAPES_PC_TO_PREFIX "${SHAPES_PC_TO_PREFIX}")
configure_file("${SHAPES_PACKAGING_DIR}/shapeintersect-geometry.pc.in"
               "${SHAPES_GENERATED_DIR}/shapeintersect-geometry.pc" @ONLY)
install(FILES "${SHAPES_GENERATED_DIR}/shapeintersect-geometry.pc"
        DESTINATION ${SHAPES_PC_DIR} COMPONENT kernel)
