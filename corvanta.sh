#!/usr/bin/env bash
# Sets up a Debian machine for Corvanta, builds it, and runs the program or its tests.
#   ./corvanta.sh run        build and start the program
#   ./corvanta.sh test       build and run every test
#   ./corvanta.sh sanitize   the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
# The word is checked before anything is installed.
case "${1:-}" in
  run | test | sanitize) ;;
  "") echo "usage: $0 run|test|sanitize" >&2; exit 2 ;;
  *) echo "$0: unknown command '$1'; usage: $0 run|test|sanitize" >&2; exit 2 ;;
esac
cd "$(dirname "$0")"

# The build; the desktop test's X server, window manager and tools to drive and read the windows;
# the install test's validators.
packages=(g++ make cmake qt6-base-dev fonts-dejavu-core
          xvfb openbox xdotool x11-utils
          desktop-file-utils appstream)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Corvanta needs these packages. Install them, then run this command again:" >&2
    echo "sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc)
build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

case "${1:-}" in
  run)
    build default
    exec ./build/corvanta
    ;;
  test)
    build default
    ctest --preset default -j "$jobs"
    ;;
  sanitize)
    build sanitize
    ctest --preset sanitize -j "$jobs"
    ;;
  *)
    echo "usage: $0 run|test|sanitize" >&2
    exit 2
    ;;
esac
