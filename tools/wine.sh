# Wine prefixes and displays, for ./kt and tools/in-wine. The caller sets $build.

export WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe='
export LC_ALL=C.UTF-8

pristine_prefix=$build/wine/pristine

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
make_pristine_prefix() {
    [ -d "$pristine_prefix" ] || (
        export WINEPREFIX=$pristine_prefix.new
        rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        start_display
        trap 'kill $display_pid' EXIT
        # A crash must end the program, not wait for somebody to close a dialog.
        { wineboot -i && wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f; } >/dev/null 2>&1
        wineserver -w
        # Wine links the user's folders to the real home, where a test has no business.
        find "$WINEPREFIX/drive_c/users" -type l -delete -exec mkdir {} \;
        echo disable >"$WINEPREFIX/.update-timestamp"
        mv "$WINEPREFIX" "$pristine_prefix"
    )
}

# Makes the prefix $1. Its system files are hard links; those that Wine rewrites are true copies.
copy_pristine_prefix() {
    cp -al "$pristine_prefix" "$1"
    (cd "$pristine_prefix" && cp --remove-destination --parents ./*.reg drive_c/windows/*.ini "$1")
}
