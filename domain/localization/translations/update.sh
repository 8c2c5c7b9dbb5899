#!/bin/sh
# Refreshes the translation sources from the code: every translatable text of the program's
# notification, text-table, style and common UI code and of the report pages, in its translation
# context.
# Run from anywhere; existing translations are kept, vanished texts are marked obsolete.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
for code in de_DE en_US es_ES ja_JP pt_BR zh_CN ko_KR fr_FR it_IT ru_RU uk_UA pl_PL cs_CZ hu_HU ro_RO; do
  /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -no-ui-lines -target-language "$code" \
    "$root/domain/core/src" "$root/domain/core/include" "$root/domain/localization/src" \
    "$root/domain/localization/include" "$root/sharedKernel/theme" "$root/presentation/Components/common_ui" \
    "$root/application/desktop_tellan_assembly/export/pdf" "$root/domain/targeted_operations/targeted_operations/export/pdf" \
    "$root/domain/import/src/ScanImagesSummary.cpp" \
    -ts "$here/app_$code.ts"
done
