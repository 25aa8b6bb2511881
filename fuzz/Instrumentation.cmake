# SPDX-License-Identifier: MIT
# Included by the root CMakeLists.txt, before any target, when SHAPES_BUILD_FUZZERS is on:
# every target gets libFuzzer's coverage hooks, so the fuzzers see into the libraries they
# drive, and AddressSanitizer and UndefinedBehaviorSanitizer, so that any finding stops
# the run. libFuzzer comes with clang only.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "SHAPES_BUILD_FUZZERS needs clang++ (libFuzzer); "
                      "configure with the fuzz preset: cmake --preset fuzz")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
