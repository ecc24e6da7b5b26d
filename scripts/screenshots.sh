#!/usr/bin/env bash
# Refreshes the pictures of the windows in docs/ from the offscreen screenshot test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target screenshot_tests
QT_QPA_PLATFORM=offscreen "$build/tests/screenshots/screenshot_tests"
mkdir -p docs
for window in TSTEP1F TSTEP2F TSTEP3F TMANDDF TCreateRegF TAboutF; do
  cp "$build/screenshots/$window.png" "docs/$window.png"
done
echo "docs/ holds the pictures of the six windows."
