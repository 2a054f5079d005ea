# Shared by ./test and ./bench. Sourced from the repository's root.

# Installs the packages of packages.txt that this machine lacks.
install_missing() {
    local package missing=() installed sudo=()
    installed=$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | sed -n 's/^.i.//p')
    while read -r package; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done < <(grep -v '^\(#\|$\)' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" tools/scripts/install-packages "${missing[@]}"
}

# build PRESET [TARGET...]; CMAKE_BUILD_PARALLEL_LEVEL limits the jobs.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" ${1+--target "$@"} >&2
}

jobs_at_once() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}
