#!/usr/bin/env bash
# The letter commands under another keyboard layout (LAYOUT: ru, de or fr),
# pressed as physical keys through the X server: O opens the options, T the
# statistics, M mixes, N and Y answer the question of a new game, Ctrl+Q
# asks to quit and J answers it (layout_check.py reads the dialogs through
# AT-SPI). Under a Cyrillic layout they act by their keys' places, under
# German and French layouts by their letters.
set -euo pipefail
program=$1
layout=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb.sh"
. "$here/../atspi.sh"
require_atspi
command -v setxkbmap >/dev/null || { echo "SKIPPED: setxkbmap (x11-xkb-utils) is not installed"; exit 0; }
make_work
fail() { echo "FAIL ($layout): $*" >&2; exit 1; }

start_xvfb
start_manager openbox
setxkbmap "$layout" || fail "setxkbmap $layout"
ini="$work/config/Mollberg/Trivolo/V2.ini"
printf '[common]\ntongue=0\nmusic=0\nsound=0\n' >"$ini"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM
dbus-run-session -- bash -c '
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  "$1" >"$2/log" 2>&1 &
  app=$!
  status=0
  /usr/bin/python3 -u "$3/layout_check.py" "$4" || status=$?
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    kill "$app"; echo "FAIL: the program did not quit"; status=1
  else
    wait "$app" || { echo "FAIL: the program ended with $?"; status=1; }
  fi
  [ "$status" = 0 ] || cat "$2/log"
  exit "$status"
' check "$program" "$work" "$here" "$layout" 2>"$work/bus.log" || { grep -v -e dbus-daemon -e SpiRegistry "$work/bus.log" >&2; fail "see above"; }
stats=$(sed -n '/^\[stats\]/,/^\[/p' "$ini")
grep -qx 'mixes=1' <<<"$stats" || fail "M did not mix once: $(grep '^mixes=' <<<"$stats" || echo none)"
echo "layout check ($layout) passed"
