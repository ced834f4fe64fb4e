#!/usr/bin/env bash
# Draws a small example page in the built program under a virtual X server,
# as a user would, and saves one picture of the designed page, its code and
# its live preview: scripts/screenshot.sh [out.png] [build-dir]
# Needs xvfb, xdotool and imagemagick. No window manager: the picture shows
# the program alone.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-doc/first-page.png}")"
build="$(realpath -m "${2:-build}")"

# The screen the picture is taken on; the main window fills it.
readonly W=1280 H=800

if [ -z "${TARVEL_IN_XVFB:-}" ]; then
  # SCREENSHOT_DISPLAY picks the first display number tried.
  TARVEL_IN_XVFB=1 exec xvfb-run -a -n "${SCREENSHOT_DISPLAY:-99}" -s "-screen 0 ${W}x${H}x24" \
    bash "$0" "$out" "$build"
fi

work="$(mktemp -d)"
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
# A press, a few moves and a release, as a hand draws.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  xdotool mousemove $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )) sleep 0.1 mousemove "$3" "$4" sleep 0.1 mouseup 1
  sleep 0.5
}
# xdotool drops a non-ASCII character typed straight after another: one at a time.
type_text() {
  local text="$1" i
  for (( i = 0; i < ${#text}; i++ )); do xdotool type --delay 60 "${text:i:1}"; sleep 0.1; done
}
wait_for_window() {
  timeout 30 xdotool search --sync --onlyvisible --name "$1" >/dev/null ||
    { echo "screenshot: no window named $1" >&2; exit 1; }
}

# The places the window puts things at this screen size.
canvas_x=218 canvas_y=123                 # the designer's page canvas, top left
box_x=$(( W - 141 )) box_y=95             # the component box
entry() {                                 # the centre of a component box entry
  case "$1" in
    标签) echo $(( box_x + 31 )) $(( box_y + 86 )) ;;
    按钮) echo $(( box_x + 91 )) $(( box_y + 86 )) ;;
    编辑) echo $(( box_x + 31 )) $(( box_y + 121 )) ;;
  esac
}
# Arms a component box entry and draws it from (x1, y1) to (x2, y2) on the canvas.
draw() {
  local ex ey
  read -r ex ey < <(entry "$1")
  click "$ex" "$ey"
  drag $(( canvas_x + $2 )) $(( canvas_y + $3 )) $(( canvas_x + $4 )) $(( canvas_y + $5 ))
}
# The property grid's 标题 row of the current component.
set_caption() {
  click 150 211
  xdotool key F2 ctrl+a
  type_text "$1"
  xdotool key Return
  sleep 0.5
}

# A settings folder of its own: the user's layout and colours stay out of the picture.
XDG_CONFIG_HOME="$work/config" "$build/tarvel" >"$work/tarvel.log" 2>&1 & app_pid=$!
wait_for_window '^Tarvel3.0$'
sleep 2

click 15 53                               # toolbar: 新建
click 297 285                             # start page: HTML
wait_for_window '^文件名称$'
read -r dx dy < <(xdotool search --onlyvisible --name '^文件名称$' getwindowgeometry --shell |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
click $(( dx + 100 )) $(( dy + 44 ))     # the name field
xdotool key ctrl+a; xdotool type first; xdotool key Return
sleep 1.5
click 717 53                              # 静态代码生成 -> 动态代码生成

draw 标签 40 24 360 54
set_caption "欢迎来到我的第一页"
sleep 3                                   # the live preview's browser starts
draw 编辑 40 76 240 101
draw 按钮 256 70 356 106
set_caption "登录"
sleep 3                                   # the button stays current: its rows fill the grid
import -window root "$work/design.png"

click 328 19                              # toolbar: 代码区
sleep 1.5
import -window root "$work/code.png"

# The designed page above, the code view below its toolbars.
mkdir -p "$(dirname "$out")"
convert "$work/design.png" -size ${W}x3 xc:'#808080' \( "$work/code.png" -crop ${W}x493+0+66 +repage \) \
  -append -colors 96 -strip "PNG8:$out"
echo "$out"
