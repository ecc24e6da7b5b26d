#!/usr/bin/env bash
# Generates one golden case with our generator into a scratch ASP.NET application
# and requests its page through the pipeline in process, with page_host.exe.
# Usage: check_page.sh <generate_case> <page_host.exe> <web.config> <case folder> compiles|compile-error
#   compiles       the page must compile and then fail in MOVE_DAT for want of a
#                  database server (no SQL Server here)
#   compile-error  the page must fail to compile
# Exits 77 (the test is skipped) where Mono is not installed.
set -euo pipefail
generate_case=$1
page_host=$2
web_config=$3
case_folder=$4
expected=$5

# Pages are compiled at run time by Mono's own mcs.
for tool in mono mcs; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: Mono ($tool) is not installed; scripts/install-deps.sh installs it"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zarira-aspnet.XXXXXX")
trap 'rm -rf "$work"' EXIT
app=$work/app
mkdir -p "$app/bin" "$work/tmp"

page=$("$generate_case" "$case_folder" "$app")
cp "$page_host" "$app/bin/"
cp "$web_config" "$app/web.config"

# Mono compiles the page under the temporary folder: keep that inside ours.
outcome=0
TMPDIR=$work/tmp mono "$app/bin/page_host.exe" "$app" "$page" || outcome=$?

# page_host.exe exits 0 for the SqlException of MOVE_DAT and 1 for a compilation error.
case $expected:$outcome in
  compiles:0 | compile-error:1) exit 0 ;;
  compiles:*) echo "FAILED: $page does not compile and run up to MOVE_DAT" ;;
  compile-error:*) echo "FAILED: $page was expected to give a compilation error" ;;
  *) echo "usage: the last argument is compiles or compile-error" ;;
esac
exit 1
