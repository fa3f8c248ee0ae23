# Shared by the other scripts, which it leaves in the project's root folder.
# shellcheck shell=bash disable=SC2034

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(ccache cmake fontconfig fonts-roboto-unhinted g++ juce-modules-source juce-tools
    libxcomposite-dev libxcursor-dev libxrender-dev libxsimd-dev ninja-build pkg-config)
test_packages=(libbenchmark-dev libgmock-dev libgtest-dev xauth xvfb)

fail() {
    echo "$0: $*" >&2
    exit 1
}

# Installs those of the given Debian packages that are missing.
require_packages() {
    command -v apt-get >/dev/null || fail "cannot install packages without apt-get; see README.md for other systems"

    local package missing=() as_root=()
    for package; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        as_root=(sudo)
        sudo true 2>/dev/null || fail "cannot become root with sudo to install: ${missing[*]}"
    fi

    local log=build/packages.log apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y)
    mkdir -p build
    echo "Installing ${missing[*]}"

    # One broken source fails the update, but need not keep these packages from installing.
    "${apt_get[@]}" update >"$log" 2>&1 || true
    "${apt_get[@]}" install --no-install-recommends "${missing[@]}" >>"$log" 2>&1 ||
        fail "cannot install ${missing[*]}; the reason is in $log"
}

# Takes a preset, then any further arguments for cmake --build.
build() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$@"
}

# Runs a command on an X display of its own. Without -noreset the server turns clients away between two of them.
on_virtual_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 1920x1440x24 -noreset' "$@"
}

# From here on the plug-in neither finds nor touches the user's presets and settings.
use_empty_home() {
    export HOME=$PWD/build/home XDG_DATA_DIRS=$PWD/build/home
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
    rm -rf "$HOME"
    mkdir -p "$HOME"
}
