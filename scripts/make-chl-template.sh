#!/usr/bin/env bash
# Makes the demo cruise's chlorophyll form template, data/demo/C/SKEV/ChlFormMaster.xls, from its
# reviewable source data/demo-src/ChlFormMaster.fods (a flat OpenDocument spreadsheet) with
# LibreOffice. Run it after changing the source, and commit both files.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

source=data/demo-src/ChlFormMaster.fods
target=data/demo/C/SKEV/ChlFormMaster.xls

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A profile of its own, so a running office or the user's settings play no part.
if ! soffice --headless --norestore "-env:UserInstallation=file://$work/profile" \
  --convert-to xls --outdir "$work" "$source" >"$work/log" 2>&1 || [ ! -s "$work/ChlFormMaster.xls" ]; then
  cat "$work/log" >&2
  echo "LibreOffice did not convert $source" >&2
  exit 1
fi
mv "$work/ChlFormMaster.xls" "$target"
echo "Wrote $target from $source"
