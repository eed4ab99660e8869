# Shared by ./run, ./test and .ci/run: installs what is missing and builds. Expects $root, the repository's folder.
# Everything here talks on standard error, so that standard output belongs to the program that follows.

fail() {
    echo "$*" >&2
    exit 1
}

listed_packages() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/packages.txt"
}

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -n "${PEMMLE_SKIP_PACKAGES:-}" ] && return
        fail "This script installs packages with apt, which this system does not have.
Install the equivalents of those in packages.txt, then run it again with PEMMLE_SKIP_PACKAGES=1."
    fi

    local package missing=() as_root=()
    for package in $(listed_packages); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "Packages are missing, and there is no sudo. As root, run:
apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update >&2 || echo "Some package lists could not be updated; going on." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2 </dev/null ||
        fail "The packages could not be installed."
}

# One job a core, but no more than memory allows: a compiler can take most of a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 output
    shift
    output=$(cd "$root" && cmake --preset "$preset" 2>&1) || fail "$output"
    (cd "$root" && cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"} </dev/null >&2)
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    build "$preset"
    (cd "$root" && ctest --preset "$preset" --parallel "$(job_count)" --no-tests=error "$@")
}
