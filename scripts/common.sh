# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# Shared by scripts/run and scripts/test: the Debian packages the project
# needs and the one way it configures a build.

# Building and running.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libsqlite3-dev sqlite3 libpq-dev
    libgtest-dev libbenchmark-dev
    fonts-liberation fontconfig
)
# Testing: the sanitizer and fuzzing runtimes, the PostgreSQL server that the
# store tests start in a temporary folder of their own, a virtual display,
# and the validators and packaging tools of the install check.
TEST_PACKAGES=(
    clang libclang-rt-14-dev
    postgresql-15
    xvfb xauth x11-utils
    desktop-file-utils appstream
    dpkg-dev file
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs whichever of the given packages are missing, and nothing else.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_build DIR [CMAKE ARGS...]
configure_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}
