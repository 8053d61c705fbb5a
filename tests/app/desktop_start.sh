#!/usr/bin/env bash
# desktop_start.sh ZERBIN TITLE: the program on real displays. Without a display: one message and status 1. On an
# X display without a window manager: the backdrop covers the whole screen, also when the requested scale does
# not fit (it is lowered and said). On a Wayland compositor (headless weston): the menu keys work without the
# compositor's refusals of pointer moves. A display server that is not installed skips its part, saying so.
set -uo pipefail
zerbin=$1 title=$2
tmp=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$tmp"; }
trap cleanup EXIT
export XDG_DATA_HOME=$tmp/xdg
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# No display at all.
env -u DISPLAY -u WAYLAND_DISPLAY "$zerbin" --data "$title" --media fake >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || fail "without a display the status is $rc, not 1"
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q '^zerbin: no display' "$tmp/err" || fail "without a display: $(cat "$tmp/err")"

# Waits (at most 30 s) until the program's top-level window has GEOMETRY on the X display.
wait_geometry() {
  for _ in $(seq 150); do
    xwininfo -root -tree 2>/dev/null | grep -q "(\"zerbin\" \"Zerbin\")  $1 " && return 0
    sleep 0.2
  done
  xwininfo -root -tree | grep Zerbin
  return 1
}

if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null; then
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -1 "$tmp/display")
  for scale in "" 2; do
    "$zerbin" --data "$title" --media fake ${scale:+--scale $scale} >"$tmp/out" 2>"$tmp/err" &
    z=$!
    # 800x600 at 1.5 rounds to one row more than the screen: it covers the screen all the same.
    wait_geometry "1280x102[45]+0+0" || fail "the backdrop does not cover the 1280x1024 screen (scale '${scale}')"
    kill $z; wait $z 2>/dev/null
    if [ -n "$scale" ]; then
      grep -q "the scale 2 does not fit the 1280x1024 screen.*using 1.5" "$tmp/err" ||
        fail "--scale 2 on 1280x1024 is not lowered and said: $(cat "$tmp/err")"
    fi
  done
  kill "${pids[@]}"; pids=()
  unset DISPLAY
else
  echo "SKIP: no Xvfb or xwininfo (scripts/install-deps installs them): the X part is not run"
fi

if command -v weston >/dev/null; then
  export XDG_RUNTIME_DIR=$tmp/run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=headless-backend.so --width=2560 --height=1600 --socket=wl-zerbin --idle-time=0 \
    >"$tmp/weston.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wl-zerbin" ] && break; sleep 0.1; done
  # Down on a fresh menu places the pointer on its first item, which shows its hover frame.
  printf 'wait-screen 7\nkey Esc\nwait-screen 3\nkey Down\nget AboutTolvaneImg\nquit\n' >"$tmp/keys.drive"
  # Under the sanitizers the leak check is off for this one run: Qt's Wayland plugin leaves allocations in
  # libwayland-client and in a plugin it has unloaded by the exit (which the report cannot even name); the
  # title's own code is leak-checked by every other run of it.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  WAYLAND_DISPLAY=wl-zerbin timeout 120 "$zerbin" -platform wayland --data "$title" --media fake \
    --drive "$tmp/keys.drive" >"$tmp/out" 2>"$tmp/err"
  rc=$?
  [ $rc -eq 0 ] && grep -q '"cmd":"get AboutTolvaneImg".*"picture":"S140#3"' "$tmp/out" ||
    fail "on Wayland the menu did not answer its keys ($rc): $(cat "$tmp/out" "$tmp/err")"
  grep -i "cursor position" "$tmp/err" && fail "on Wayland the keys ask to move the pointer, which it refuses"
else
  echo "SKIP: no weston (scripts/install-deps installs it): the Wayland part is not run"
fi
exit $failed
