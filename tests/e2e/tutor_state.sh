# Where the real tutor is, from what its window shows: sourced by the end-to-end scripts
# and the platform benchmark. The sourcing script sets window, work and screen_check.

# Reads the window into screen.txt: whether the clock picture is intact, and every row.
read_screen() {
  import -window "$window" -depth 8 "ppm:$work/screen.ppm" 2>/dev/null &&
    "$screen_check" "$work/screen.ppm" >"$work/screen.txt"
}

row() { sed -n "s/^row $1: //p" "$work/screen.txt"; }

picture_kept() { grep -qx "picture kept" "$work/screen.txt"; }

# The state, from the screen last read.
state() {
  local r3 r26 r27 r28 r30
  r3=$(row 3) r26=$(row 26) r27=$(row 27) r28=$(row 28) r30=$(row 30)
  if [[ $r30 == "Press any key to continue"* ]]; then
    echo end-prompt
  elif [[ ${r28:3} =~ ^(Exactly!|.Exacto!|Sorry,|Lo\ siento,) ]]; then
    echo verdict
  elif [[ ${r26:49:14} == "Press ESC to s" || ${r26:49:14} == "Pulsa ESC para" ]]; then
    echo practice-answer
  elif [[ ${r27:3:9} == "Think abo" || ${r27:3:9} == "Piensa en" ]]; then
    echo practice-question
  elif [[ ${r26:3} =~ ^(It\'s\ |Es\ la\ |Son\ las\ ) ]]; then
    echo learning-entry
  elif [[ ${r3:35:8} =~ ^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]$ ]]; then
    echo live
  else
    echo unknown
  fi
}

in_state() { read_screen && [[ $(state) == "$1" ]]; }

left_state() { read_screen && [[ $(state) != "$1" ]]; }
