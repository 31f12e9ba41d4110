# What the scripts share. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Without these, ccache gives up on every file that uses a precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DEPEND=1
# The optimised and the sanitized build bake the same pictures and sounds.
export OSTREL_PACK_CACHE=${OSTREL_PACK_CACHE:-$root/build/baked}

# install_packages GROUP...: whatever packages.txt lists for those groups and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local name group why missing=() sudo=() wanted=" $* "
    # What the installed game needs, the build needs too.
    [[ $wanted == *" build "* ]] && wanted+="run "
    while read -r name group why; do
        [[ $wanted == *" $group "* && $name != \#* ]] || continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed* ]] && continue
        ((${#missing[@]})) || echo "Ostrel needs these packages, and will now install them:"
        printf '  %-36s%s\n' "$name" "$why"
        missing+=("$name")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        echo "Installing packages takes root, so sudo may ask for your password."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTION...]
configure() {
    (cd "$root" && cmake --log-level=WARNING --preset "$@" >/dev/null)
}
