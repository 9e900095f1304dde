# Shared by scripts/run and tools/screenshots: builds the app and the sandbox, and starts the
# sandbox on a free loopback port. Source it, then:
#   build_app [TARGET...]           builds yarrowlet-sandbox and the targets (default: yarrowlet)
#                                   into $build
#   start_sandbox LOG [ARGS...]     starts it (output to LOG, "-" for the terminal); sets
#                                   $sandbox_url; the sandbox stops when the script exits
build=${BUILD_DIR:-build}
work=$(mktemp -d)
sandbox_pid=""

stop_sandbox() {
  if [ -n "$sandbox_pid" ]; then
    kill "$sandbox_pid" 2>/dev/null || true
    wait "$sandbox_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_sandbox EXIT INT TERM

build_app() {
  scripts/setup
  cmake -S . -B "$build" -G Ninja >/dev/null
  local targets=("$@")
  [ ${#targets[@]} -gt 0 ] || targets=(yarrowlet)
  cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" yarrowlet-sandbox
}

start_sandbox() {
  local log=$1
  shift
  if [ "$log" = "-" ]; then
    "$build/sandbox/yarrowlet-sandbox" --port 0 --port-file "$work/port" "$@" &
  else
    "$build/sandbox/yarrowlet-sandbox" --port 0 --port-file "$work/port" "$@" >"$log" 2>&1 &
  fi
  sandbox_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$work/port" ] && break
    kill -0 "$sandbox_pid" 2>/dev/null || { echo "the sandbox did not start" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$work/port" ] || { echo "the sandbox did not report its port" >&2; exit 1; }
  sandbox_url="http://127.0.0.1:$(tr -d '[:space:]' <"$work/port")/"
}
