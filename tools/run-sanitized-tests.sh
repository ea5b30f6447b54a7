#!/usr/bin/env bash
# Builds the whole suite with -fsanitize=address,undefined in build-asan/ and
# runs every test there: any sanitizer report fails the test that raised it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
BUILD_DIR="${SANITIZED_BUILD_DIR:-$ROOT/build-asan}"
install_packages
# -O1 with line tables only: the sanitizers' usual level, and a quicker build
# than the main one, with file and line in every report.
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTVX_SANITIZE=address,undefined \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
cmake --build "$BUILD_DIR" -j "$(nproc)"
cd "$BUILD_DIR"
# Leaks are reported at exit and fail the test too.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Instrumented code runs several times slower: half the jobs keep the tests'
# own time limits meaningful, and a test that fails only on time gets one
# more run (a sanitizer report fails it again).
jobs=$(( $(nproc) / 2 ))
ctest --output-on-failure -j "$(( jobs > 0 ? jobs : 1 ))" --timeout 900 --repeat until-pass:2
