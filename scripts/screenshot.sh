#!/usr/bin/env bash
# Starts the built program under a virtual X server, waits for its main
# window and saves a screenshot: scripts/screenshot.sh [out.png] [program args...]
# Needs xvfb and imagemagick; twm (if installed) draws the title bars.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshot.png}"
shift || true
out="$(realpath -m "$out")"

if [ -z "${TARVEL_IN_XVFB:-}" ]; then
  TARVEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$out" "$@"
fi

wm_pid=""
if command -v twm >/dev/null; then
  # The core "fixed" font is the one Xvfb always has.
  rc="$(mktemp)"
  printf 'TitleFont "fixed"\nResizeFont "fixed"\nMenuFont "fixed"\nIconFont "fixed"\nIconManagerFont "fixed"\nRandomPlacement\n' >"$rc"
  LC_ALL=C twm -f "$rc" >/dev/null 2>&1 & wm_pid=$!
  sleep 0.5
fi
build/tarvel "$@" >/dev/null 2>&1 & app_pid=$!
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Tarvel3.0"'; then break; fi
  sleep 0.2
done
sleep 1.5
xwininfo -root -tree | grep -F '"Tarvel3.0"' || echo "no window titled Tarvel3.0" >&2
import -window root "$out"
kill "$app_pid" 2>/dev/null || true
if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; rm -f "$rc"; fi
echo "$out"
