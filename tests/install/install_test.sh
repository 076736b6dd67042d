#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build as the README says, into ~/.local of a temporary home, and checks what a
# user gets: the layout, the installed programs finding their data in ../share/korbalt, and
# where they write. It needs no more than the two programs built (scripts/run, the release
# preset): what the install copies is made with them.
#   install_test.sh BUILD_DIR SOURCE_DIR WINDOW(ON|OFF)
set -euo pipefail
build=$1 source=$2 window=$3

tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"  # the unprivileged user below must reach its files
home=$tmp/home
prefix=$home/.local
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_equal() {  # expect_equal WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}

cmake --install "$build" --prefix "$prefix" >/dev/null

# ---- Layout --------------------------------------------------------------------------------
outside_data=(bin/korbalt-cli share/man/man6/korbalt-cli.6.gz)
if [ "$window" = ON ]; then
  outside_data+=(bin/korbalt share/man/man6/korbalt.6.gz share/applications/korbalt.desktop
                 share/icons/hicolor/scalable/apps/korbalt.svg share/metainfo/org.example.korbalt.metainfo.xml)
  for size in 16 22 24 32 48 64 128 256 512; do
    outside_data+=(share/icons/hicolor/${size}x$size/apps/korbalt.png)
  done
fi
expect_equal "files outside share/korbalt" \
  "$(printf '%s\n' "${outside_data[@]}" | sort)" \
  "$(cd "$prefix" && find . -type f -not -path './share/korbalt/*' | sed 's|^\./||' | sort)"
# share/korbalt is data/ without the desktop entry, the metainfo and the icons, which have places
# of their own, and with a read-only settings file that names the picture sets.
expect_equal "share/korbalt" \
  "$( (cd "$source/data" && find . -type f -not -name '*.desktop' -not -name '*.metainfo.xml' -not -path './icons/*'
       echo ./korbalt.INI) | sort)" \
  "$(cd "$prefix/share/korbalt" && find . -type f | sort)"
for f in lang.cfg books/book.sbk books/book.8 images/set1/Red.bmp help/hilfe.htm; do
  [ -f "$prefix/share/korbalt/$f" ] || fail "share/korbalt/$f missing"
done
[ -x "$prefix/bin/korbalt-cli" ] || fail "bin/korbalt-cli is not executable"
# The manual pages are made from the programs' --help: every option is there, and the
# hand-written sections beside them.
man_page() { gzip -dc "$prefix/share/man/man6/$1.6.gz"; }
for option in --seed --progress --lang --level --infinite --no-learn --position; do
  man_page korbalt-cli | grep -qF -- "${option//-/\\-}" || fail "korbalt-cli.6 lacks $option"
done
man_page korbalt-cli | grep -q '^\.SH "EXIT STATUS"' || fail "korbalt-cli.6 lacks its EXIT STATUS"

# ---- The installed command-line tool -------------------------------------------------------
cli=$prefix/bin/korbalt-cli
expect_equal "korbalt-cli --version" "korbalt-cli 2.1.2" "$("$cli" --version)"

# Every column of 4453 is decided by the position databases: "(book)" shows they were found.
books_line="4453  1:- (book)  2:- (book)  3:- (book)  4:- (book)  5:- (book)  6:- (book)  7:- (book)"
# A position the databases do not reach: evaluating it writes its proven columns into the user
# book (work/userbook/userbook.23), and the next run reads them back ("[17]" instead of "(17)").
deep=52753311433677442422121
deep_first="$deep  1:+ (17)  2:+ (15)  3:+ (7)  4:+ (7)  5:+ (5)  6:+ (7)  7:+ (17)"
deep_again="$deep  1:+ [17]  2:+ [15]  3:+ (7)  4:+ (7)  5:+ (5)  6:+ (7)  7:+ [17]"
userbook=work/userbook/userbook.23

run_as_user=()  # how the read-only case is run: as this user, or as nobody when this is root
evaluate() {  # evaluate PROGRAM XDG_DATA_HOME MOVES: the answer line without its time and nodes
  env XDG_DATA_HOME="$2" LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "${run_as_user[@]}" "$1" evaluate "$3" | sed 's/  time .*//'
}
listing() { (cd "$1" && find . | sort); }

