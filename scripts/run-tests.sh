#!/usr/bin/env bash
# Builds SKEV and runs its test suite, then builds and runs it again with the sanitizers;
# exits with the test runs' status.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh

jobs="$(nproc)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

status=0
ctest --test-dir build --output-on-failure -j"$jobs" || status=$?

# The same tests once more, built with the address and undefined-behaviour sanitizers and
# with the debug checks left in (no NDEBUG: a control name a form does not declare stops the
# program): a memory error, a leak, undefined behaviour or a failed check ends the test
# program with an error.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKEV_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g"
cmake --build build-sanitize -j"$jobs"
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" || status=$?
exit "$status"
