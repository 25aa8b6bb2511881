# What `cmake --install` puts under the prefix, in two components:
#  - app:    the program, its desktop entry and its icon (present only when the window is built);
#  - kernel: the geometry kernel as a static library, its headers and a CMake package, so that
#            another project can find_package(ShapeIntersect) and link ShapeIntersect::geometry.
# A plain `cmake --install` installs both; `--component kernel` installs the kernel alone.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(SHAPES_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")

# The program. Its desktop entry and icon go with it: without the program they would offer
# a launcher for something that is not there.
if(TARGET shape-intersect)
  install(TARGETS shape-intersect RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
  install(FILES "${SHAPES_PACKAGING_DIR}/shape-intersect.desktop"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
  install(DIRECTORY "${SHAPES_PACKAGING_DIR}/icons/hicolor"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT app)
endif()

# The kernel. Installed as libshapeintersect-geometry.a: a bare libgeometry.a in a shared
# library directory could collide with another package's.
set_target_properties(geometry PROPERTIES OUTPUT_NAME shapeintersect-geometry)
set(SHAPES_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ShapeIntersect)
install(TARGETS geometry EXPORT ShapeIntersectTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT kernel)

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
