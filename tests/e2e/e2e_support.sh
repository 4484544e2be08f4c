# What the end-to-end scripts share: Xvfb on a free display, the program under a faked time
# of day, its window, keys, and waits that poll with a time limit.
#
# The sourcing script defines fail (which reports and exits).

work=$(mktemp -d)  # scratch, removed at the end with every process in pids
# The sound library keeps its runtime folder here rather than in a /tmp/pulse-* of its own
# making, which would outlive the test.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
program_pid=""
window=""

cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    # libfaketime keeps a shared memory and a semaphore per process, which a program that
    # ends by _Exit never removes.
    rm -f "/dev/shm/faketime_shm_$pid" "/dev/shm/sem.faketime_sem_$pid"
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Runs the command until it succeeds or the seconds run out.
wait_until() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}

# Starts Xvfb on a free display, its screen 24 bits deep unless a depth is given.
start_xvfb() {
  local depth=${1:-24}
  rm -f "$work/display"  # a number left by an earlier server must not be read as this one's
  Xvfb -displayfd 3 -screen 0 "1024x768x$depth" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_until 30 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# Starts the program (a command and its arguments) with its standard input from a pipe the
# test writes commands to. The time of day is faked (unless fake_time is empty); the
# monotonic clock is left alone, as sleeps rely on it.
fake_time="@2026-12-14 03:15:00"
start_program() {
  rm -f "$work/in" "$work/out" "$work/err"
  mkfifo "$work/in"
  local preload=() library
  if [[ -n $fake_time ]]; then
    # Its folder differs from one architecture to another; the package that holds it says.
    library=$(dpkg -L libfaketime | grep -m 1 '/libfaketimeMT\.so\.1$') ||
      fail "libfaketimeMT.so.1 not found in the libfaketime package"
    preload=(LD_PRELOAD="$library" FAKETIME="$fake_time" FAKETIME_DONT_FAKE_MONOTONIC=1)
  fi
  env "${preload[@]}" "$@" <"$work/in" >"$work/out" 2>"$work/err" &
  program_pid=$!
  pids+=("$program_pid")
  exec 5>"$work/in"
}

running() { kill -0 "$program_pid" 2>/dev/null; }

# Waits for the program to end and checks its exit status: expect_exit STATUS [SECONDS].
expect_exit() {
  local expected=$1 seconds=${2:-30} status=0
  wait_until "$seconds" bash -c "! kill -0 $program_pid 2>/dev/null" ||
    fail "the program did not end within $seconds s"
  wait "$program_pid" || status=$?
  [[ $status == "$expected" ]] || fail "exit status $status, expected $expected"
}

# SDL may replace its first window right after making it: the id counts once it stayed.
window_stable() {
  local id
  id=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | tail -n 1) || true
  if [[ -n $id && $id == "$window" ]]; then
    ((++window_seen >= 5))
  else
    window=$id
    window_seen=0
    return 1
  fi
}

window_or_gone() { window_stable || ! running; }

# Starts the program (start_program) and finds its window. Now and then, on a loaded machine
# with servers starting and stopping beside it, a program finds no display at its start
# ("x11 not available"), or loses it, while its server serves every other client: that
# start alone is tried once more, and said. Any other end before the window fails.
open_program() {
  local attempt status server
  for attempt in 1 2; do
    start_program "$@"
    window="" window_seen=0
    wait_until 30 window_or_gone || fail "no window of the program appeared"
    if running; then
      xdotool windowfocus --sync "$window"
      return
    fi
    status=0 server=serves
    wait "$program_pid" || status=$?
    grep -Eq "no X display|connection to the X display was lost" "$work/err" && ((attempt == 1)) ||
      fail "the program ended before its window appeared, status $status"
    xdpyinfo >/dev/null 2>&1 || server="does not serve"
    echo "note: the program lost its display at its start ($(cat "$work/err")); the server" \
      "$server other clients; started again"
  done
}

press() { xdotool key --clearmodifiers --delay 30 "$@"; }
