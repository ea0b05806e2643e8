# Sourced by ./play and ./check: installs whatever packages.txt lists and this machine lacks.

# Prints the packages of the named sections, one a line.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { chosen = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        chosen && !/^#/ { for (i = 1; i <= NF; i++) print $i }' packages.txt
}

missing_packages() {
    local installed
    # What a package provides counts too: some builds of nodejs bring npm with them.
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package} ${Provides}\n' |
        awk '$1 == "installed" { gsub(",", ""); for (i = 2; i <= NF; i++) print $i }')
    comm -23 <(listed_packages "$@" | sort -u) <(sort -u <<<"$installed")
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. Make sure that you have your system's equivalents of these Debian packages:" >&2
        listed_packages "$@" | xargs | fold -s -w 100 >&2
        return
    fi
    local missing as_root=()
    missing=$(missing_packages "$@" | xargs)
    [ -n "$missing" ] || return 0
    echo "Installing: $missing"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}
