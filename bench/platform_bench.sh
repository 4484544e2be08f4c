#!/usr/bin/env bash
# The real binary under Xvfb, several runs: the time from start to the first frame on
# screen, the peak resident memory, and the CPU used by the whole process (every thread)
# while it idles in each of its waiting states. Prints each run and the medians.
# Usage: bench/platform_bench.sh [BUILD-DIR] [RUNS] [IDLE-SECONDS]   (a build that has the
# tests too, for the screen reader: by default build-test/, which ./test makes; goals:
# 100 ms, 20 MB, 0.5% of one core with the live clock and its words, 0.15% in every other
# waiting state)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
runs=${2:-5}
idle=${3:-10}
tutor=$build/clock-tutor
first_frame=$build/bench/first_frame
screen_check=$build/tests/e2e/screen_check
for tool in "$tutor" "$first_frame" "$screen_check"; do
  [[ -x $tool ]] || { echo "build $tool first" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
source tests/e2e/tutor_state.sh

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"

# Nanoseconds on a CPU, all threads of the process together.
cpu_ns() {
  local total=0 ns
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" || continue
    total=$((total + ns))
  done
  echo "$total"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The waiting states in the order one run walks through them, each with the keys that
# lead there from the one before.
states=(live live-words practice-question practice-answer learning-entry learning-verdict end-prompt)
declare -A keys_to=(
  [live]="" [live-words]="t" [practice-question]="p" [practice-answer]="space"
  [learning-entry]="Escape l" [learning-verdict]="x Return" [end-prompt]="Escape Escape"
)
declare -A shown_as=(
  [live]=live [live-words]=live [practice-question]=practice-question
  [practice-answer]=practice-answer [learning-entry]=learning-entry
  [learning-verdict]=verdict [end-prompt]=end-prompt
)

reach() {
  local end=$((SECONDS + 20))
  # One key at a time, each taken before the next: the live clock takes one a second.
  # (A long --delay would hold each key down long enough to repeat.)
  for key in ${keys_to[$1]}; do
    xdotool key --clearmodifiers "$key"
    sleep 1.5
  done
  until in_state "${shown_as[$1]}"; do
    ((SECONDS < end)) || { echo "the tutor did not reach $1: $(state)" >&2; cat "$work/screen.txt" >&2; exit 1; }
    sleep 0.1
  done
  sleep 1.5  # the key's pass and the frames after it settle before the idle window
}

header=$(printf '%-6s %9s %8s' run "frame ms" "RSS MB")
for state in "${states[@]}"; do header+=$(printf ' %18s' "$state"); done
echo "idle CPU in % of one core over $idle s per state"
echo "$header"
for run in $(seq "$runs"); do
  read -r pid frame_ms < <("$first_frame" "$tutor")
  pids+=("$pid")
  window=$(xdotool search --onlyvisible --pid "$pid" | tail -n 1)
  xdotool windowfocus --sync "$window"
  line=$(printf '%-6s %9s' "$run" "$frame_ms")
  cpus=()
  for state in "${states[@]}"; do
    reach "$state"
    before=$(cpu_ns "$pid")
    sleep "$idle"
    after=$(cpu_ns "$pid")
    cpu=$(awk -v a="$before" -v b="$after" -v s="$idle" 'BEGIN { printf "%.3f", (b - a) / 1e7 / s }')
    cpus+=("$cpu")
    echo "$cpu" >>"$work/cpu-$state"
  done
  peak_kb=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  mb=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')
  line+=$(printf ' %8s' "$mb")
  for cpu in "${cpus[@]}"; do line+=$(printf ' %18s' "$cpu"); done
  echo "$line"
  echo "$frame_ms" >>"$work/frame"
  echo "$mb" >>"$work/memory"
done
line=$(printf '%-6s %9s %8s' median "$(median <"$work/frame")" "$(median <"$work/memory")")
for state in "${states[@]}"; do line+=$(printf ' %18s' "$(median <"$work/cpu-$state")"); done
echo "$line"
