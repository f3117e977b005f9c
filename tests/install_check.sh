#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the installed program starts, that its desktop
# entry, icons and metainfo are where a desktop looks and pass their validators, and that a program in
# the installed folder finds its pictures when run read-only, as another user, from elsewhere.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'chmod -R u+w "$prefix"; rm -rf "$prefix"' EXIT
chmod 755 "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

home=$prefix/lib/corvanta
id=org.corvanta.corvanta
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor
for file in "$prefix/bin/corvanta" "$home/corvanta" "$home/Images/Types/Psychic.bmp" "$home/Images/Types/Tough.bmp" \
            "$desktop" "$metainfo" "$icons/scalable/apps/corvanta.svg"; do
  [[ -e $file ]] || { echo "missing after install: $file" >&2; exit 1; }
done
[[ $(ls "$home/Images/Types" | wc -l) -eq 22 ]] || { echo "expected 22 pictures" >&2; exit 1; }
for size in 16 32 48 64 128 256; do
  icon=$icons/${size}x${size}/apps/corvanta.png
  [[ -e $icon ]] || { echo "missing after install: $icon" >&2; exit 1; }
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  [[ $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n') == $(printf '%08x%08x' "$size" "$size") ]] ||
    { echo "$icon is not $size x $size pixels" >&2; exit 1; }
done

# Both validators must be silent: desktop-file-validate prints hints without failing on them.
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (see the README's set-up)" >&2; exit 1; }
done
report=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $report ]] ||
  { echo "desktop-file-validate: ${report:-failed}" >&2; exit 1; }
grep -qx "Icon=corvanta" "$desktop" || { echo "the desktop entry does not name the installed icon" >&2; exit 1; }
appstreamcli validate --no-net --strict "$metainfo" >/dev/null ||
  { appstreamcli validate --no-net --strict "$metainfo" >&2; exit 1; }
appstreamcli validate-tree --no-net --strict "$prefix" >/dev/null ||
  { appstreamcli validate-tree --no-net --strict "$prefix" >&2; exit 1; }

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
