# SPDX-License-Identifier: MIT
# Shared by the scripts that run the program on a virtual X display of their own.
# Source it with `workdir` naming a scratch folder; it defines `eventually` and
# `start_virtual_display`, and the caller stops Xvfb (`xvfb_pid`) when done.

# Runs the command given until it succeeds, every 0.1 s for up to EVENTUALLY_TRIES
# tries (10 s by default): X servers and programs handle requests in their own time.
eventually() {
  local tries=${EVENTUALLY_TRIES:-100}
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

display_ready() { [ -s "$workdir/display" ] && grep -q '[0-9]' "$workdir/display"; }

# Starts Xvfb on a free display number, which it writes to fd 3 once it is ready; sets
# xvfb_pid and exports DISPLAY. Fails, with Xvfb's log on stderr, if it does not come up.
start_virtual_display() {
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x720x24 3>"$workdir/display" \
    >"$workdir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  eventually display_ready || { cat "$workdir/xvfb.log" >&2; return 1; }
  DISPLAY=":$(tr -dc 0-9 <"$workdir/display")"
  export DISPLAY
}
