#!/bin/sh
# Runs a command on the X display $DISPLAY with openbox framing its windows.
# The command starts only once openbox has taken the display over: a window
# shown before would stay unframed or be framed halfway through a test.
# The command's exit status is the script's.
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" &
manager=$!
tries=0
while [ ! -e "$ready" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "openbox did not start" >&2
    exit 1
  fi
  sleep 0.05
done
rm -f "$ready"
"$@"
status=$?
kill "$manager"
exit "$status"
