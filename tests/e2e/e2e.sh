#!/usr/bin/env bash
# End-to-end checks of the real window: each case starts its own Xvfb on a free display,
# runs the tutor or the probe program, sends keys with xdotool and reads the screen back.
# Every wait polls with a time limit; nothing sleeps a fixed time and hopes.
# Usage: e2e.sh CASE TUTOR PROBE CLOSE-WINDOW-TOOL RENDER-TEXT-TOOL [LESSON-FACTS-TOOL]
set -euo pipefail

case_name=$1 tutor=$2 probe=$3 close_window=$4 render_text=$5 lesson_facts=${6:-}

fail() {
  echo "FAIL ($case_name): $*" >&2
  for log in "$work"/out "$work"/err; do
    [[ -s $log ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

source "$(dirname "$0")/e2e_support.sh"

command_probe() { echo "$1" >&5; }

said() { grep -qx -- "$1" "$work/out" 2>/dev/null; }

wait_said() { wait_until "${2:-30}" said "$1" || fail "the program never said '$1'"; }

# Reads the cells of a row's text from the window: capture X Y CELLS.
capture() {
  import -window "$window" -crop "$(($3 * 8))x16+$1+$2" +repage "$work/actual.ppm" 2>/dev/null
}

# True when the last capture is the text in the colour (RRGGBB on black), pixel for pixel.
captured() {
  "$render_text" "$1" "$2" >"$work/expected.ppm"
  compare -metric AE "$work/expected.ppm" "$work/actual.ppm" null: 2>/dev/null
}

# True when the window shows the text at the pixel position in the colour, exactly.
shows() {
  capture "$1" "$2" "${#3}" && captured "$3" "$4"
}

# True when the whole window is, pixel for pixel, the page that the headless tutor draws
# after the keys at the time of day that the window shows (the tool is built beside
# render_text).
page_drawn() {
  import -window "$window" "$work/window.png" 2>/dev/null || return 1
  "$(dirname "$render_text")/tutor_page" "$work/window.png" "$1" >"$work/page.log" 2>&1
}

# The window of a message box, by the start of its title.
box_window() {
  box=$(xwininfo -root -children | grep -F "\"$1" | awk '{print $1}' | head -n 1)
  [[ -n $box ]]
}

# The time the digital clock shows, read off its four cells: sets hour and minute.
clock_time() {
  local time
  import -window "$window" -crop 211x101+410+20 +repage -depth 8 "$work/digits.ppm" 2>/dev/null || return 1
  time=$("$lesson_facts" digits "$work/digits.ppm" 2>/dev/null) || return 1
  read -r hour minute <<<"$time"
}

# The English sentence for the time the digital clock shows: sets hour, minute, sentence
# and words (the sentence after its opening).
question_sentence() {
  wait_until 10 clock_time || fail "the digital clock shows no time"
  sentence=$("$lesson_facts" say English "$hour" "$minute")
  words=${sentence#"It's "}
}

# Cells of the light shade, as the score bar prints them.
shades() { printf '\xb0%.0s' $(seq "$1"); }

# After Esc in a lesson: the next live clock pass puts the faked time of day back on the
# clocks and on row 3, and blanks row 27.
back_to_live_clock() {
  live_again() {
    clock_time && [[ $hour == 03 && ($minute == 15 || $minute == 16) ]] &&
      ! shows 280 32 "        " FFFFFF && shows 0 416 "$(printf '%80s')" FFFFFF
  }
  wait_until 20 live_again || fail "the live clock did not come back"
}

case $case_name in
  no_display)
    status=0
    env -u DISPLAY "$tutor" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 1 ]] || fail "status $status without a display"
    [[ $(wc -l <"$work/err") == 1 ]] || fail "not one line on standard error"
    grep -q "no X display" "$work/err" || fail "the line does not say what is missing"
    status=0
    DISPLAY=:64999 "$tutor" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 1 && $(wc -l <"$work/err") == 1 ]] || fail "status $status with a dead display"
    ;;

  display_lost_ends_in_one_line)
    # The display goes away as the tutor starts, while it draws the clock, and later. The
    # tutor ends with status 1 and says so in one line, never by a signal; and the sound
    # library's reports of the missing sound device here are not to be seen either.
    for moment in 0 0.3 0.6 1.1 2.4; do
      start_xvfb
      xvfb=${pids[-1]}
      open_program "$tutor"
      sleep "$moment"
      kill "$xvfb"
      expect_exit 1 20
      [[ $(cat "$work/err") == "clock-tutor: the connection to the X display was lost" ]] ||
        fail "display gone after $moment s: said $(head -n 5 "$work/err")"
    done
    ;;

  window_title_size_and_time)
    start_xvfb
    # Five and a half hours east of Greenwich: the faked 03:15 is local time there, so a
    # clock read in universal time would show 21:45.
    export TZ=XST-05:30
    open_program "$tutor"
    [[ $(xdotool getwindowname "$window") == "Untitled" ]] || fail "title"
    geometry=$(xwininfo -id "$window")
    grep -q "Width: 640$" <<<"$geometry" || fail "width: $geometry"
    grep -q "Height: 480$" <<<"$geometry" || fail "height: $geometry"
    # Row 3, column 36: the time of day in colour 15, at whichever second the frame shows.
    time_shown() {
      capture 280 32 8 || return 1
      for second in 0 1 2 3 4 5 6 7 8 9; do
        captured "03:15:0$second" FFFFFF && return 0
      done
      return 1
    }
    wait_until 20 time_shown || fail "the time of day is not on row 3"
    ;;

  end_program_exits_0)
    start_xvfb
    open_program "$tutor"
    press Escape
    wait_until 20 shows 0 464 "Press any key to continue$(printf '%55s')" FFFFFF ||
      fail "row 30 does not ask for a key"
    running || fail "ended before the key"
    press a
    expect_exit 0
    ;;

  tutor_starts_with_clock_and_menu)
    start_xvfb
    open_program "$tutor"
    wait_until 20 shows 16 32 "M" 00AA00 || fail "no green M on row 3"
    shows 24 32 "enu" AAAAAA || fail "no grey enu after the M"
    wait_until 20 page_drawn "" || fail "the window is not the start page: $(cat "$work/page.log")"
    ;;

  tutor_words_menus_and_end)
    start_xvfb
    open_program "$tutor"
    # Row 27 (y 416): the sentence centred, light green on the quarter hour.
    press t
    wait_until 20 shows 208 416 "It's a quarter past three." 55FF55 || fail "no English words"
    press c
    wait_until 20 shows 0 416 "$(printf '%80s')" FFFFFF || fail "the words stay after C"
    press m
    wait_until 20 shows 24 32 "nglish / Spanish / both  " AAAAAA || fail "no English menu"
    shows 72 112 "ESC " 00AA00 || fail "no ESC on the stop row"
    press e
    wait_until 20 shows 24 32 $'spa\xA4ol / ingl\x82s / los dos' AAAAAA || fail "no Spanish menu"
    press t
    wait_until 20 shows 224 416 "Son las tres y cuarto." 55FF55 || fail "no Spanish words"
    wait_until 20 page_drawn "tcmet" ||
      fail "the window is not the page after the keys: $(cat "$work/page.log")"
    # The end line takes the colour the words left.
    press s
    wait_until 20 shows 0 464 "Press any key to continue$(printf '%55s')" 55FF55 ||
      fail "row 30 does not ask for a key"
    running || fail "ended before the key"
    press a
    expect_exit 0
    ;;

  close_window_exits_0)
    start_xvfb
    open_program "$tutor"
    "$close_window" "$window"
    expect_exit 0
    ;;

  close_window_during_end_program)
    start_xvfb
    open_program "$tutor"
    press Escape
    wait_until 20 shows 0 464 "Press any key to continue" FFFFFF || fail "no end line"
    "$close_window" "$window"
    expect_exit 0
    ;;

  keys_arrive_as_bytes)
    start_xvfb
    open_program "$probe"
    wait_said ready
    command_probe keys
    press a Z space 7 eacute ntilde Return BackSpace Tab Escape Up Down Left Right Home End \
      Prior Next Insert Delete F1 F10 F11 F12 Shift_L ctrl+j alt+s alt+P period
    wait_said "key 2e"
    expected="key 61