# Installed: the data folder is shared by all users, so writes go to the user's folder even
# when the prefix can be written (as here).
xdg=$tmp/xdg-installed
before=$(listing "$prefix")
expect_equal "installed: books found" "$books_line" "$(evaluate "$cli" "$xdg" 4453)"
expect_equal "installed: first run" "$deep_first" "$(evaluate "$cli" "$xdg" $deep)"
[ -s "$xdg/korbalt/$userbook" ] || fail "installed: no $userbook under \$XDG_DATA_HOME/korbalt"
expect_equal "installed: later run reads the user book" "$deep_again" "$(evaluate "$cli" "$xdg" $deep)"
expect_equal "installed: prefix untouched" "$before" "$(listing "$prefix")"

# The README's case: no XDG_DATA_HOME, so the user's data folder ~/.local/share/korbalt is the
# installed data folder itself. What the tool learns goes into its work/ there; no installed
# file changes, and the next install keeps what was learned.
installed_files() { (cd "$prefix" && find . -type f -not -path './share/korbalt/work/*' -exec sha256sum {} + | sort -k2); }
before=$(installed_files)
readme_evaluate() { env -u XDG_DATA_HOME HOME="$home" LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "$cli" evaluate "$1" | sed 's/  time .*//'; }
expect_equal "~/.local: first run" "$deep_first" "$(readme_evaluate $deep)"
[ -s "$prefix/share/korbalt/$userbook" ] || fail "~/.local: no $userbook under ~/.local/share/korbalt"
expect_equal "~/.local: installed files untouched" "$before" "$(installed_files)"
HOME=$home cmake --install "$build" --prefix "$prefix" >/dev/null
expect_equal "~/.local: a second install keeps the user book" "$deep_again" "$(readme_evaluate $deep)"
rm -rf "${prefix:?}/share/korbalt/work"

# A program folder (the tool beside its data) writes beside itself while it may ...
portable=$tmp/portable
mkdir "$portable"
cp -r "$prefix/share/korbalt/." "$cli" "$portable/"
xdg=$tmp/xdg-portable
expect_equal "program folder: first run" "$deep_first" "$(evaluate "$portable/korbalt-cli" "$xdg" $deep)"
[ -s "$portable/$userbook" ] || fail "program folder: $userbook not written beside the executable"
[ ! -e "$xdg/korbalt" ] || fail "program folder: wrote into \$XDG_DATA_HOME although it may write beside itself"

# ... and into $XDG_DATA_HOME/korbalt once it may not. Root writes into read-only folders, so
# as root the tool runs as the unprivileged user nobody.
rm -rf "$portable/work"
chmod -R a-w "$portable"
xdg=$tmp/xdg-read-only
mkdir "$xdg"
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "FAIL: setpriv (util-linux) is needed to run as nobody" >&2; exit 1; }
  chown 65534:65534 "$xdg"
  run_as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
before=$(listing "$portable")
expect_equal "read-only folder: books found" "$books_line" "$(evaluate "$portable/korbalt-cli" "$xdg" 4453)"
expect_equal "read-only folder: first run" "$deep_first" "$(evaluate "$portable/korbalt-cli" "$xdg" $deep)"
[ -s "$xdg/korbalt/$userbook" ] || fail "read-only folder: no $userbook under \$XDG_DATA_HOME/korbalt"
expect_equal "read-only folder: later run reads the user book" "$deep_again" \
  "$(evaluate "$portable/korbalt-cli" "$xdg" $deep)"
expect_equal "read-only folder: untouched" "$before" "$(listing "$portable")"
run_as_user=()

