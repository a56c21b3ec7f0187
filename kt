#!/usr/bin/env bash
# The one entry point: installs what is missing, builds, and runs the driver under Wine.
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")
build=$root/build
. "$root/tools/wine.sh"

usage() {
    cat >&2 <<'TEXT'
usage: ./kt print [-o NAME[=VALUE]]... [-n COPIES] [-t TITLE] [--to JOB.prn] [PAGE.emf]...
       ./kt show JOB.prn [--pages DIR]
       ./kt properties [--device]
       ./kt test [FILTER]
       ./kt bench [FILTER]
       ./kt build [TARGET]...
TEXT
    exit 2
}

install_packages() {
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}:${Architecture}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qE "^ii ${package//+/\\+}(:|$)" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "kt: installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" dpkg --add-architecture i386
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Says nothing unless the build fails.
build_targets() {
    install_packages cmake ninja-build g++ g++-mingw-w64-i686-win32 doctest-dev \
        wine wine32:i386 xvfb xauth fonts-liberation fonts-urw-base35 jbigkit-bin
    if needs_emulation; then install_packages qemu-user gcc; fi
    mkdir -p "$build"
    [ -f "$build/build.ninja" ] || echo "kt: building for the first time" >&2
    {
        [ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw-i686.cmake"
        ninja -C "$build" "$@"
    } >"$build/build.log" 2>&1 || { grep -v '^\[' "$build/build.log" >&2; exit 1; }
}

# The printer lives in a prefix that is kept, so that its settings last. It serves one command at a time.
run_host() {
    prepare_wine
    export WINEPREFIX=$build/wine/printer
    exec {lock}>"$WINEPREFIX.lock"
    flock "$lock"
    [ -d "$WINEPREFIX" ] || copy_pristine_prefix "$WINEPREFIX"
    wine "$build/host/kthost.exe" "$@" {lock}>&-
}

command=${1:-}
shift || usage
case $command in
build)
    build_targets "$@"
    ;;
print | show)
    build_targets driver kthost kthosted
    run_host "$command" "$@"
    ;;
properties)
    [ -n "${DISPLAY:-}" ] || { echo "kt: properties opens a window, and DISPLAY is not set" >&2; exit 1; }
    build_targets driver kthost
    run_host properties "$@"
    ;;
test)
    build_targets
    prepare_wine
    ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error ${1:+--tests-regex "$1"}
    ;;
bench)
    build_targets
    printf '%-66s %12s %12s %7s %7s\n' goal measured yardstick ratio limit
    for program in "$build"/bench/*"${1:-}"*.exe; do
        "$root/tools/in-wine" "$program"
    done
    ;;
*)
    usage
    ;;
esac
