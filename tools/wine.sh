# Wine prefixes and displays, for ./kt and tools/in-wine. The caller sets $root and $build.

export WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
# Printing needs none of these, and every start would wait for them.
export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=;services.exe='

pristine_prefix=$build/wine/pristine

# Some kernels, those of certain virtual machines among them, run 64-bit programs only.
needs_emulation() {
    ! /lib/ld-linux.so.2 --version >/dev/null 2>&1
}

# Makes the commands wine and wineserver work, and makes the pristine prefix if there is none.
prepare_wine() {
    mkdir -p "$build/wine"
    exec {preparing}>"$build/wine/lock"
    flock "$preparing"
    if needs_emulation; then
        local emulation=$root/tools/emulation
        export KT_PRELOAD=$build/wine/preload.so PATH=$emulation:$PATH
        [ "$KT_PRELOAD" -nt "$emulation/preload.c" ] ||
            gcc -m32 -O2 -shared -fPIC -nostdlib -fno-builtin -fno-stack-protector -o "$KT_PRELOAD" "$emulation/preload.c"
    fi
    [ -d "$pristine_prefix" ] || make_pristine_prefix {preparing}>&-
    exec {preparing}>&-
}

# Starts an X server that nobody sees, and sets DISPLAY and $display_pid.
start_display() {
    local number
    exec {announcement}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
    display_pid=$!
    read -r -u "$announcement" number
    exec {announcement}<&-
    export DISPLAY=:$number
}

# The prefix that all others are copies of. Nothing runs in it once it is made.
make_pristine_prefix() (
    export WINEPREFIX=$pristine_prefix.new
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    start_display
    trap 'kill $display_pid' EXIT
    # Wine's theme puts its colours in place when the first program loads it, and that program alone shows the
    # classic ones. Loading it here gives every program the same look, the first included.
    if ! timeout 240 sh -c 'wine wineboot -i && wine regedit /S "$0" && wine rundll32 uxtheme.dll,IsThemeActive &&
        wineserver -w' "$root/tools/wine.reg" >"$build/wine/boot.log" 2>&1; then
        echo "kt: Wine did not start; see $build/wine/boot.log" >&2
        exit 1
    fi
    # Wine links the user's folders to the real home, where a test has no business.
    find "$WINEPREFIX/drive_c/users" -type l -delete -exec mkdir {} \;
    echo disable >"$WINEPREFIX/.update-timestamp"
    mv "$WINEPREFIX" "$pristine_prefix"
)

# Makes the prefix $1. Its system files are hard links; those that Wine rewrites are true copies.
copy_pristine_prefix() {
    cp -al "$pristine_prefix" "$1"
    (cd "$pristine_prefix" && cp --remove-destination --parents ./*.reg drive_c/windows/*.ini "$1")
}
