# SPDX-License-Identifier: MIT
# `cmake --install --component web` puts the built page, file for file, under
# share/shape-intersect/web, with its copyright notice and changelog, and nothing else.
# Script mode:
#   cmake -DBUILD_DIR=<web build> -DPAGE_DIR=<built page> -DPREFIX=<scratch> -P InstalledPage.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component web --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install --component web failed")
endif()

file(GLOB page_files RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/*")
set(expected share/doc/shape-intersect-web/changelog.gz share/doc/shape-intersect-web/copyright)
foreach(file IN LISTS page_files)
  list(APPEND expected "share/shape-intersect/web/${file}")
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

foreach(file index.html main.js style.css icon.svg shape-intersect.wasm)
  if(NOT file IN_LIST page_files)
    message(FATAL_ERROR "the built page lacks ${file}")
  endif()
  file(SHA256 "${PAGE_DIR}/${file}" built)
  file(SHA256 "${PREFIX}/share/shape-intersect/web/${file}" copy)
  if(NOT built STREQUAL copy)
    message(FATAL_ERROR "the installed ${file} differs from the built one")
  endif()
endforeach()
message(STATUS "the page is installed under share/shape-intersect/web")
