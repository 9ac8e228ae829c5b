# A virtual X desktop for machines without a display: Xvfb, the openbox window manager and a tint2
# panel along the bottom edge (a taskbar and a tray host, its room kept free of windows), and a
# screenshot of the whole screen. Sourced by scripts/run and the tray, soak and comparison scripts.
# Needs the Debian packages in VD_PACKAGES. With VD_PANEL=trayer the desktop is Xvfb and trayer
# alone: a tray host at the bottom right, no taskbar and no window manager (the Windows runs use
# it; trayer is not in VD_PACKAGES).

VD_PACKAGES=(xvfb xauth x11-utils x11-xserver-utils openbox tint2)
VD_PANEL=${VD_PANEL:-tint2}
# VD_MONITORS="WxH+X+Y ...": the screen split into these monitors (xrandr --setmonitor), the first
# holding the screen's output. VD_TINT2RC="FILE ...": one tint2 panel each instead of tools/tint2rc.
VD_MONITORS=${VD_MONITORS:-}
VD_TINT2RC=${VD_TINT2RC:-}
# trayer's colour: dark as most taskbars; a light one shows how tray texts read on light themes.
VD_TRAYER_TINT=${VD_TRAYER_TINT:-0x404040}

VD_PIDS=()

# poll SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails when it
# has not within SECONDS.
poll() {
  local limit=$1 i
  shift
  for i in $(seq 1 $((limit * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

tint2_ready() {
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q "_NET_WORKAREA" && xwininfo -name tint2 >/dev/null 2>&1
}

# process_gone PID: whether that process has ended.
process_gone() {
  ! kill -0 "$1" 2>/dev/null
}

# start_virtual_desktop [WIDTHxHEIGHT]: sets DISPLAY; the panel reserves 30 pixels at the bottom.
start_virtual_desktop() {
  local size=${1:-1024x768}
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  # Xvfb picks a free display itself and says which once it is ready: no race with another
  # desktop starting at the same moment.
  local number_file
  number_file=$(mktemp)
  # -noreset: the server would otherwise reset when its last client (the check below) leaves, and
  # refuse whoever connects during the reset.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  VD_PIDS+=($!)
  poll 20 test -s "$number_file" || true
  local n
  n=$(tr -d '[:space:]' <"$number_file")
  rm -f "$number_file"
  [ -n "$n" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$n"
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; return 1; }
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  local m i=0
  for m in $VD_MONITORS; do
    local w=${m%%x*} rest=${m#*x}
    local h=${rest%%+*} at=${rest#*+}
    xrandr --setmonitor "monitor$i" "$w/$((w / 4))x$h/$((h / 4))+${at%%+*}+${at#*+}" "$([ $i = 0 ] && echo screen || echo none)" >/dev/null ||
      { echo "xrandr could not make monitor $m on $DISPLAY" >&2; return 1; }
    i=$((i + 1))
  done
  if [ "$VD_PANEL" = trayer ]; then
    # No window manager: under openbox, Wine's icons docked in trayer stay unpainted. A fixed
    # width: Wine takes a docked icon's place on the screen when it docks, so a panel that then
    # grew to the left would leave Wine sending the icon's clicks to where it no longer is.
    trayer --edge bottom --align right --widthtype pixel --width 64 --height 30 --SetDockType true --SetPartialStrut true \
      --transparent true --alpha 0 --tint "$VD_TRAYER_TINT" >/dev/null 2>&1 &
    VD_PIDS+=($!)
    poll 30 xwininfo -name panel >/dev/null 2>&1 || { echo "trayer did not start on $DISPLAY" >&2; return 1; }
    sleep 0.5
    return 0
  fi
  # openbox keeps its own settings out of the user's home.
  local wm_log
  wm_log=$(mktemp)
  XDG_CONFIG_HOME=$(mktemp -d) openbox --sm-disable >"$wm_log" 2>&1 &
  VD_PIDS+=($!)
  # A busy machine can take seconds to start them: wait long, and say so when they never came.
  poll 30 window_manager_running ||
    { echo "openbox did not start on $DISPLAY: $(tail -3 "$wm_log")" >&2; return 1; }
  local rc
  for rc in ${VD_TINT2RC:-$here/tint2rc}; do
    tint2 -c "$rc" >/dev/null 2>&1 &
    VD_PIDS+=($!)
  done
  # Ready when the panel is up and has set the work area beside it.
  poll 30 tint2_ready || xwininfo -name tint2 >/dev/null 2>&1 || { echo "tint2 did not start on $DISPLAY" >&2; return 1; }
  sleep 0.5
}

# wait_for_window NAME [SECONDS]: until a window of that name is mapped.
window_mapped() {
  xwininfo -name "$1" 2>/dev/null | grep -q "Map State: IsViewable"
}

wait_for_window() {
  local limit=${2:-15}
  poll "$limit" window_mapped "$1" && return 0
  echo "no window named '$1' appeared within $limit s" >&2
  return 1
}

screenshot() {
  import -window root "$1"
}

stop_virtual_desktop() {
  local p
  for p in "${VD_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${VD_PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
  VD_PIDS=()
}

# window_of TITLE: the client window with exactly that title (a window manager's frame has none).
window_of() {
  local tree
  tree=$(xwininfo -root -tree)
  awk -v t="\"$1\":" 'index($0, " " t " ") && !found { print $1; found = 1 }' <<<"$tree"
}

# trayer_icon_centre: "X Y" of the middle of the icon docked in trayer's panel (trayer keeps a 1x1
# window of its own there too); nothing while no icon has docked.
trayer_icon_centre() {
  xwininfo -name panel -children 2>/dev/null |
    awk '$1 ~ /^0x/ && match($0, /[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+ +\+-?[0-9]+\+-?[0-9]+/) {
      split(substr($0, RSTART, RLENGTH), f, /[ x+]+/)
      if (f[1] > 1 && f[2] > 1) { print f[5] + int(f[1] / 2), f[6] + int(f[2] / 2); exit }
    }'
}

# wait_for_tray_icon [SECONDS]: until an icon has docked in trayer's panel. A program's window can
# be up long before its icon docks: Wine's tray lives in another process, which may still be
# starting.
tray_icon_docked() {
  [ -n "$(trayer_icon_centre)" ]
}

wait_for_tray_icon() {
  local limit=${1:-60}
  poll "$limit" tray_icon_docked && return 0
  echo "no icon docked in the tray within $limit s; the panel holds:" >&2
  xwininfo -name panel -tree >&2 2>&1 || true
  return 1
}

# click_tray BUTTON: clicks the icon docked in trayer's panel (1 left, 3 right).
click_tray() {
  wait_for_tray_icon || return 1
  local x y
  read -r x y < <(trayer_icon_centre)
  xdotool mousemove "$x" "$y" click "$1"
}

# visible_windows: the ids of the mapped top-level windows, sorted.
visible_windows() {
  xdotool search --onlyvisible --maxdepth 1 --class '' 2>/dev/null | sort
}

# new_window_since LIST: whether a window not in LIST (of visible_windows) is mapped now.
new_window_since() {
  [ -n "$(comm -13 <(echo "$1") <(visible_windows))" ]
}

# tray_menu_item N: opens the tray icon's menu and chooses its N-th item from the keyboard, once a
# new window (the menu) is up: keys sent before it maps go elsewhere.
tray_menu_item() {
  local before i
  before=$(visible_windows)
  click_tray 3 || return 1
  if ! poll 10 new_window_since "$before"; then
    echo "the tray icon's menu did not open within 10 s of a right click" >&2
    return 1
  fi
  sleep 0.3
  local keys=()
  for i in $(seq 1 "$1"); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
}

# click_client TITLE CLIENT-WIDTH CLIENT-HEIGHT X Y: a left click at X,Y of the window's client area,
# whoever drew its frame (a window manager, or Wine itself on a desktop without one): the frame is
# taken as even borders at the sides and bottom and the caption above.
click_client() {
  local id WIDTH HEIGHT X Y
  id=$(window_of "$1")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local border=$(((WIDTH - $2) / 2))
  local caption=$((HEIGHT - $3 - border))
  xdotool mousemove --window "$id" $((border + $4)) $((caption + $5)) click 1
}

# window_position TITLE: "X Y" of the window's top-left corner.
window_position() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$(window_of "$1")")"
  echo "$X $Y"
}

# drag_window TITLE DX DY: presses the left button at DX,DY of the window and moves the mouse by
# -300,-200 in small steps, as a hand would, then lets go.
drag_window() {
  local x y
  read -r x y < <(window_position "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) mousedown 1
  for _ in $(seq 1 10); do
    xdotool mousemove_relative -- -30 -20
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.5
}
