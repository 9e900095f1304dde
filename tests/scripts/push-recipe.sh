#!/usr/bin/env bash
# The push recipe as a person follows it: starts the built sandbox the way scripts/run does, runs
# each command scripts/run prints (push_recipe) and the one README.md gives, exactly as written,
# and checks that the sandbox took each message and hands it on at the app's poll address.
#
#   tests/scripts/push-recipe.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
export BUILD_DIR=${1:?usage: push-recipe.sh BUILD_DIR}
. tools/lib/sandbox.sh

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs one command as printed; the sandbox must answer "code" 0.
run_printed() {
  local what=$1 command=$2 answer
  echo "$what: $command"
  answer=$(eval "$command" 2>"$work/curl.err") || { fail "$what: the command failed: $(cat "$work/curl.err")"; return; }
  case "$answer" in
    *'"code":0'*) ;;
    *) fail "$what: the sandbox answered $answer" ;;
  esac
}

start_sandbox "$work/sandbox.log"

# What scripts/run prints for the sandbox it started (its --api-base is $sandbox_url).
mapfile -t printed < <(push_recipe "$sandbox_url")
[ ${#printed[@]} -eq 2 ] || fail "push_recipe printed ${#printed[@]} lines, not 2"
for line in "${printed[@]}"; do
  run_printed "${line%%: *}" "${line#*: }"
done

# README's recipe, with the sandbox's port in place of PORT.
readme=$(grep -o "curl -X POST 'http://127.0.0.1:PORT/[^']*'" README.md | head -n 1 || true)
if [ -z "$readme" ]; then
  fail "README.md gives no push command"
else
  port=${sandbox_url#http://127.0.0.1:}
  run_printed "README" "${readme//PORT/${port%/}}"
fi

# The app collects from the address scripts/run gives it: both messages wait there.
poll=$(curl -sS "$(sandbox_address "$sandbox_url" sandbox/push/poll)")
echo "poll: $poll"
case "$poll" in
  *'"messages":[{'*'},{'*'"notifications":[{'*) ;;
  *) fail "the poll did not hand on two cards and a notification" ;;
esac

# Every card kind README names points at a record the sandbox has: the detail request the app
# sends for the message's item answers code 0.
for kind in notice article image mission; do
  curl -sS -X POST "$(sandbox_address "$sandbox_url" "sandbox/push?kind=$kind")" >/dev/null
  message=$(curl -sS "$(sandbox_address "$sandbox_url" sandbox/push/poll)")
  type=$(printf '%s' "$message" | grep -o '"type":[0-9]*' | head -n 1 | cut -d: -f2 || true)
  id=$(printf '%s' "$message" | grep -o '"type_value":{"id":"[^"]*"' | head -n 1 | sed 's/.*"id":"//; s/"$//' || true)
  case "$type" in
    1) [ -z "$id" ] || fail "$kind: a notice names an item ($id)"; continue ;;
    2) detail="api/content/getContentDetail"; key=contentId ;;
    3) detail="api/imageMoney/getImageMoneyDetail"; key=imageMoneyId ;;
    4) detail="api/mission/getMissionDetail"; key=missionId ;;
    *) fail "$kind: the message has no card type: $message"; continue ;;
  esac
  [ -n "$id" ] || { fail "$kind: the message names no item: $message"; continue; }
  run_printed "$kind's item $id" "curl -sS -X POST --data-urlencode '$key=$id' '$(sandbox_address "$sandbox_url" "$detail")'"
done

if [ "$failures" -gt 0 ]; then
  cat "$work/sandbox.log" >&2
  exit 1
fi
echo "the printed push commands work"
