#!/usr/bin/env bash
# A held key acts once, however its events reach the window: holds M and
# then H for 1.5 s each, pressed through the X server with the keyboard's
# repeat on, on a busy machine (two busy loops beside the program), with the
# accessibility bridge on. READER is "slow" (a screen reader registered for
# focus and state events that reads none of them while the keys are held)
# or "none". Six tries in one game, which is left at quit: its statistics
# must count six Mixes and six hints. Every hold acts at least once, so six
# in all is once in each try.
set -euo pipefail
program=$1
reader=${2:-none}
tries=6
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb.sh"
. "$here/../atspi.sh"
require_atspi
make_work
fail() { echo "FAIL ($reader reader): $*" >&2; exit 1; }

start_xvfb
start_manager openbox
xset r on
ini="$work/config/Mollberg/Trivolo/V2.ini"
printf '[common]\ntongue=0\nmusic=0\nsound=0\n' >"$ini"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM

busy() { while :; do :; done; }
busy & busy1=$!
busy & busy2=$!
trap 'kill $busy1 $busy2 2>/dev/null || true' EXIT
end_with_check "$busy1" "$busy2"

dbus-run-session -- bash -c '
  program=$1 work=$2 here=$3 reader=$4 tries=$5
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  "$program" >"$work/log" 2>&1 &
  app=$!
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^Trivolo V" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no main window"; kill $app; exit 1; }
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 1
  if [ "$reader" = slow ]; then
    /usr/bin/python3 "$here/slow_reader.py" "$work/ready" &
    client=$!
    for _ in $(seq 100); do [ -s "$work/ready" ] && break; sleep 0.1; done
    [ -s "$work/ready" ] || { echo "the slow reader did not register"; kill $app $client; exit 1; }
  fi
  for try in $(seq "$tries"); do
    for letter in m h; do
      xdotool keydown "$letter"; sleep 1.5; xdotool keyup "$letter"; sleep 0.5
    done
  done
  xdotool key ctrl+q
  sleep 1
  xdotool key y
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  [ -n "${client:-}" ] && kill "$client" 2>/dev/null
  if kill -0 "$app" 2>/dev/null; then kill "$app"; echo "the program did not quit"; cat "$work/log"; exit 1; fi
  wait "$app" || { echo "the program ended with $?"; cat "$work/log"; exit 1; }
' check "$program" "$work" "$here" "$reader" "$tries" 2>"$work/bus.log" || fail "see above"

stats=$(sed -n '/^\[stats\]/,/^\[/p' "$ini")
mixes=$(sed -n 's/^mixes=//p' <<<"$stats")
hints=$(sed -n 's/^hints=//p' <<<"$stats")
echo "$tries tries: held M mixed ${mixes:-0} times, held H took ${hints:-0} hints"
[ "${mixes:-0}" = "$tries" ] || fail "$tries held Ms mixed ${mixes:-0} times"
[ "${hints:-0}" = "$tries" ] || fail "$tries held Hs took ${hints:-0} hints"
echo "held keys ($reader reader) passed"
