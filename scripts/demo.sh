#!/usr/bin/env bash
# Builds zarira and runs its main job on the embedded SQLite back end: a small shop
# database in ./demo gets the data dictionary, its tables are described with
# Chinese captions, and the wizard starts there. Without a display the same road
# runs headlessly and prints the two files written.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${BUILD:-build}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target zarira zarira-gen
gen=$root/$build/src/cli/zarira-gen

demo=$root/demo
out=$demo/out
mkdir -p "$out"
cd "$demo"
export ZARIRA_REGISTRY=$demo/HKLM.reg

if [ ! -f demo.db ]; then
  sqlite3 demo.db < "$root/scripts/demo.sql"
  # The data link file as the Windows data link dialog writes it: UTF-16LE with a BOM.
  printf '[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=SQLite;Data Source=demo.db\r\n' |
    iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } > ADOCONN.UDL
  cat > HKLM.reg <<REG
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]
"ConnectStr"="Data Source=localhost;Initial Catalog=SHOP;Integrated Security=True"
"SolName"="Shop"
"WorkPath"="$out"
REG
  "$gen" install
  for table in CUSTOMER PRODUCT; do
    "$gen" describe "$table"
  done
  while IFS='|' read -r table column caption; do
    "$gen" caption "$table" "$column" "$caption"
  done <<'CAPTIONS'
CUSTOMER|CUST_ID|客戶編號
CUSTOMER|CUST_NAME|客戶名稱
CUSTOMER|PHONE|電話
CUSTOMER|CREDIT|信用額度
PRODUCT|PROD_NO|產品編號
PRODUCT|PROD_NAME|品名
PRODUCT|UNIT_PRICE|單價
PRODUCT|STOCK_QTY|庫存數量
CAPTIONS
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "zarira: no display here, so the wizard's road runs headlessly:"
  echo "  web form CustomerForm, table CUSTOMER, every column chosen."
  "$gen" generate CustomerForm CUSTOMER --all
  exit 0
fi
exec "$root/$build/src/app/zarira"
