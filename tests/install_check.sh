#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the installed program starts, and that a
# program in the installed folder finds its pictures when run read-only, as another user, from elsewhere.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'chmod -R u+w "$prefix"; rm -rf "$prefix"' EXIT
chmod 755 "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

home=$prefix/lib/corvanta
for file in "$prefix/bin/corvanta" "$home/corvanta" "$home/Images/Types/Psychic.bmp" "$home/Images/Types/Tough.bmp" \
            "$prefix/share/applications/corvanta.desktop" "$prefix/share/icons/hicolor/32x32/apps/corvanta.png" \
            "$prefix/share/icons/hicolor/16x16/apps/corvanta.png"; do
  [[ -e $file ]] || { echo "missing after install: $file" >&2; exit 1; }
done
[[ $(ls "$home/Images/Types" | wc -l) -eq 22 ]] || { echo "expected 22 pictures" >&2; exit 1; }

# The installed program keeps running until it is stopped.
status=0
(cd / && QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/corvanta") >/dev/null 2>&1 || status=$?
[[ $status -eq 124 ]] || { echo "the installed program ended with status $status" >&2; exit 1; }

# The picture check, from the installed folder, read-only, as another user, started from /.
cp "$build/test_Pictures" "$home/"
chmod -R a-w "$prefix"
runas=()
if [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null; then
  runas=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
(cd / && env QT_QPA_PLATFORM=offscreen HOME=/tmp XDG_RUNTIME_DIR= \
   "${runas[@]}" "$home/test_Pictures" typePicturesBesideTheProgram) >/dev/null
echo "installed program and pictures found"
