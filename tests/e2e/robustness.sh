#!/usr/bin/env bash
# The real tutor under keys it does not expect, and closed in every state. Each case starts
# its own Xvfb on a free display; the screen is read back with screen_check. Every wait
# polls with a time limit; nothing sleeps a fixed time and hopes.
# Usage: robustness.sh CASE TUTOR CLOSE-WINDOW-TOOL SCREEN-CHECK-TOOL
set -euo pipefail
export LC_ALL=C

case_name=$1 tutor=$2 close_window=$3 screen_check=$4

fail() {
  echo "FAIL ($case_name): $*" >&2
  [[ -s $work/screen.txt ]] && { echo "--- the screen last read" >&2; cat "$work/screen.txt" >&2; }
  [[ -s $work/err ]] && { echo "--- standard error" >&2; tail -n 20 "$work/err" >&2; }
  exit 1
}

source "$(dirname "$0")/e2e_support.sh"
# Any time of day will do here. And the binary built for ThreadSanitizer, which runs these
# too, now and then hangs or finds no display when libfaketime is preloaded into it.
fake_time=""

source "$(dirname "$0")/tutor_state.sh"

# A key takes effect in the live clock at the second change of the seconds after it.
wait_state() {
  wait_until "${2:-20}" in_state "$1" || fail "the tutor did not reach the state $1"
}

# The keys of the random bursts: every command letter but S in both cases, the other
# letters, digits, arrows, function keys, Enter, Backspace, Tab and accented letters.
keys=(m M e E c C r R t T h H l L a A p P)
for letter in b d f g i j k n o q u v w x y z; do keys+=("$letter" "${letter^^}"); done
keys+=(0 1 2 3 4 5 6 7 8 9 Up Down Left Right F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12)
keys+=(Return Return BackSpace BackSpace Tab space apostrophe minus period)
keys+=(eacute aacute iacute oacute uacute ntilde Ntilde udiaeresis)

case $case_name in
  random_keys_keep_clock)
    start_xvfb
    open_program "$tutor"
    wait_state live 30
    read_screen && picture_kept || fail "the clock picture is not as drawn at the start"
    RANDOM=2026  # the same keys in every run, so that a failure can be replayed
    sent=0
    for burst in $(seq 1 50); do
      burst_keys=()
      for _ in $(seq 1 20); do burst_keys+=("${keys[RANDOM % ${#keys[@]}]}"); done
      xdotool windowfocus --sync "$window"
      xdotool key --clearmodifiers --delay 5 "${burst_keys[@]}"
      sent=$((sent + ${#burst_keys[@]}))
      running || fail "the tutor ended after $sent keys"
      if ((burst % 10 == 0)); then
        read_screen || fail "the window could not be read after $sent keys"
        picture_kept || fail "the clock picture changed after $sent keys"
      fi
    done
    # Leave whatever lesson the keys led to (Enter, Esc), then end (Esc, a key). Keys still
    # queued may start another lesson on the way: each step looks at the screen again.
    end=$((SECONDS + 180))
    visited=()
    while ((SECONDS < end)); do
      read_screen || fail "the window could not be read while closing"
      picture_kept || fail "the clock picture changed while closing"
      current=$(state)
      visited+=("$current")
      case $current in
        end-prompt)
          press a
          expect_exit 0 10
          echo "sent $sent keys; the tutor stayed up and kept its clock;" \
            "closing went through: ${visited[*]}; status 0"
          break
          ;;
        live | verdict | practice-answer) press Escape ;;
        learning-entry | practice-question) press Return ;;
        unknown) continue ;;
      esac
      wait_until 20 left_state "$current" || true
    done
    running && fail "the closing sequence did not end the tutor"
    ;;

  close_window_in_every_state)
    start_xvfb
    for target in live practice-question learning-entry verdict end-prompt; do
      open_program "$tutor"
      wait_state live 30
      case $target in
        practice-question) press p ;;
        learning-entry) press l ;;
        verdict)
          press l
          wait_state learning-entry
          press x Return
          ;;
        end-prompt) press Escape ;;
      esac
      wait_state "$target"
      "$close_window" "$window"
      expect_exit 0 10
      echo "closed in $target: status 0"
    done
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "PASS ($case_name)"
