#!/usr/bin/env bash
# own_display.sh COMMAND [ARGS...]: runs COMMAND on an Xvfb display of its own (1920x1080) and
# ends the display afterwards. Window tests run side by side on one display would take each
# other's keyboard focus and windows; each one gets its own screen instead.
set -u

if ! command -v Xvfb >/dev/null 2>&1; then
  # No Xvfb on this machine: the display the caller has, if any.
  exec "$@"
fi

number_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb_pid=$!
stop_display() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -f "$number_file"
}
trap 'stop_display; exit 143' TERM INT HUP

# Xvfb writes the number it chose once it accepts clients.
number=""
for _ in $(seq 1 200); do
  number="$(head -n 1 "$number_file" 2>/dev/null)"
  [ -n "$number" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
if [ -z "$number" ]; then
  echo "own_display.sh: Xvfb did not start a display" >&2
  stop_display
  exit 1
fi

DISPLAY=":$number" "$@" &
child=$!
trap 'kill "$child" 2>/dev/null; wait "$child" 2>/dev/null; stop_display; exit 143' TERM INT HUP
wait "$child"
status=$?
stop_display
exit "$status"
