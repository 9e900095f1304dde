# Shared by scripts/run, tools/screenshots and tests/scripts/push-recipe.sh: builds the app and the
# sandbox, starts the sandbox on a free loopback port and prints its push recipe. Source it, then:
#   build_app [TARGET...]           builds yarrowlet-sandbox and the targets (default: yarrowlet)
#                                   into $build
#   start_sandbox LOG [ARGS...]     starts it (output to LOG, "-" for the terminal); sets
#                                   $sandbox_url (the service address, ending in "/"); the
#                                   sandbox stops when the script exits
#   sandbox_address BASE PATH       BASE and PATH joined by exactly one "/"
#   push_recipe BASE                prints the curl commands that make the sandbox at BASE send
#                                   a push card and a remote notification, one a line
#                                   ("what: command")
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

sandbox_address() {
  local base=${1%/} path=${2#/}
  printf '%s/%s\n' "$base" "$path"
}

push_recipe() {
  echo "push a card: curl -X POST '$(sandbox_address "$1" 'sandbox/push?kind=article')'"
  echo "a remote notification: curl -X POST '$(sandbox_address "$1" 'sandbox/push?kind=remote')'"
}