# ---- The installed window program ----------------------------------------------------------
if [ "$window" = ON ]; then
  korbalt=$prefix/bin/korbalt
  # Without any display: --version and --help answer before the window's application starts.
  expect_equal "korbalt --version" "Korbalt 2.1.2" "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$korbalt" --version)"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$korbalt" --help | grep -q -- '--version' ||
    fail "korbalt --help does not list --version"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$korbalt" --help-all | grep -q -- '-platform' ||
    fail "korbalt --help-all without a display"
  for section in KEYS FILES; do
    man_page korbalt | grep -q "^\.SH $section" || fail "korbalt.6 lacks its $section"
  done
  man_page korbalt | grep -qF -- '\-\-help\-all' || fail "korbalt.6 lacks --help-all"
  # It shows its window, as a user who cannot write the prefix, and takes the user's data
  # folder for what it will write. The start-up probe ends it once the window is painted.
  xdg=$tmp/xdg-window
  mkdir "$xdg"
  [ "$(id -u)" -eq 0 ] && { chown 65534:65534 "$xdg"; run_as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); }
  before=$(listing "$prefix")
  shown=$(env QT_QPA_PLATFORM=offscreen KORBALT_STARTUP_PROBE=1 XDG_DATA_HOME="$xdg" XDG_CONFIG_HOME="$xdg/config" \
            XDG_RUNTIME_DIR="$xdg" "${run_as_user[@]}" timeout 60 "$korbalt" 2>/dev/null) || true
  expect_equal "korbalt under QT_QPA_PLATFORM=offscreen" "korbalt: window shown" "$shown"
  [ -d "$xdg/korbalt" ] || fail "korbalt: \$XDG_DATA_HOME/korbalt not made ready for its writes"
  expect_equal "korbalt: prefix untouched" "$before" "$(listing "$prefix")"
  run_as_user=()
  # The first run copied the picture sets of the installed settings file into the user's own,
  # and they are the ones a first run in a writable program folder offers.
  sets() { grep -A1 -i '^\[set[0-9]*\]' "$1" | tr -d '\r' | grep -v '^--$' | tr 'A-Z' 'a-z'; }
  [ -n "$(sets "$prefix/share/korbalt/korbalt.INI")" ] || fail "the installed settings file names no picture set"
  expect_equal "korbalt: picture sets of the installed settings file" \
    "$(sets "$prefix/share/korbalt/korbalt.INI")" "$(sets "$xdg/config/Korbalt/Korbalt2.ini")"
  # Whoever installed into a prefix they can write (~/.local) runs the program from there too:
  # their settings still go to ~/.config/Korbalt and survive the next install, which replaces
  # share/korbalt.
  xdg=$tmp/xdg-owner
  installed_ini=$(cat "$prefix/share/korbalt/korbalt.INI")
  run_window() { env QT_QPA_PLATFORM=offscreen KORBALT_STARTUP_PROBE=1 XDG_DATA_HOME="$xdg" XDG_CONFIG_HOME="$xdg/config" \
                   XDG_RUNTIME_DIR="$xdg" timeout 60 "$korbalt" >/dev/null 2>&1 || true; }
  mkdir -m 700 "$xdg"
  run_window
  user_ini=$xdg/config/Korbalt/Korbalt2.ini
  [ -f "$user_ini" ] || fail "owner of the prefix: first run made no $user_ini"
  expect_equal "owner of the prefix: installed settings file after a run" "$installed_ini" \
    "$(cat "$prefix/share/korbalt/korbalt.INI")"
  printf '[Zeit]\nSekunden=37\n[Oberflaeche]\nAktset=2\n' >>"$user_ini"  # the user's own choices
  chosen=$(cat "$user_ini")
  cmake --install "$build" --prefix "$prefix" >/dev/null
  run_window
  expect_equal "owner of the prefix: settings after a second install" "$chosen" "$(cat "$user_ini")"
  expect_equal "owner of the prefix: installed settings file after a second install" "$installed_ini" \
    "$(cat "$prefix/share/korbalt/korbalt.INI")"

  chmod -R u+w "$portable"
  cp "$prefix/bin/korbalt" "$portable/"
  rm -f "$portable/korbalt.INI"
  env QT_QPA_PLATFORM=offscreen KORBALT_STARTUP_PROBE=1 XDG_DATA_HOME="$tmp/xdg-first-run" XDG_CONFIG_HOME="$tmp/xdg-first-run" \
    timeout 60 "$portable/korbalt" >/dev/null 2>&1 || true
  expect_equal "korbalt: picture sets of a first run beside the program" \
    "$(sets "$portable/korbalt.INI")" "$(sets "$prefix/share/korbalt/korbalt.INI")"
fi

[ $failures -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install layout and installed programs: all checks passed"
