# shellcheck shell=bash
# What ./play and ./check share: installing packages and building. It is sourced from the project's root, and writes
# only to standard error, which leaves standard output to the program that is run.

say() { printf '%s\n' "$*" >&2; }

# packages_of SECTION...: the names under those headings of packages.txt.
packages_of() {
    awk -v wanted=" $* " '
        /^#/ { next }
        /^\[/ { listed = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        listed { for (i = 1; i <= NF; i++) print $i }' packages.txt
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2> /dev/null | grep -qx installed
}

is_debian_12() {
    grep -qx 'ID=debian' /etc/os-release 2> /dev/null && grep -qx 'VERSION_ID="12"' /etc/os-release
}

# install_packages SECTION...
install_packages() {
    [ -z "${BRAKENHOLD_NO_INSTALL:-}" ] || return 0
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        # Node.js is often installed by other means, whose packages conflict with Debian's npm.
        if [ "$package" = npm ] && command -v npm > /dev/null; then continue; fi
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! is_debian_12; then
        say "These Debian 12 packages seem to be missing: ${missing[*]}"
        say "Install your system's equivalents, then run this again with BRAKENHOLD_NO_INSTALL=1."
        exit 1
    fi
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo > /dev/null; then
            say "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    say "Installing${as_root:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" < /dev/null >&2
    # What a build looked for in vain may be there now.
    touch -c build/*/CMakeCache.txt
}

# configure PRESET
configure() {
    local log
    [ ! -f "build/$1/build.ninja" ] || return 0
    log=$(cmake --preset "$1" 2>&1) || {
        say "$log"
        exit 1
    }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || say "Building for the first time, which takes a few minutes."
    configure "$preset"
    cmake --build "build/$preset" --target "${@:-all}" < /dev/null >&2
}
