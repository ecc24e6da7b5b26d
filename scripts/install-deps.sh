#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running zarira need.
# Safe to run again: it does nothing when everything is installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc
  unixodbc-dev tdsodbc odbcinst
  sqlite3
  fonts-wqy-microhei fonts-liberation2
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm   # sanitizer suite and libFuzzer targets; llvm-symbolizer for their reports
  mono-mcs mono-runtime libmono-system-web4.0-cil libmono-system-data4.0-cil libmono-i18n-cjk4.0-cil
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# SQL Server is reached through the FreeTDS ODBC driver, registered under that name.
if ! odbcinst -q -d -n FreeTDS >/dev/null 2>&1; then
  odbcinst -i -d -f /usr/share/tdsodbc/odbcinst.ini >/dev/null
fi
