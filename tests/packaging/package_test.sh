#!/usr/bin/env bash
# Packs the built tree into the Debian package and checks it as Debian's tools
# and a user would: the file list and the control fields, lintian, the desktop
# entry and AppStream validators, the man page, the icon sizes, and the packed
# program itself run from the unpacked tree.
# Usage: package_test.sh BUILD_DIR VERSION
# Every check runs and reports; the script fails at the end when one failed.
set -uo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FEHLER: $*" >&2
  failures=$((failures + 1))
}

# Prints its stdin to stderr under a heading, when there is any.
show() {
  local text
  text=$(cat)
  [[ -z $text ]] || printf '%s:\n%s\n' "$1" "$text" >&2
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb=$work/out/quorbel_${version}_amd64.deb
if [[ ! -f $deb ]]; then
  ls "$work/out" >&2
  echo "FEHLER: $deb fehlt" >&2
  exit 1
fi

# The file list: mode, owner and path of every entry (and where each link points).
dpkg-deb -c "$deb" | awk '{ line = $1 " " $2; for (i = 6; i <= NF; i++) line = line " " $i; print line }' \
  | LC_ALL=C sort -k3 >"$work/files.txt"
diff -u "$here/expected-files.txt" "$work/files.txt" | show "Dateiliste weicht ab (- erwartet, + im Paket)"
cmp -s "$here/expected-files.txt" "$work/files.txt" || fail "Dateiliste"

# Control fields that are fixed.
while IFS='|' read -r field expected; do
  actual=$(dpkg-deb -f "$deb" "$field")
  [[ $actual == "$expected" ]] || fail "$field ist '$actual', erwartet '$expected'"
done <<FIELDS
Package|quorbel
Version|$version
Architecture|amd64
Section|misc
Priority|optional
Maintainer|Musterfirma Software <quorbel@muster.example.org>
Homepage|https://muster.example.org/
Recommends|fonts-liberation2, qt6-translations-l10n
FIELDS

# Dependencies come from the linked libraries, each with the version dpkg-shlibdeps
# derives, plus the window-system plugins the program loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 'libstdc\+\+6' libgcc-s1 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo; do
  grep -Eq "(^|, )$library \(>= [^)]+\)(,|$)" <<<"$depends" || fail "Depends ohne $library: $depends"
done
grep -Eq '(^|, )qt6-qpa-plugins(,|$)' <<<"$depends" || fail "Depends ohne qt6-qpa-plugins: $depends"

# The description: an English synopsis, then an English and a German paragraph.
description=$(dpkg-deb -f "$deb" Description)
[[ $(head -n1 <<<"$description") == "calculator for instalment credit (Ratenkredit-Rechner)" ]] \
  || fail "Kurzbeschreibung: $(head -n1 <<<"$description")"
grep -q '^ Quorbel works out an instalment credit' <<<"$description" || fail "englische Beschreibung fehlt"
grep -q '^ \.$' <<<"$description" || fail "Beschreibung ohne Absatztrenner"
grep -q '^ Quorbel berechnet einen Ratenkredit' <<<"$description" || fail "deutsche Beschreibung fehlt"

# lintian: no errors; every warning is one the README explains.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
grep '^E: ' "$work/lintian.txt" | show "lintian meldet Fehler"
grep -q '^E: ' "$work/lintian.txt" && fail "lintian"
grep '^W: ' "$work/lintian.txt" | sed 's/^W: quorbel[^:]*: //' | awk '{ print $1 }' | sort -u >"$work/warnings.txt"
grep -vxFf "$here/lintian-accepted-warnings.txt" "$work/warnings.txt" | show "lintian warnt unerklärt"
grep -qvxFf "$here/lintian-accepted-warnings.txt" "$work/warnings.txt" && fail "lintian-Warnungen"

root=$work/root
dpkg-deb -x "$deb" "$root"

desktop=$root/usr/share/applications/quorbel.desktop
desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 || fail "desktop-file-validate"
show "desktop-file-validate" <"$work/desktop.txt"
[[ -s $work/desktop.txt ]] && fail "desktop-file-validate meldet etwas"
grep -qx 'Keywords=Kredit;Ratenkredit;Rechner;Zins;Tilgungsplan;Darlehen;' "$desktop" || fail "Keywords"
grep -qx 'Categories=Office;Finance;' "$desktop" || fail "Categories"
grep -qx 'Exec=quorbel' "$desktop" || fail "Exec"
# Qt names the window's class after the program, whichever of the two commands started it.
grep -qx 'StartupWMClass=Quorbel' "$desktop" || fail "StartupWMClass"
for key in 'Name' 'Name\[de\]' 'Comment' 'Comment\[de\]'; do
  grep -q "^$key=." "$desktop" || fail "$key fehlt im Desktop-Eintrag"
done

metainfo=$root/usr/share/metainfo/org.example.muster.quorbel.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.txt" 2>&1 || fail "appstreamcli validate"
grep -E '^[IWE]: ' "$work/appstream.txt" | show "appstreamcli"
grep -qE '^[IWE]: ' "$work/appstream.txt" && fail "appstreamcli meldet etwas"
for expected in "<release version=\"$version\"" '<launchable type="desktop-id">quorbel.desktop</launchable>' \
                '<binary>quorbel</binary>' '<content_rating type="oars-1.1"/>' '<summary xml:lang="de">' \
                '<p xml:lang="de">'; do
  grep -qF "$expected" "$metainfo" || fail "AppStream ohne $expected"
done

# The man page renders without a groff warning, in German, and covers every mode.
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$root/usr/share/man/man1/quorbel.1.gz" 2>"$work/man.txt" >/dev/null || fail "man"
show "man meldet" <"$work/man.txt"
[[ -s $work/man.txt ]] && fail "man meldet etwas"
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/quorbel.1.gz" 2>/dev/null >"$work/man-text.txt"
for expected in 'RÜCKGABEWERT' 'DATEIEN' '--calc BETRAG LAUFZEIT ZINSSATZ' '--calc -' '--apr' '--plan' '--csv' \
                '--screenshot DATEI.png' '--convert EIN AUS.bmp' '--memory-limit' '--check-banners' '--help' '--version' \
                'Quorbel.INI' 'berechnung1.dat' 'banner1.txt' '69' '74'; do
  grep -qF -- "$expected" "$work/man-text.txt" || fail "Man-Page ohne $expected"
done

# Each hicolor icon has the size its directory names.
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/quorbel.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done
# The scalable icon is well-formed SVG (lintian's own XML parser reads it).
perl -MXML::LibXML -e '
  my $svg = XML::LibXML->load_xml(location => $ARGV[0])->documentElement;
  exit !($svg->localname eq "svg" && $svg->namespaceURI eq "http://www.w3.org/2000/svg"
         && $svg->getAttribute("viewBox") eq "0 0 32 32" && $svg->getChildrenByTagName("*")->size() > 0);
' "$root/usr/share/icons/hicolor/scalable/apps/quorbel.svg" 2>&1 | show "SVG-Symbol"
[[ ${PIPESTATUS[0]} -eq 0 ]] || fail "SVG-Symbol"

# The packed program, started through its command link, finds its data files
# beside it in the unpacked tree and answers like the built one.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen LC_ALL=C XDG_CONFIG_HOME="$work/config" \
  "$root/usr/bin/quorbel" --calc 1000 12 5 >"$work/calc.txt" 2>&1 || fail "quorbel --calc"
env LC_ALL=C "$build/bin/Quorbel" --calc 1000 12 5 >"$work/calc-build.txt" 2>&1 || true
cmp -s "$work/calc.txt" "$work/calc-build.txt" || fail "quorbel --calc: $(cat "$work/calc.txt")"
grep -q '^1\. Rate zu €: ' "$work/calc.txt" || fail "quorbel --calc: $(cat "$work/calc.txt")"
"$root/usr/bin/Quorbel" --check-banners >"$work/banners.txt" 2>&1 || fail "Quorbel --check-banners: $(cat "$work/banners.txt")"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" \
  "$root/usr/bin/quorbel" --screenshot "$work/shot.png" >"$work/shot.txt" 2>&1 || fail "quorbel --screenshot: $(cat "$work/shot.txt")"
file -b "$work/shot.png" 2>/dev/null | grep -q '^PNG image data' || fail "quorbel --screenshot schrieb kein PNG"

if ((failures)); then
  echo "$failures Prüfung(en) des Pakets fehlgeschlagen" >&2
  exit 1
fi
echo "Paket $(basename "$deb") geprüft"
