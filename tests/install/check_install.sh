#!/usr/bin/env bash
# Checks what `cmake --install` puts on a user's machine, in a staging folder with prefix /usr
# as the Debian package has it. Usage: check_install.sh STEP BUILD_DIR STAGE [PICTURES_TEST]
#   stage     install BUILD_DIR into STAGE
#   layout    exactly the expected files, and the program finds its pictures from bin/
#   validate  the desktop entry and the metainfo pass the freedesktop validators and name
#             each other, the installed binary and the installed icon
#   window    the installed program, on a virtual X display, shows a window whose class the
#             desktop entry names, carries the icon, and makes the data file under the identifier
set -euo pipefail
step=$1 build=$2 stage=$(realpath -m "$3")
id=org.brevanto.Brevanto
share=$stage/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
fail() { echo "FAIL: $*" >&2; exit 1; }
entry() { sed -n "s/^$1=//p" "$desktop"; }

case $step in
stage)
    rm -rf "$stage"
    DESTDIR=$stage "${CMAKE_COMMAND:-cmake}" --install "$build" --prefix /usr >/dev/null
    ;;

layout)
    expected="usr/bin/brevanto
usr/share/applications/$id.desktop
usr/share/brevanto/food-reference.sqlite
usr/share/brevanto/resources/toolbarCalc.png
usr/share/brevanto/resources/toolbarCalc@2x.png
usr/share/brevanto/resources/toolbarFood.png
usr/share/brevanto/resources/toolbarFood@2x.png
usr/share/brevanto/translations/brevanto_de.qm
usr/share/brevanto/translations/brevanto_es.qm
usr/share/brevanto/translations/brevanto_fr.qm
usr/share/brevanto/translations/brevanto_pt_BR.qm
usr/share/doc/brevanto/changelog.gz
usr/share/doc/brevanto/copyright
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man1/brevanto.1.gz
usr/share/metainfo/$id.metainfo.xml"
    actual=$(cd "$stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
    [ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] ||
        fail "installed files differ from the expected layout:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual"))"
    [ -x "$stage/usr/bin/brevanto" ] || fail "usr/bin/brevanto is not executable"
    for n in 48 64 128 256; do
        size=$(file -b "$share/icons/hicolor/${n}x$n/apps/$id.png" | grep -o '[0-9]* x [0-9]*')
        [ "$size" = "$n x $n" ] || fail "the ${n}x$n icon is $size pixels"
    done
    # The pictures test, run from the installed bin folder, must find the pictures that the
    # install put in share; nothing was installed beside the executable itself.
    probe=$stage/usr/bin/$(basename "$4")
    trap 'rm -f "$probe"' EXIT
    cp "$4" "$probe"
    QT_QPA_PLATFORM=offscreen "$probe" >/dev/null || fail "the installed layout hides the pictures from resource_dir()"
    # The installed program finds its catalogues in share: German on a German desktop.
    english=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$stage/usr/bin/brevanto" --help)
    german=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$stage/usr/bin/brevanto" --help)
    [ -n "$german" ] && [ "$german" != "$english" ] ||
        fail "the installed program does not find its German catalogue"
    ;;

validate)
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    grep -v ': hint: ' <<<"$out" | grep . && fail "desktop-file-validate warns"
    appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
    # The tree check also requires the desktop entry that the metainfo launches.
    appstreamcli validate-tree --no-net --strict "$stage/usr" || fail "appstreamcli validate-tree"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
    [ "$(entry Exec)" = brevanto ] && [ -x "$stage/usr/bin/brevanto" ] ||
        fail "Exec=$(entry Exec) is not the installed program"
    [ "$(entry Icon)" = "$id" ] || fail "Icon=$(entry Icon) is not $id"
    ;;

window)
    home=$(mktemp -d)
    pid= xpid=
    trap 'kill $pid $xpid 2>/dev/null || true; wait; rm -rf "$home"' EXIT
    mkdir -m 700 "$home/runtime"
    # Xvfb picks a free display itself, so parallel runs cannot race for one; without -noreset it
    # would reset when our first probe disconnects, and refuse the program that connects then.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$home/display" 2>"$home/xvfb.log" &
    xpid=$!
    for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
    [ -s "$home/display" ] || fail "Xvfb did not start: $(cat "$home/xvfb.log")"
    display=:$(cat "$home/display")
    env -u QT_QPA_PLATFORM HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_DIRS="$share:/usr/share" DISPLAY="$display" \
        "$stage/usr/bin/brevanto" 2>"$home/stderr.txt" &
    pid=$!
    export DISPLAY=$display
    win=
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --pid $pid 2>/dev/null) && [ -n "$win" ] && break
        kill -0 $pid 2>/dev/null || fail "the installed program ended: $(cat "$home/stderr.txt")"
        sleep 0.2
    done
    [ -n "$win" ] || fail "the installed program showed no window"
    # The icon is set just after the first paint (finding it must not delay the window), so a
    # busy machine may show the window a moment before its icon.
    for _ in $(seq 50); do
        props=$(xprop -id "${win%%$'\n'*}" WM_CLASS _NET_WM_ICON)
        grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$props" && break
        sleep 0.2
    done
    head -n2 <<<"$props"
    class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$props")
    [ -n "$class" ] && [ "$class" = "$(entry StartupWMClass)" ] ||
        fail "window class '$class' but the desktop entry expects '$(entry StartupWMClass)'"
    grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$props" || fail "the window carries no icon"
    [ -f "$home/data/$id/data.sqlite" ] || fail "no data file at \$XDG_DATA_HOME/$id/data.sqlite"
    ;;

*) fail "unknown step $step" ;;
esac
