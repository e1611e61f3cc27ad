# Toolchain for the WebAssembly build: every program compiled for wasm32-wasi
# with Debian's clang, lld, wasi-libc and libc++ for wasm32 (packages clang,
# lld, wasi-libc, libc++-14-dev-wasm32, libclang-rt-14-dev-wasm32):
#
#   cmake -S . -B build-wasm --toolchain cmake/wasm32-wasi.cmake && cmake --build build-wasm
#
# gives build-wasm/bin/NAME.wasm, a WASI module for each program. CMake 3.25
# knows no WASI platform: the modules are built as for a bare target.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
find_program(CMAKE_CXX_COMPILER NAMES clang++-14 clang++ REQUIRED)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
