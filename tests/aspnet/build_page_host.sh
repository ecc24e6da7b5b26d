#!/usr/bin/env bash
# Compiles the in-process ASP.NET host that check_page.sh runs for every case.
# Usage: build_page_host.sh <output page_host.exe> <C# source>...
# Exits 77 (the test is skipped) where Mono's C# compiler is not installed.
set -euo pipefail
output=$1
shift

if ! command -v mcs >/dev/null; then
  echo "SKIPPED: Mono's C# compiler (mcs) is not installed; scripts/install-deps.sh installs it"
  exit 77
fi
mcs -target:exe -r:System.Web.dll -r:System.Data.dll -out:"$output" "$@"
