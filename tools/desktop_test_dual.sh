#!/bin/sh
# Runs the real program on a desktop of two monitors: Xorg's dummy driver with a 1366 x 768
# primary monitor and a 1920 x 1080 one beside it, openbox, and a panel at the bottom of the
# primary one. Checks that the first-run window, frame and all, lies within the primary
# monitor's work area and that both "Continue" buttons can be clicked. Every wait is bounded.
# Exits 77 (a skip) where Xorg with the dummy driver cannot run.
# Usage: tools/desktop_test_dual.sh PATH/TO/lexory PATH/TO/desktop_panel
set -eu

program=${1:?usage: desktop_test_dual.sh PATH/TO/lexory PATH/TO/desktop_panel}
panel_program=${2:?usage: desktop_test_dual.sh PATH/TO/lexory PATH/TO/desktop_panel}
xorg=/usr/lib/xorg/Xorg
skip() { echo "two-monitor desktop test SKIPPED: $*"; exit 77; }
[ -x "$xorg" ] && [ -f /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
    skip "Xorg or its dummy driver is not installed (tools/setup-debian.sh installs them)"
for tool in xrandr openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done

work=$(mktemp -d)
pids=
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
fail() {
    echo "two-monitor desktop test FAILED: $*"
    [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log"
    exit 1
}
. "$(dirname "$0")/desktop_lib.sh"

cat >"$work/xorg.conf" <<'EOF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 64000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3286 1080
    EndSubSection
EndSection
EOF
"$xorg" -config "$work/xorg.conf" -logfile "$work/xorg.log" -noreset -nolisten tcp -novtswitch -sharevts \
    -displayfd 3 3>"$work/display" >/dev/null 2>&1 &
pids="$!"
wait_for 20 test -s "$work/display" ||
    skip "Xorg with the dummy driver did not start: $(grep -h '(EE)' "$work/xorg.log" 2>/dev/null | head -n 3 | tr '\n' ' ')"
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

# The primary monitor on the driver's output, the second one a RandR monitor beside it.
xrandr --newmode 1366x768 85.25 1366 1440 1576 1784 768 771 781 798 -hsync +vsync &&
    xrandr --addmode DUMMY0 1366x768 &&
    xrandr --output DUMMY0 --mode 1366x768 --pos 0x0 --primary --fb 3286x1080 &&
    xrandr --setmonitor wide 1920/0x1080/0+1366+0 none >/dev/null ||
    skip "the dummy driver would not set up two monitors"
[ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] || skip "the X server shows no two monitors"

openbox --sm-disable >/dev/null 2>&1 &
pids="$! $pids"
wait_for 20 xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
"$panel_program" bottom 41 1366x768+0+0 >/dev/null 2>&1 &
pids="$! $pids"
# openbox publishes one work area for the whole desktop, both monitors across.
wait_for 10 sh -c "xprop -root _NET_WORKAREA | grep -q '= 0, 0, 3286, 727,'" || fail "the panel took no room"

mkdir "$work/program"
cp "$program" "$work/program/lexory"
QT_QPA_PLATFORM=xcb "$work/program/lexory" >"$work/program.log" 2>&1 &
apppid=$!
pids="$apppid $pids"
wait_for 30 sh -c "xdotool search --onlyvisible --name '^Lexory$'" || fail "the main window did not appear"
win=$(xdotool search --onlyvisible --name '^Lexory$' | head -n 1)
wait_for 10 framed "$win" || fail "openbox did not frame the main window"
sleep 1
settle "$win"
what="two monitors, a 41-pixel panel on the primary one"
frame_within 0 0 1366 727
read_client "" "$win"

# "Continue" stands 24 pixels above the bottom, on the overview and on the set-up page.
click_at $((w / 2)) $((h - 24))
click_at $((w / 2)) $((h - 24))
kill -TERM "$apppid"
wait_for 20 sh -c "! kill -0 $apppid" || fail "the program did not end"
[ "$(od -An -tu1 -N1 "$work/program/Lexory.dat" | tr -d ' ')" = 1 ] || fail "the set-up page was not confirmed"
echo "two-monitor desktop test passed: a first-run window of $w x $h within 0 0 1366 727, set up"
