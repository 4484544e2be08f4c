#!/usr/bin/env bash
# The real binary under Xvfb, several runs: the time from start to the first frame on
# screen, the peak resident memory, and the CPU used by the whole process (every thread)
# while it idles 10 s showing the live clock. Prints each run and the medians.
# Usage: bench/platform_bench.sh [BUILD-DIR] [RUNS] [KEYS]   (after building; goals:
# 100 ms, 20 MB, 0.5% of one core). KEYS are typed into the window before the idle
# window: "t" idles with the time in words shown.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
keys=${3:-}
tutor=$build/clock-tutor
first_frame=$build/bench/first_frame
[[ -x $tutor && -x $first_frame ]] || { echo "build $tutor and $first_frame first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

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

printf '%-5s %16s %16s %18s\n' run "first frame ms" "peak RSS MB" "idle CPU % core"
for run in $(seq "$runs"); do
  read -r pid frame_ms < <("$first_frame" "$tutor")
  pids+=("$pid")
  if [[ -n $keys ]]; then
    window=$(xdotool search --onlyvisible --pid "$pid" | tail -n 1)
    xdotool windowfocus --sync "$window"
    xdotool type --delay 30 "$keys"
  fi
  sleep 2  # let start-up settle, and the keys take effect, before the idle window
  before=$(cpu_ns "$pid")
  sleep 10
  after=$(cpu_ns "$pid")
  peak_kb=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  cpu=$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.3f", (b - a) / 1e7 / 10 }')
  mb=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')
  printf '%-5s %16s %16s %18s\n' "$run" "$frame_ms" "$mb" "$cpu"
  echo "$frame_ms" >>"$work/frame"
  echo "$mb" >>"$work/memory"
  echo "$cpu" >>"$work/cpu"
done
printf '%-5s %16s %16s %18s\n' median "$(median <"$work/frame")" "$(median <"$work/memory")" \
  "$(median <"$work/cpu")"
