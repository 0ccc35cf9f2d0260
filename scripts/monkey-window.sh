#!/usr/bin/env bash
# The monkey in the real window under Xvfb: seeded random clicks, drags, Escape presses, minimise and
# restore, and window resizes for SECONDS. Afterwards the game must still be running, and its log must
# hold no sanitizer report and no sign of the 30 s input failsafe.
# Usage: scripts/monkey-window.sh [SECONDS] [SEED] [BINARY]   (defaults: 60, 1, build-asan/kestrune)
set -uo pipefail
seconds=${1:-60}
seed=${2:-1}
binary=${3:-build-asan/kestrune}
cd "$(dirname "$0")/.."

if [ "${MONKEY_INSIDE_X:-}" != 1 ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "monkey-window: $tool is not installed (apt-get install xvfb xdotool)"; exit 2; }
  done
  MONKEY_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 720x1280x24" bash "$0" "$seconds" "$seed" "$binary"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/game.log"
ASAN_OPTIONS=detect_leaks=0 "$binary" --data-dir "$work/data" >"$log" 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --pid "$pid" 2>/dev/null | tail -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "monkey-window: the game opened no window"; cat "$log"; exit 1; }

RANDOM=$seed
events=0
end=$((SECONDS + seconds))
width=720
height=1280
while [ $SECONDS -lt $end ] && kill -0 "$pid" 2>/dev/null; do
  x=$((RANDOM % width)); y=$((RANDOM % height))
  case $((RANDOM % 10)) in
    0|1|2|3) xdotool mousemove --window "$window" $x $y click 1 ;;
    4|5|6)   xdotool mousemove --window "$window" $x $y mousedown 1 \
               mousemove --window "$window" $((RANDOM % width)) $((RANDOM % height)) sleep 0.05 \
               mousemove --window "$window" $((RANDOM % width)) $((RANDOM % height)) mouseup 1 ;;
    7)       xdotool key --window "$window" Escape ;;
    8)       xdotool windowminimize "$window"; sleep 0.2; xdotool windowmap "$window" windowactivate "$window" ;;
    9)       width=$((240 + RANDOM % 720)); height=$((320 + RANDOM % 960))
             xdotool windowsize "$window" $width $height ;;
  esac >/dev/null 2>&1
  events=$((events + 1))
  sleep 0.0$((RANDOM % 10))
done

status=0
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"; code=$?
  # Only a quit the player chose (the quit dialog's yes) may end the game early.
  if [ $code -ne 0 ]; then echo "monkey-window: the game ended with status $code"; status=1; fi
else
  kill -TERM "$pid"; wait "$pid" 2>/dev/null
fi
if grep -q "Touch Error! : Force Touch Activation." "$log"; then echo "monkey-window: the input failsafe was needed"; status=1; fi
if grep -qE "ERROR: AddressSanitizer|runtime error:" "$log"; then echo "monkey-window: sanitizer report:"; grep -A20 -E "ERROR: AddressSanitizer|runtime error:" "$log" | head -40; status=1; fi
echo "monkey-window: $events events in ${seconds} s (seed $seed); $( [ $status -eq 0 ] && echo "no crash, no sanitizer report, no failsafe" || echo FAILED)"
exit $status
