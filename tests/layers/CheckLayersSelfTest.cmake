# SPDX-License-Identifier: MIT
# The layer check must fail on each kind of upward reach: builds a small tree for each case
# in a scratch folder and runs CheckLayers.cmake on it. Script mode:
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<scratch> -P CheckLayersSelfTest.cmake
cmake_minimum_required(VERSION 3.25)

# A tree that keeps every rule: each layer includes the one below it, the Qt layer Qt.
function(write_clean_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/geometry/Shape.h" "#pragma once\n#include <vector>\n")
  file(WRITE "${root}/toolkit/Gdi.h" "#pragma once\n")
  file(WRITE "${root}/editor/Form1.h" "#pragma once\n#include \"geometry/Shape.h\"\n#include \"toolkit/Gdi.h\"\n")
  file(WRITE "${root}/raster/PixelRaster.h" "#pragma once\n")
  file(WRITE "${root}/qt/MainWindow.h" "#pragma once\n#include <QWidget>\n#include \"editor/Form1.h\"\n")
  file(WRITE "${root}/web/PageToolkit.h" "#pragma once\n#include \"editor/Form1.h\"\n#include \"raster/PixelRaster.h\"\n")
  file(WRITE "${root}/app/main.cpp" "#include <QApplication>\n#include \"qt/MainWindow.h\"\n")
  file(WRITE "${root}/tests/editor/Form1Test.cpp" "#include \"editor/Form1.h\"\n")
  file(WRITE "${root}/links.txt"
       "geometry: \ntoolkit: \neditor: geometry;toolkit\nraster: \nqt: editor;raster;Qt6::Widgets\nweb: editor;raster\nshape-intersect: qt\n")
endfunction()

function(run_check root expect_failure what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DLINKS_FILE=${root}/links.txt
                          -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expect_failure AND result EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree where ${what}:\n${output}")
  elseif(NOT expect_failure AND NOT result EQUAL 0)
    message(FATAL_ERROR "the layer check failed a clean tree:\n${output}")
  endif()
endfunction()

set(root "${WORK_DIR}/tree")
write_clean_tree("${root}")
run_check("${root}" FALSE "")

# Each row: the file to append to, its text (a comma stands for a semicolon), and what it
# does wrong.
set(cases
  "geometry/Shape.h|#include \"editor/Form1.h\"|the kernel includes the editor"
  "toolkit/Gdi.h|#include \"raster/PixelRaster.h\"|the toolkit interface includes the rasteriser"
  "raster/PixelRaster.h|#include \"qt/MainWindow.h\"|the rasteriser includes the Qt layer"
  "editor/Form1.h|#include \"Shape.h\"|an include names no folder"
  "editor/Form1.h|#include <QImage>|the editor includes a Qt header"
  "geometry/Shape.h|#include \"tests/editor/Form1Test.cpp\"|the kernel includes a test"
  "tests/editor/Form1Test.cpp|#include \"qt/MainWindow.h\"|an editor test includes the Qt layer"
  "links.txt|geometry: toolkit|the kernel links the toolkit interface"
  "links.txt|editor: geometry,qt|the editor links the Qt layer"
  "links.txt|raster: Qt6::Gui|the rasteriser links Qt"
  "web/PageToolkit.h|#include \"qt/MainWindow.h\"|the web layer includes the Qt layer beside it"
  "qt/MainWindow.h|#include \"web/PageToolkit.h\"|the Qt layer includes the web layer beside it"
  "web/PageToolkit.h|#include <QImage>|the web layer includes a Qt header"
  "links.txt|web: editor,qt|the web layer links the Qt layer"
  "links.txt|web: Qt6::Gui|the web layer links Qt"
)
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 file)
  list(GET fields 1 text)
  list(GET fields 2 what)
  string(REPLACE "," ";" text "${text}")
  write_clean_tree("${root}")
  file(APPEND "${root}/${file}" "${text}\n")
  run_check("${root}" TRUE "${what}")
endforeach()
message(STATUS "layer check: caught every planted upward reach")
