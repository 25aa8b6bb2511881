# SPDX-License-Identifier: MIT
# Cross-compiling to WebAssembly (wasm32-wasi) with Debian's clang 19, for the web page.
# The C++ library and the C library come from Debian's wasm32 packages (libc++-19-dev-wasm32,
# libc++abi-19-dev-wasm32, libclang-rt-19-dev-wasm32, wasi-libc), which clang finds under /usr
# by the target's name; nothing is fetched.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The wasm32 C++ runtime is built without exceptions; nothing in the layers throws.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# A test program cannot run on the build machine; compiling a static library proves the
# compiler works.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
