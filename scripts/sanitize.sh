#!/usr/bin/env bash
# Builds the whole test suite a second time, with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test there. Any report fails the run,
# also one from a child process whose test expects it to fail.
# Usage: scripts/sanitize.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
reports=$PWD/$build/sanitizer-reports

# Each process that reports writes $reports/report.<pid>, so that a report from a
# child process whose test expects it to fail is not lost. Leak checking stays on.
export ASAN_OPTIONS=log_path=$reports/report:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1
export UBSAN_OPTIONS=log_path=$reports/report:print_stacktrace=1:halt_on_error=1

rm -rf "$reports"
mkdir -p "$reports"
# clang: its UndefinedBehaviorSanitizer writes to log_path too, where gcc's prints to
# standard error only, which a test that runs the program as a child may swallow.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZARIRA_SANITIZE=ON
cmake --build "$build" -j "$(nproc)"
status=0
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?

if compgen -G "$reports/report.*" >/dev/null; then
  for report in "$reports"/report.*; do
    echo "==== $report"
    cat "$report"
  done
  echo "sanitize: the sanitizers reported the faults above." >&2
  exit 1
fi
exit "$status"
