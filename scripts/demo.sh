#!/usr/bin/env bash
# Builds zarira, prepares a demo on the embedded SQLite back end in ./demo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${BUILD:-build}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target zarira

demo=$root/demo
mkdir -p "$demo/out"
if [ ! -f "$demo/demo.db" ]; then
  sqlite3 "$demo/demo.db" < scripts/demo.sql
fi
# The data link file, as the Windows data link dialog writes it: UTF-16LE with a BOM.
printf '[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=SQLite;Data Source=demo.db\r\n' |
  iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } > "$demo/ADOCONN.UDL"
if [ ! -f "$demo/HKLM.reg" ]; then
  cat > "$demo/HKLM.reg" <<REG
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]
"ConnectStr"="Data Source=localhost;Initial Catalog=TESTDB;Integrated Security=True"
"SolName"="demo"
"WorkPath"="$demo/out"
REG
fi
export ZARIRA_REGISTRY=$demo/HKLM.reg

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "zarira: no display here; the demo is prepared in $demo."
  echo "Start it on a machine with a display: cd $demo && ZARIRA_REGISTRY=$demo/HKLM.reg $root/$build/src/app/zarira"
  exit 0
fi
cd "$demo"
exec "$root/$build/src/app/zarira"
