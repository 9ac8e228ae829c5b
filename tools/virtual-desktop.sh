# A virtual X desktop for machines without a display: Xvfb, a tray host along the bottom edge, and
# a screenshot of the whole screen. Sourced by scripts/run and the tray and comparison scripts.

VD_PIDS=()

# start_virtual_desktop [WIDTHxHEIGHT]: sets DISPLAY; the tray host reserves a 30-pixel bottom panel.
start_virtual_desktop() {
  local size=${1:-1024x768}
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  local n
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  VD_PIDS+=($!)
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; return 1; }
  trayer --edge bottom --align right --widthtype request --height 30 --SetDockType true \
    --SetPartialStrut true --transparent true --alpha 0 --tint 0x303030 >/dev/null 2>&1 &
  VD_PIDS+=($!)
  sleep 0.5
}

# wait_for_window NAME [SECONDS]: until a window of that name is mapped.
wait_for_window() {
  local name=$1 limit=${2:-15} i
  for i in $(seq 1 $((limit * 10))); do
    xwininfo -name "$name" 2>/dev/null | grep -q "Map State: IsViewable" && return 0
    sleep 0.1
  done
  echo "no window named '$name' appeared within $limit s" >&2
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
