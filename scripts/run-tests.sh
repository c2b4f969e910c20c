#!/usr/bin/env bash
# Builds SKEV and runs its test suite; exits with the test run's status.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh

jobs="$(nproc)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

status=0
ctest --test-dir build --output-on-failure -j"$jobs" || status=$?
exit "$status"
