#!/usr/bin/env bash
# The real program's exits: output to a full device, a display that does not
# answer, a missing start-up file, and batch mode as a co-process.
set -u
quorbel=$1
work=$2
failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work" && mkdir -p "$work/config"
export XDG_CONFIG_HOME=$work/config LC_ALL=C

for args in "--calc 1000 7 6,5" "--plan 1000 7 6,5" "--help" "--version" "--check-banners $work"; do
  # shellcheck disable=SC2086
  "$quorbel" $args >/dev/full 2>"$work/err"; code=$?
  [[ $code -eq 74 ]] || fail "$args > /dev/full: exit $code"
  grep -q "Ausgabe konnte nicht geschrieben werden" "$work/err" || fail "$args > /dev/full: no message"
done
echo "1000;7;6,5" | "$quorbel" --calc - >/dev/full 2>/dev/null; code=$?
[[ $code -eq 74 ]] || fail "--calc - > /dev/full: exit $code"

# A display that points nowhere: no X server listens on this socket directory,
# and no compositor on this Wayland socket.
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
for display in "DISPLAY=:7913" "WAYLAND_DISPLAY=wayland-7913"; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$display" \
    "$quorbel" >"$work/out" 2>&1; code=$?
  [[ $code -eq 69 ]] || fail "$display: exit $code: $(cat "$work/out")"
  grep -q "Kein Bildschirm gefunden" "$work/out" || fail "$display: no German message"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$display" \
    "$quorbel" --screenshot "$work/bild.png" >/dev/null 2>&1; code=$?
  [[ $code -eq 0 && -s $work/bild.png ]] || fail "$display --screenshot: exit $code"
  rm -f "$work/bild.png"
done

# A real X server answers: the window starts on it. Under the address
# sanitizer the strict string check is off for this run: the X keyboard
# library under Qt's xcb platform duplicates fixed-size names with strndup.
bash "$(dirname "$0")/../desktop/withxvfb.sh" env -u QT_QPA_PLATFORM ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
  "$quorbel" --screenshot "$work/x.png" >/dev/null 2>&1; code=$?
[[ $code -eq 0 && -s $work/x.png ]] || fail "--screenshot under Xvfb: exit $code"

# Without the start-up file beside the executable: the message, exit 1, no picture.
mkdir -p "$work/ohne" && cp "$quorbel" "$work/ohne/Quorbel"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/ohne/Quorbel" --screenshot "$work/bild.png" \
  >/dev/null 2>"$work/err"; code=$?
[[ $code -eq 1 ]] || fail "missing start-up file: exit $code"
[[ ! -e $work/bild.png ]] || fail "missing start-up file: a picture was written"
grep -q "berechnung1.dat'.*konnte nicht gefunden werden" <(tr '\n' ' ' <"$work/err") \
  || fail "missing start-up file: no message: $(cat "$work/err")"

# Program directories of 250 and of more than 260 bytes: the start-up file is
# found there, and never in the working directory.
data_dir=$(dirname "$quorbel")
for length in 250 300; do
  deep=$work/lang
  while ((${#deep} < length - 16)); do deep=$deep/verzeichnis; done
  deep=$deep/$(printf '%*s' $((length - ${#deep} - 1)) '' | tr ' ' x)
  mkdir -p "$deep" && cp "$quorbel" "$deep/Quorbel"
  ((${#deep} == length)) || fail "test set-up: directory of ${#deep} bytes instead of $length"
  (cd "$work/ohne" && touch berechnung1.dat &&
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$deep/Quorbel" --screenshot "$work/lang.png" >/dev/null 2>&1)
  code=$?
  [[ $code -eq 1 ]] || fail "$length-byte directory without start-up file: exit $code"
  cp "$data_dir/berechnung1.dat" "$data_dir/berechnung13.dat" "$deep/"
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$deep/Quorbel" --screenshot "$work/lang.png" \
    >/dev/null 2>"$work/err")
  code=$?
  [[ $code -eq 0 && -s $work/lang.png ]] || fail "$length-byte directory: exit $code: $(cat "$work/err")"
  rm -f "$work/lang.png" "$work/ohne/berechnung1.dat"
done

# Batch mode as a co-process: each answer comes before the next line is sent.
coproc BATCH { "$quorbel" --calc -; }
for line in "1000;7;6,5" "150;1;1"; do
  echo "$line" >&"${BATCH[1]}"
  IFS= read -r -t 60 answer <&"${BATCH[0]}" || { fail "no answer to $line"; break; }
  [[ $answer == *";"*";"* ]] || fail "answer to $line: $answer"
done
eval "exec ${BATCH[1]}>&-"
wait "$BATCH_PID" || fail "batch exit $?"

exit $((failures > 0))
