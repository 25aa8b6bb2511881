# SPDX-License-Identifier: MIT
# shapes_target_options(<target>): the compile settings every target of the project shares.
function(shapes_target_options target)
  # One include root for the whole tree: every include names its folder, and so its layer.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(SHAPES_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # The kernel's results are defined to the bit: every product and sum is rounded
  # exactly where the code says. A fused multiply-add would skip one of those
  # roundings, so contraction stays off everywhere, and so does -ffast-math.
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()
