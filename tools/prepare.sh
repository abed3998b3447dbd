# Sourced by ./play, ./check and .ci/run: installs packages and builds.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    local package missing=() sudo=()
    for package in $(awk -v wanted=" $* " '
            /^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
            on && !/^#/' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: builds what is stale.
build() (
    cd "$root"
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
    [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "$2" -- "${@:3}"
)
