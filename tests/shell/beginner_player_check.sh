#!/usr/bin/env bash
# Plays the beginner's deck by keys alone in a real X window and reads it
# through AT-SPI as a screen reader does (beginner_player_check.py), in the
# language given (en, de or ru). Afterwards the deck's list and figures
# must be in a section of their own, and the normal game's untouched.
set -euo pipefail
program=$1
language=${2:-en}
translations=$3 # the folder of the translation files
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb.sh"
. "$here/../atspi.sh"
require_atspi
make_work
fail() { echo "FAIL ($language): $*" >&2; exit 1; }

start_xvfb
ini="$work/config/Mollberg/Trivolo/V2.ini"
case $language in
  de) printf '[common]\ntongue=1\nmusic=0\n' >"$ini" ;;
  en) printf '[common]\ntongue=0\nmusic=0\n' >"$ini" ;;
  *) printf '[common]\ntongue=0\nlanguage=%s\nmusic=0\n' "$language" >"$ini" ;;
esac
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM
dbus-run-session -- bash -c '
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  "$1" >"$2/log" 2>&1 &
  app=$!
  status=0
  /usr/bin/python3 "$3/beginner_player_check.py" "$4" "$5/trivolo_$4.ts" || status=$?
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    kill "$app"; echo "FAIL: the program did not quit"; status=1
  else
    wait "$app" || { echo "FAIL: the program ended with $?"; status=1; }
  fi
  [ "$status" = 0 ] || cat "$2/log"
  exit "$status"
' check "$program" "$work" "$here" "$language" "$translations" || fail "see above"

section() { sed -n "/^\[$1\]/,/^\[/p" "$ini" | grep -v '^\['; }
section beginner | grep -q '^hs0=' || fail "the deck's list was not stored in its own section"
section beginner | grep -qx 'played=1' || fail "the deck's game was not counted in its own section"
! section common | grep -q '^hs[0-9]' || fail "the deck's result reached the normal list"
! section stats | grep -q '^played=' || fail "the deck's game reached the normal game's figures"
echo "beginner's deck by keys ($language) passed"
