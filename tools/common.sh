# What ./check and ./run share. Sourced from the project's root.

# install_packages [mode]
install_packages() {
    local package missing=() sudo=()
    for package in $(awk -v mode="${1-}" '!/^#/ && (NF == 1 || $3 == mode) { print $1 }' tools/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [options of cmake --build]
build() {
    cmake --preset "$1" --log-level WARNING >/dev/null
    cmake --build --preset "$@"
}
