#!/usr/bin/env bash
# Checks the include floors of src/: platform/ includes no project folder;
# core/ only platform/text.h and platform/control_ref.h; codegen/ only core/
# and platform/text.h; the other folders include downward and their peers.
set -uo pipefail
cd "$(dirname "$0")/../src"

status=0
allowed() {  # folder include
  local folder=$1 inc=$2 target=${2%%/*}
  case $folder in
    platform) [ "$target" = platform ] ;;
    core) [ "$target" = core ] || [ "$inc" = platform/text.h ] || [ "$inc" = platform/control_ref.h ] ;;
    codegen) [ "$target" = codegen ] || [ "$target" = core ] || [ "$inc" = platform/text.h ] ;;
    *) true ;;
  esac
}
widget_free() {  # folder: no Qt header but QtCore's plain types
  case $1 in core|codegen) true ;; *) false ;; esac
}

while IFS= read -r file; do
  folder=${file%%/*}
  while IFS= read -r line; do
    inc=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")
    if [ "$inc" != "$line" ] && ! allowed "$folder" "$inc"; then
      echo "layer violation: $file includes \"$inc\""
      status=1
    fi
    if widget_free "$folder" && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' <<<"$line"; then
      echo "layer violation: $file includes a Qt header: $line"
      status=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find platform core codegen -name '*.h' -o -name '*.cpp' | sort)

# platform/text.h is what core and codegen see of the platform: it must stay
# free of Qt Widgets.
if grep -qE '#include <Q(Widget|Abstract|Application|Tab|Table|Label)' platform/text.h platform/control_ref.h; then
  echo "layer violation: platform/text.h or platform/control_ref.h includes Qt Widgets"
  status=1
fi
[ $status -eq 0 ] && echo "layers: ok"
exit $status
