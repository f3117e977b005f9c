#!/usr/bin/env bash
# Uses the real program as a user does, on an X server of its own with a window manager: a minimised
# window comes back, in front and active, as it was; a window shown again stands where the user left
# it, at the size the user gave it; Enter presses the focused button. Usage: desktop_check.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

for tool in Xvfb openbox xdotool xprop xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; ./corvanta.sh test installs it" >&2
    exit 1
  fi
done

# A display number of its own, so that runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for ((i = 0; i < 100; i++)); do
  [[ -s $work/display ]] && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -s $work/display ]]; then
  cat "$work/xvfb.log" >&2
  if [[ ${CI:-} == true ]]; then
    echo "FAIL: Xvfb could not start, and under CI the desktop test must run" >&2
    exit 1
  fi
  echo "SKIP: Xvfb could not start here, so the desktop test cannot run" >&2
  exit 77
fi
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the command until it succeeds, for up to three seconds.
eventually() {
  for ((try = 0; try < 60; try++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
eventually wm_running ||
  { echo "FAIL: the window manager did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

# --- what a window looks like to the window manager --------------------------------------------

visible() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Iconic"; }
normal_state() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Normal"; }
maximised() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "MAXIMIZED_VERT.*MAXIMIZED_HORZ\|MAXIMIZED_HORZ.*MAXIMIZED_VERT"; }
active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
# The top of the window manager's stacking order.
in_front() { [[ $(xprop -root _NET_CLIENT_LIST_STACKING | awk -F', ' '{print $NF}') == $(printf '0x%x' "$1") ]]; }
place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                           /^  Width/{w=$2} /^  Height/{h=$2} END{print x, y, w, h}'
}
gone() { ! visible "$1"; }
shown_in_front_and_active() { normal_state "$1" && visible "$1" && active "$1" && in_front "$1"; }

# The one shown window with this caption.
find_window() {
  local found
  found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
  [[ -n $found ]] && echo "$found"
}
window_called() { eventually find_window "$1"; }

# --- what the user does ------------------------------------------------------------------------

# Clicks the middle of a control, given by its place in its window in twips (15 to a pixel).
click() {
  local window=$1 left=$2 top=$3 width=$4 height=$5
  # Brought to the front first, as a click on it would, so that no other window covers the control.
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool mousemove --window "$window" $(((left + width / 2) / 15)) $(((top + height / 2) / 15)) click 1
  sleep 0.1
}
# Drags the window by its title bar so that its client area lands at x, y.
drag() {
  local window=$1 x=$2 y=$3 at
  read -r -a at < <(place "$window")
  xdotool mousemove $((at[0] + 40)) $((at[1] - 8)) sleep 0.05 mousedown 1 sleep 0.05 \
    mousemove $((at[0] + 50)) $((at[1])) sleep 0.05 mousemove $((x + 30)) $((y - 10)) sleep 0.05 \
    mousemove $((x + 40)) $((y - 8)) sleep 0.05 mouseup 1
}
resize() { xdotool windowsize "$1" "$2" "$3"; }
maximise() {  # a double click on the title bar
  local at
  read -r -a at < <(place "$1")
  xdotool mousemove $((at[0] + 40)) $((at[1] - 8)) click --repeat 2 --delay 80 1
}
keys() {
  xdotool windowactivate --sync "$1" 2>/dev/null
  shift
  xdotool key "$@"
  sleep 0.1
}

window_called Corvanta >/dev/null || { echo "FAIL: the navigation window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }
navigation=$(find_window Corvanta)

# The navigation window's buttons (twips).
declare -A button=(
  [cmdMoveDex]="240 840 1455 735" [cmdContest]="1920 840 1455 735" [cmdItemdex]="3600 840 1455 735"
  [cmdBerryDex]="240 1800 1455 735" [cmdPokéblock]="1920 1800 1455 735" [cmdNatures]="3600 1800 1455 735"
  [cmdTypeCalculator]="240 2760 1455 735" [cmdBreedingInfo]="1920 2760 1455 735" [cmdRoutes]="3600 2760 1455 735"
  [cmdExit]="1920 3720 1575 735" [Command1]="4320 4200 735 255"
)
nav() { click "$navigation" ${button[$1]}; }

# --- Enter presses the focused button ---------------------------------------------------------

# At start the focus is on "MoveDex".
keys "$navigation" Return
eventually find_window MoveDex >/dev/null || fail "Enter on the focused \"MoveDex\" did not open the MoveDex"
# Tab from "MoveDex" reaches "Contest MoveDex"; the keypad's Enter presses it too.
nav cmdMoveDex
keys "$navigation" Tab KP_Enter
contest=$(window_called MoveDex)
if [[ -n $contest ]] && eventually active "$contest" && [[ $(place "$contest" | cut -d' ' -f4) -lt 500 ]]; then
  :
else
  fail "keypad Enter on the focused \"Contest MoveDex\" did not open the Contest MoveDex"
fi
# Esc presses nothing in a window without a cancel button.
nav cmdTypeCalculator
typecalc=$(window_called "Type Calculator")
keys "$typecalc" Escape
sleep 0.2
visible "$typecalc" || fail "Esc hid the Type Calculator, which has no cancel button"
# In the About box Enter on the picture presses the default OK, Esc the cancel OK.
for key in Return Escape; do
  nav Command1
  about=$(window_called "About Corvanta")
  keys "$about" Tab "$key"
  eventually gone "$about" || fail "$key on the About box's picture did not press OK"
done

# --- the windows: how each is opened, and its back button (twips) ----------------------------

open_tool() { nav "$1"; }
open_combos() { nav cmdContest; click "$(window_called MoveDex)" 5520 3480 1815 495; }
open_rules() { nav cmdBreedingInfo; click "$(window_called "Breeding Groups and Information")" 240 4560 2535 855; }
open_about() { nav Command1; }

#            caption                            opened by                       its back button
windows=(
  "Type Calculator|open_tool cmdTypeCalculator|600 4440 1335 615"
  "BerryDex|open_tool cmdBerryDex|360 6000 1335 615"
  "ItemDex|open_tool cmdItemdex|7800 2160 1335 615"
  "MoveDex|open_tool cmdMoveDex|6000 240 1335 615"
  "Pokémon Natures|open_tool cmdNatures|3960 600 1335 615"
  "Pokéblock information|open_tool cmdPokéblock|5160 3240 1335 615"
  "Breeding Groups and Information|open_tool cmdBreedingInfo|7440 4680 1335 615"
  "MoveDex|open_tool cmdContest|6000 240 1335 615"
  "Pokémon By Route|open_tool cmdRoutes|4200 2280 1455 855"
  "Move Combos|open_combos|4440 2640 1455 735"
  "Breeding Rules|open_rules|3720 5880 2055 615"
  "About Corvanta|open_about|"
)

# --- a minimised window comes back by its own opening, in front and active --------------------

for entry in "${windows[@]}"; do
  IFS='|' read -r caption opener back <<<"$entry"
  # Minimising the About box takes its owner, the navigation window, with it.
  [[ -n $back ]] || continue
  $opener
  window=$(window_called "$caption")
  [[ -n $window ]] || { fail "$opener: no window \"$caption\""; continue; }
  # Some are maximised first, and must come back maximised.
  want_maximised=false
  if [[ $caption == "MoveDex" || $caption == "Breeding Groups and Information" || $caption == "Move Combos" ]]; then
    maximise "$window"
    eventually maximised "$window" || fail "\"$caption\" could not be maximised"
    want_maximised=true
  fi
  xdotool windowminimize "$window"
  eventually iconic "$window" || { fail "\"$caption\" could not be minimised"; continue; }
  $opener
  eventually shown_in_front_and_active "$window" ||
    fail "$opener: the minimised \"$caption\" did not come back in front and active"
  if $want_maximised; then
    maximised "$window" || fail "$opener: the minimised \"$caption\" came back, but no longer maximised"
    maximise "$window"
    eventually normal_state "$window"
    eventually bash -c "! xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED"
  fi
done
# Back to the starting place: the companions go by their back buttons.
open_combos && click "$(window_called "Move Combos")" 4440 2640 1455 735
open_rules && click "$(window_called "Breeding Rules")" 3720 5880 2055 615

# --- a window shown again stands where the user left it ----------------------------------------

# The ways a window is hidden and shown again, each ending with the window shown.
again_by_own() { $1; }
again_by_back() { click "$2" $3; $1; }
again_by_other() {
  if [[ $1 == "open_tool cmdRoutes" ]]; then nav cmdNatures; else nav cmdRoutes; fi
  $1
}

row=0
for entry in "${windows[@]}"; do
  IFS='|' read -r caption opener back <<<"$entry"
  [[ -n $back ]] || continue  # the About box goes by OK, and is placed anew
  row=$((row + 1))
  $opener
  window=$(window_called "$caption")
  [[ -n $window ]] || { fail "$opener: no window \"$caption\""; continue; }
  read -r -a was < <(place "$window")
  x=$((60 + 37 * row)) y=$((70 + 23 * row))
  drag "$window" "$x" "$y"
  eventually bash -c "xwininfo -id $window | grep -q 'Absolute upper-left X:  $x\$'"
  resize "$window" $((was[2] + 40)) $((was[3] + 24))
  sleep 0.1
  wanted=$(place "$window")
  [[ $wanted != "${was[*]}" ]] || fail "\"$caption\" could not be moved"
  for way in again_by_own again_by_back again_by_other; do
    [[ $caption == "Move Combos" || $caption == "Breeding Rules" ]] && [[ $way == again_by_other ]] && continue
    $way "$opener" "$window" "$back"
    # The window manager places a window before it maps it.
    eventually visible "$window" || { fail "$way: \"$caption\" was not shown again"; continue; }
    got=$(place "$window")
    [[ $got == "$wanted" ]] || fail "$way: \"$caption\" came back at $got instead of $wanted (x y width height)"
  done
done

# --- the end: Exit ends the program ----------------------------------------------------------

nav cmdExit
for ((i = 0; i < 60; i++)); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$program_pid" 2>/dev/null; then
  fail "\"Exit\" did not end the program"
else
  wait "$program_pid" || fail "the program ended with status $?"
fi
if ((failures)); then
  echo "--- the program's output:" >&2
  cat "$work/program.log" >&2
  exit 1
fi
echo "desktop test: every check passed"