key 5a
key 20
key 37
key 82
key a4
key 0d
key 08
key 09
key 1b
key 00 48
key 00 50
key 00 4b
key 00 4d
key 00 47
key 00 4f
key 00 49
key 00 51
key 00 52
key 00 53
key 00 3b
key 00 44
key 00 85
key 00 86
key 0a
key 00 1f
key 00 19
key 2e"
    actual=$(grep '^key ' "$work/out")
    [[ $actual == "$expected" ]] || fail "keys arrived as:
$actual"
    ;;

  key_pressed_while_drawing_arrives)
    start_xvfb
    open_program "$probe"
    wait_said ready
    command_probe draw
    wait_said drawing
    press k
    said drawn && fail "the drawing ended before the key was sent; nothing was shown"
    wait_said "no more keys"
    [[ $(sed -n '/^drawn$/,/^no more keys$/p' "$work/out" | grep '^key ') == "key 6b" ]] ||
      fail "the key pressed while drawing did not arrive once"
    ;;

  wait_keys_and_input_line)
    start_xvfb
    open_program "$probe"
    wait_said ready
    command_probe wait
    wait_said waiting
    press F1
    wait_said "waited 00"
    command_probe line
    wait_said entry
    press a b BackSpace c Tab d Escape Return
    wait_said "line 61 63 20 20 20 20 20 20 64 1b"
    wait_until 10 shows 32 144 "> ac      d"$'\x1b' FFFFFF || fail "the entry's echo"
    ;;

  close_window_while_program_busy)
    start_xvfb
    for busy in draw:drawing wait:waiting line:entry; do
      open_program "$probe"
      wait_said ready
      command_probe "${busy%%:*}"
      wait_said "${busy#*:}"
      "$close_window" "$window"
      expect_exit 0
    done
    ;;

  error_box_yes_continues_no_ends)
    start_xvfb
    open_program "$probe"
    wait_said ready
    name=$(basename "$probe")
    command_probe error
    wait_until 30 box_window "Unhandled Error #5 - $name" || fail "no error box"
    xdotool windowfocus --sync "$box"
    press Return
    wait_said continued
    command_probe error
    wait_until 30 box_window "Unhandled Error #5 - $name" || fail "no second error box"
    xdotool windowfocus --sync "$box"
    press Escape
    expect_exit 1
    ;;

  out_of_memory_box)
    start_xvfb
    open_program "$probe"
    wait_said ready
    command_probe memory
    wait_until 30 box_window "Critical Error - $(basename "$probe")" || fail "no critical box"
    said "allocated*" && fail "the allocation did not fail"
    xdotool windowfocus --sync "$box"
    press Return
    expect_exit 1
    ;;

  out_of_memory_while_drawing_ends)
    # The presenter waits for the page that the failing thread holds, so no box can come:
    # the run must still end, with status 1 and one line, rather than hang.
    start_xvfb
    open_program "$probe"
    wait_said ready
    command_probe memory-in-drawing
    wait_said allocating
    expect_exit 1 20
    said "allocated*" && fail "the allocation did not fail"
    grep -q "out of memory" "$work/err" || fail "nothing said on standard error"
    ;;

  tone_reaches_the_sound_device)
    # SDL's disk driver stands in for a sound card: it writes what the device would play.
    # Not under libfaketime, whose sleeps would let the driver write as fast as it can.
    start_xvfb
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
    fake_time=""
    open_program "$probe"
    wait_said ready
    wait_until 30 test -s "$work/sound.raw" || fail "the sound device was not opened"
    command_probe tone
    wait_said toned
    # Frames as "left right"; the tone is the run of sound between stretches of silence.
    tone_facts() {
      od -An -v -td2 -w4 "$work/sound.raw" | awk '
        { n++ }
        $1 != 0 || $2 != 0 { if (!first) first = n; last = n; if ($1 != $2) unequal++ }
        first && prev < 0 && $1 >= 0 { rising++ }
        { prev = $1 }
        END { if (first && n - last > 4800) print last - first + 1, unequal + 0, rising + 0 }'
    }
    tone_played() { [[ -n $(tone_facts) ]]; }
    wait_until 30 tone_played || fail "no whole tone was played"
    read -r frames unequal rising <<<"$(tone_facts)"
    # 3 ticks at 48 kHz: 7912 frames, the first and last of them silent by the fades.
    ((frames >= 7905 && frames <= 7912)) || fail "the tone lasted $frames frames"
    ((unequal == 0)) || fail "the channels differ in $unequal frames"
    ((rising >= 81 && rising <= 83)) || fail "$rising periods, not 500 Hz for 3 ticks"
    "$close_window" "$window"
    expect_exit 0
    ;;

  tone_without_sound_device)
    # A driver that does not exist: no device can be opened, as on a machine without sound.
    start_xvfb
    export SDL_AUDIODRIVER=no-such-driver
    open_program "$probe"
    wait_said ready
    command_probe tone
    command_probe tone
    two_tones() { [[ $(grep -cx toned "$work/out") == 2 ]]; }
    wait_until 30 two_tones || fail "the program did not go on after the tones"
    running || fail "the program ended after a tone without a sound device"
    [[ -s $work/err ]] && fail "said something on standard error: $(head -n 3 "$work/err")"
    "$close_window" "$window"
    expect_exit 0
    ;;

  stalled_sound_device_ends_at_once)
    # A sound device that takes 64 KiB and then nothing more, as a sound server that stops
    # answering: SDL's disk driver writing into a pipe that its reader stops reading. Every
    # way of ending must still end the process at once with its usual status; a tone
    # asked for meanwhile must not hold the program up. (Not under libfaketime, whose
    # sleeps would let the driver write as fast as it can.)
    start_xvfb
    xvfb=${pids[-1]}
    fake_time=""
    mkfifo "$work/sound"
    (exec <"$work/sound"; head -c 65536 >/dev/null; exec sleep 600) &
    pids+=($!)
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound"
    # The device's thread blocks in its write to the full pipe.
    stalled() { grep -q pipe_write /proc/"$program_pid"/task/*/wchan 2>/dev/null; }
    ended_at_once() {
      local start=$1 expected=$2
      expect_exit "$expected" 3
      echo "ended $3 with status $expected in $((($(date +%s%N) - start) / 1000000)) ms"
    }
    for way in close-window sigterm sigint end-key display-lost error-box-no tone; do
      [[ $way == display-lost ]] && { start_xvfb; xvfb=${pids[-1]}; }
      if [[ $way == error-box-no || $way == tone ]]; then
        open_program "$probe"
        wait_said ready
      else
        open_program "$tutor"
      fi
      wait_until 20 stalled || fail "the sound device did not stall ($way)"
      start=$(date +%s%N)
      case $way in
        close-window) "$close_window" "$window" && ended_at_once "$start" 0 "$way" ;;
        sigterm) kill -TERM "$program_pid" && ended_at_once "$start" 0 "$way" ;;
        sigint) kill -INT "$program_pid" && ended_at_once "$start" 0 "$way" ;;
        end-key)
          press Escape
          wait_until 20 shows 0 464 "Press any key to continue" FFFFFF || fail "no end line"
          start=$(date +%s%N)
          press a
          ended_at_once "$start" 0 "$way"
          ;;
        display-lost)
          kill "$xvfb"
          ended_at_once "$start" 1 "$way"
          [[ $(cat "$work/err") == "clock-tutor: the connection to the X display was lost" ]] ||
            fail "the lost display said: $(head -n 5 "$work/err")"
          start_xvfb
          ;;
        error-box-no)
          command_probe error
          wait_until 30 box_window "Unhandled Error #5 - $(basename "$probe")" || fail "no error box"
          xdotool windowfocus --sync "$box"
          start=$(date +%s%N)
          press Escape
          ended_at_once "$start" 1 "$way"
          ;;
        tone)
          command_probe tone
          command_probe tone
          two_tones() { [[ $(grep -cx toned "$work/out") == 2 ]]; }
          wait_until 5 two_tones || fail "a tone held the program up while the device stalled"
          "$close_window" "$window"
          ended_at_once "$start" 0 "after two tones"
          ;;
      esac
      [[ $way == display-lost || ! -s $work/err ]] || fail "said on standard error: $(head -n 3 "$work/err")"
    done
    ;;

  x_errors_end_in_one_line)
    # Another program destroys the window, in the live clock and in the learning mode: the
    # run ends through the tutor's own path, one line and status 1. (Any time of day will
    # do: ThreadSanitizer runs this too, and libfaketime now and then hangs its binary.)
    fake_time=""
    start_xvfb
    for mode in live learning; do
      open_program "$tutor"
      if [[ $mode == learning ]]; then
        press l
        wait_until 20 shows 24 400 "It's " AAAAAA || fail "no learning entry"
      fi
      xdotool windowclose "$window"
      expect_exit 1 10
      [[ $(cat "$work/err") == "clock-tutor: the window was destroyed by another program" ]] ||
        fail "the destroyed window ($mode) said: $(head -n 8 "$work/err")"
    done
    # A display that refuses the connection (a wrong authorisation) is named as such.
    rm -f "$work/auth"
    xauth -q -f "$work/auth" add :0 . "$(mcookie)"
    Xvfb -displayfd 3 -auth "$work/auth" -nolisten tcp 3>"$work/locked" 2>/dev/null &
    pids+=($!)
    wait_until 30 test -s "$work/locked" || fail "the locked Xvfb did not start"
    status=0
    DISPLAY=":$(head -n 1 "$work/locked")" XAUTHORITY=/dev/null "$tutor" >"$work/out" 2>"$work/err" ||
      status=$?
    [[ $status == 1 && $(wc -l <"$work/err") == 1 ]] ||
      fail "a refused connection: status $status, said $(head -n 5 "$work/err")"
    grep -q "^clock-tutor: the X display refused the connection (.\+)$" "$work/err" ||
      fail "the refusal is not named: $(cat "$work/err")"
    ;;

  forced_video_driver_still_opens_x11)
    # Whatever SDL_VIDEODRIVER says, the window is an X window: shown with a display, and
    # without one a line and status 1.
    start_xvfb
    for driver in dummy offscreen wayland; do
      export SDL_VIDEODRIVER=$driver
      open_program "$tutor"
      wait_until 20 shows 16 32 "M" 00AA00 || fail "no menu in the window ($driver)"
      "$close_window" "$window"
      expect_exit 0
      status=0
      env -u DISPLAY "$tutor" >"$work/out" 2>"$work/err" || status=$?
      [[ $status == 1 && $(wc -l <"$work/err") == 1 ]] ||
        fail "without a display ($driver): status $status, said $(head -n 5 "$work/err")"
      grep -q "no X display" "$work/err" || fail "the line does not say what is missing"
    done
    ;;

  alt_letters_are_no_commands)
    # Alt+S, Alt+P and Alt+L give no letter: the tutor neither ends nor starts a lesson. The
    # M after them shows the menu once they have been taken, one a second.
    start_xvfb
    open_program "$tutor"
    press alt+s alt+p alt+l alt+S m
    wait_until 20 shows 24 32 "nglish / Spanish / both  " AAAAAA || fail "no menu after the keys"
    running || fail "Alt+S ended the tutor"
    shows 24 368 "$(printf '%16s')" FFFFFF || fail "Alt+P or Alt+L started a lesson"
    shows 472 176 "$(printf '%20s')" FFFFFF || fail "Alt+L started the learning mode"
    "$close_window" "$window"
    expect_exit 0
    ;;

  silent_display_gives_up)
    # A display that takes the connection and never answers: the tutor gives up after 10 s
    # with one line, and SIGTERM or SIGINT end it before that.
    "$(dirname "$close_window")/silent_display" >"$work/silent" &
    pids+=($!)
    wait_until 10 test -s "$work/silent" || fail "the silent display did not start"
    export DISPLAY="127.0.0.1:$(head -n 1 "$work/silent")"
    for signal in TERM INT; do
      "$tutor" >"$work/out" 2>"$work/err" &
      program_pid=$!
      pids+=("$program_pid")
      connected() { [[ -n $(ls -l /proc/"$program_pid"/fd 2>/dev/null | grep socket) ]]; }
      wait_until 10 connected || fail "the tutor did not connect"
      kill -"$signal" "$program_pid"
      expect_exit 0 3
    done
    status=0
    "$tutor" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 1 ]] || fail "status $status after the display did not answer"
    [[ $(cat "$work/err") == "clock-tutor: the X display did not answer within 10 seconds" ]] ||
      fail "said: $(head -n 5 "$work/err")"
    ;;

  practice_question_and_answer)
    start_xvfb
    open_program "$tutor"
    press p
    # The first question comes in the white that the live clock left.
    wait_until 20 shows 24 368 "What time is it?" FFFFFF || fail "no question on row 24"
    wait_until 10 shows 24 416 "Think about the answer, then press a key to check it." FFFFFF ||
      fail "no think line on row 27"
    question_sentence
    press space
    wait_until 10 shows 24 416 "$hour:$minute   " FFFFFF || fail "no figures $hour:$minute"
    wait_until 10 shows 88 416 "$sentence" 55FF55 || fail "no words '$sentence'"
    shows 392 400 "Press ESC to stop" 55FF55 || fail "no first hint line"
    shows 392 416 "practising." 55FF55 || fail "no second hint line"
    shows 24 368 "What time is it?" FFFFFF || fail "the question went too early"
    press Escape
    back_to_live_clock
    shows 24 368 "$(printf '%16s')" FFFFFF || fail "the question stayed"
    shows 392 400 "$(printf '%17s')" FFFFFF || fail "the hint stayed"
    ;;

  learning_right_and_wrong_turns)
    start_xvfb
    open_program "$tutor"
    press l
    wait_until 20 shows 472 176 "Write the minutes.  " AAAAAA || fail "no rules panel"
    wait_until 10 shows 24 400 "It's " AAAAAA || fail "no opening on row 26"
    question_sentence
    xdotool type --delay 30 "$words"
    press Return
    wait_until 10 shows 24 416 "$sentence" 00AAAA || fail "no correct sentence '$sentence'"
    wait_until 10 shows 24 432 "Exactly! Press ESC to exit, any other key to continue." 00AAAA ||
      fail "'$words' was not judged right"
    shows 472 416 "$(shades 1)" 55FF55 || fail "the right answer's cell"
    shows 480 416 "$(shades 19)" 5555FF || fail "the frame after one answer"
    shows 528 432 " 1 / 1 " FFFFFF || fail "the figures after one answer"

    press space
    # The new opening, with the first answer's echo gone after it.
    second_entry() { shows 24 400 "It's " AAAAAA && shows 72 400 "$(printf '%21s')" FFFFFF; }
    wait_until 10 second_entry || fail "no opening for the second turn"
    shows 24 432 "$(printf '%59s')" FFFFFF || fail "the first verdict stayed"
    question_sentence
    # The right words in capitals are wrong: case counts.
    xdotool type --delay 30 "${words^^}"
    press Return
    wait_until 10 shows 24 416 "$sentence" 00AAAA || fail "no correct sentence '$sentence'"
    wait_until 10 shows 24 432 "Sorry, that's not right. Check the correct answer, please. " \
      00AAAA || fail "'${words^^}' was not judged wrong"
    shows 472 416 "$(shades 1)" 55FF55 || fail "the right answer's cell"
    shows 480 416 "$(shades 1)" AA0000 || fail "the wrong answer's cell"
    shows 488 416 "$(shades 18)" 5555FF || fail "the frame after two answers"
    shows 528 432 " 1 / 2 " FFFFFF || fail "the figures after two answers"

    press Escape
    back_to_live_clock
    shows 472 176 "$(printf '%20s')" FFFFFF || fail "the rules panel stayed"
    shows 0 432 "$(printf '%80s')" FFFFFF || fail "the verdict or the figures stayed"
    ;;

  error_box_goes_with_the_tutor)
    # The error box is a child process of the tutor: SIGINT to the process group (Ctrl+C in
    # a terminal) or SIGTERM to the tutor alone ends both, silently, and a display lost
    # under the box is said once.
    start_xvfb
    xvfb=${pids[-1]}
    box_up() {
      open_program setsid "$probe"
      wait_said ready
      [[ $(ps -o pgid= -p "$program_pid" | tr -d ' ') == "$program_pid" ]] ||
        fail "the probe does not lead a process group of its own"
      command_probe error
      wait_until 30 box_window "Unhandled Error #5 - $(basename "$probe")" ||
        fail "no error box"
    }
    # Processes of the group that still run (a zombie left to a parent that never reaps
    # it has ended).
    group_left() { ps -e -o pgid=,stat=,pid= | awk -v g="$program_pid" '$1 == g && $2 !~ /^Z/'; }
    group_gone() { [[ -z $(group_left) ]]; }
    for way in sigint-group sigterm display-lost; do
      box_up
      [[ -n $(group_left | awk -v p="$program_pid" '$3 != p') ]] || fail "the box is no child process"
      start=$(date +%s%N)
      case $way in
        sigint-group) kill -INT -- "-$program_pid" ;;
        sigterm) kill -TERM "$program_pid" ;;
        display-lost) kill "$xvfb" ;;
      esac
      # Within 1 s on a quiet machine; the limit allows for a loaded one.
      wait_until 3 group_gone || fail "left after $way: $(group_left)"
      echo "$way: the tutor and its box ended in $((($(date +%s%N) - start) / 1000000)) ms"
      if [[ $way == display-lost ]]; then
        expect_exit 1 5
        [[ $(cat "$work/err") == "$(basename "$probe"): the connection to the X display was lost" ]] ||
          fail "the lost display under a box said: $(head -n 5 "$work/err")"
      else
        expect_exit 0 5
        [[ -s $work/err ]] && fail "said on standard error: $(head -n 3 "$work/err")"
        box_window "Unhandled Error" && fail "the box stayed on screen after $way"
      fi
    done
    ;;

  altgr_types_accents)
    # US international makes Right Alt AltGr: AltGr+E and AltGr+U type é and ú in the
    # learning entry. Left Alt, and Right Alt once the layout is plain US again, stay Alt:
    # Alt+S gives no letter. Layouts are set while the tutor is connected, as the server
    # resets its layout when its last client leaves.
    start_xvfb
    open_program "$tutor"
    setxkbmap -display "$DISPLAY" us -variant intl
    press l
    wait_until 20 shows 24 400 "It's " AAAAAA || fail "no opening on row 26"
    # Right Alt by its key code (108 in the evdev codes): for ISO_Level3_Shift xdotool would
    # press another key, one that no keyboard has.
    xdotool keydown 108 key --delay 30 e u keyup 108
    wait_until 10 shows 24 400 "It's "$'\x82\xa3' AAAAAA || fail "AltGr+E, AltGr+U typed no é, ú"
    press Return
    wait_until 10 shows 24 432 "Sorry, that's not right. Check the correct answer, please. " \
      00AAAA || fail "the answer was not judged"
    press Escape
    back_to_live_clock
    press alt+s
    setxkbmap -display "$DISPLAY" us
    xdotool keydown 108 key s keyup 108
    press m
    wait_until 20 shows 24 32 "nglish / Spanish / both  " AAAAAA || fail "no menu after Alt+S"
    running || fail "Alt+S ended the tutor"
    "$close_window" "$window"
    expect_exit 0
    ;;

  deep_screen_opens)
    # SDL has no software framebuffer for a 30-bit screen: the tutor draws with another
    # renderer there, the same page in the same colours, and takes keys in its window.
    start_xvfb 30
    open_program "$tutor"
    wait_until 20 shows 16 32 "M" 00AA00 || fail "no green M on row 3"
    wait_until 20 page_drawn "" || fail "the window is not the start page: $(cat "$work/page.log")"
    press t
    wait_until 20 shows 208 416 "It's a quarter past three." 55FF55 || fail "no English words"
    wait_until 20 page_drawn "t" ||
      fail "the window is not the page after the key: $(cat "$work/page.log")"
    # On an 8-bit screen SDL offers no renderer at all: one line and status 1.
    start_xvfb 8
    status=0
    "$tutor" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 1 && $(cat "$work/err") == "clock-tutor: cannot open the window: "* &&
      $(wc -l <"$work/err") == 1 ]] || fail "on 8 bits: status $status, said $(head -n 5 "$work/err")"
    ;;

  time_zone_change_followed)
    # The live clock follows a change of the system's zone (a laptop that travels, a new
    # setting) with TZ unset, and a TZ that is set still decides. The zone files are bound
    # over /etc/localtime in a private mount namespace of the tutor's own: the machine's
    # zone is never touched, which is checked from outside. Real time of day.
    fake_time=""
    zones=/usr/share/zoneinfo
    [[ -f $zones/Asia/Tokyo && -f $zones/America/New_York ]] || fail "no zone files (tzdata)"
    if ! unshare -m --propagation private mount --bind "$zones/Asia/Tokyo" /etc/localtime \
      2>/dev/null; then
      echo "SKIP: no bind mount over /etc/localtime in a private mount namespace (unshare -m)"
      exit 77
    fi
    machine_zone() {
      stat -L -c '%d %i %Y' /etc/localtime
      grep -E 'localtime|zoneinfo' /proc/self/mountinfo || true
    }
    machine=$(machine_zone)
    hour=-- minute=--
    # True when the digital clock and the time text on row 3 show the zone's hour and
    # minute as it was just before reading them or just after (the minute may turn).
    shows_zone() {
      local before after
      before=$(TZ=$1 date +%H:%M)
      clock_time && shows 280 32 "$hour:$minute" FFFFFF || return 1
      after=$(TZ=$1 date +%H:%M)
      [[ $hour:$minute == "$before" || $hour:$minute == "$after" ]]
    }
    start_xvfb
    open_program env -u TZ unshare -m --propagation private \
      sh -c 'mount --bind "$1" /etc/localtime && exec "$2"' sh "$zones/Asia/Tokyo" "$tutor"
    wait_until 10 shows_zone Asia/Tokyo || fail "not Tokyo's time: $hour:$minute"
    start=$(date +%s%N)
    nsenter -t "$program_pid" -m -r mount --bind "$zones/America/New_York" /etc/localtime
    wait_until 10 shows_zone America/New_York || fail "still $hour:$minute after the change"
    echo "the window showed the new zone $((($(date +%s%N) - start) / 1000000)) ms after the change"
    # The clock's hands too: the whole window is the page at the time on row 3.
    wait_until 10 page_drawn "" || fail "not the page at the new time: $(cat "$work/page.log")"
    [[ $(machine_zone) == "$machine" ]] || fail "the machine's zone changed: $(machine_zone)"

    # A second tutor in the same namespace, its TZ half an hour off every zone here, keeps
    # its time when the zone changes back, which the first one shows has been seen. Its
    # window goes below the first one's clocks and time text.
    unset_tutor=$program_pid unset_window=$window
    xdotool windowmove --sync "$window" 0 0
    open_program env TZ=XST-05:30 nsenter -t "$unset_tutor" -m -r "$tutor"
    set_window=$window
    xdotool windowmove --sync "$window" 0 288
    wait_until 10 shows_zone XST-05:30 || fail "TZ set: $hour:$minute"
    nsenter -t "$unset_tutor" -m -r mount --bind "$zones/Asia/Tokyo" /etc/localtime
    window=$unset_window
    wait_until 10 shows_zone Asia/Tokyo || fail "not back to Tokyo: $hour:$minute"
    window=$set_window
    wait_until 10 shows_zone XST-05:30 || fail "TZ set, after the change: $hour:$minute"
    [[ $(machine_zone) == "$machine" ]] || fail "the machine's zone changed: $(machine_zone)"
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "PASS ($case_name)"
