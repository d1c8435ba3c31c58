# Shell helpers of the desktop tests, sourced by them. The test defines fail (which reports and
# exits) and, for the main window, sets win; frame_within names its case in $what.

# Polls a command every tenth of a second until it succeeds or the seconds run out.
wait_for() {
    seconds=$1
    shift
    tries=$((seconds * 10))
    while [ "$tries" -gt 0 ]; do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# Client area of a window: x y width height, in screen coordinates.
client() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}'; }
# Frame extents of a window: left right top bottom.
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# Reads a window's client area into PREFIXx, PREFIXy, PREFIXw and PREFIXh.
read_client() {
    set -- "$1" $(client "$2")
    eval "${1}x=$2 ${1}y=$3 ${1}w=$4 ${1}h=$5"
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =; }

# Waits until the window's geometry stops changing: three equal readings in a row, as a busy
# machine may pause the program between its moves.
settle() {
    last= same=0 tries=60
    while [ "$tries" -gt 0 ]; do
        now=$(client "$1")
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
        [ "$same" -ge 2 ] && return 0
        last=$now
        sleep 0.3
        tries=$((tries - 1))
    done
    fail "window $1 never settled"
}

# Clicks a point of the main window's client area.
click_at() {
    read_client "c" "$win"
    xdotool mousemove $((cx + $1)) $((cy + $2)) click 1
    sleep 1.5
}

# Fails unless the frame of the main window lies within LEFT TOP RIGHT BOTTOM.
frame_within() {
    read_client "f" "$win"
    set -- "$@" $(extents "$win")
    left=$((fx - $5)) top=$((fy - $7)) right=$((fx + fw + $6)) bottom=$((fy + fh + $8))
    [ "$left" -ge "$1" ] && [ "$top" -ge "$2" ] && [ "$right" -le "$3" ] && [ "$bottom" -le "$4" ] ||
        fail "$what: the frame from $left $top to $right $bottom is not within $1 $2 $3 $4"
}
