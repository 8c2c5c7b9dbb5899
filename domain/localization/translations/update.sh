#!/bin/sh
# Refreshes the translation sources from the code: every translatable text of the window (QML
# qsTr, C++ tr) in application/, domain/, presentation/, qml/ and sharedKernel/, in its
# translation context. Tests, benchmarks and test-support folders are left out. The include
# folders are passed so that lupdate resolves namespaced classes to the context Qt uses at run time.
# Run from anywhere; existing translations are kept, vanished texts are dropped.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
list=$(mktemp)
trap 'rm -f "$list"' EXIT
cd "$root"
{
  find application domain presentation qml sharedKernel libs \
    \( -name tests -o -name testing -o -name bench -o -name fuzz \) -prune -o -type d -name include -print
  find application domain presentation qml sharedKernel \
    \( -name tests -o -name testing \) -prune -o -name CMakeLists.txt -exec dirname {} \;
} | sort -u | sed "s|^|-I$root/|" >"$list"
find application domain presentation qml sharedKernel \
  \( -name tests -o -name testing -o -name bench -o -name fuzz \) -prune -o \
  -type f \( -name '*.qml' -o -name '*.js' -o -name '*.cpp' -o -name '*.h' \) -print | sort | sed "s|^|$root/|" >>"$list"
for code in de_DE en_US es_ES ja_JP pt_BR zh_CN ko_KR fr_FR it_IT ru_RU uk_UA pl_PL cs_CZ hu_HU ro_RO; do
  /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -no-ui-lines -target-language "$code" \
    "@$list" -ts "$here/app_$code.ts"
done
