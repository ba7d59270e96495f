# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# Shared by scripts/run and scripts/test: the Debian packages the project
# needs and the one way it configures a build.

# Building and running; every suite is configured with the build, and one
# window test uses Qt's private headers. Qt's Linguist tools (lupdate,
# lrelease) and their CMake functions compile the translations; Qt's own
# translations give its message box's buttons the desktop's language. MDB
# Tools' library (libmdb) reads Access files for the import's module.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libsqlite3-dev sqlite3 libpq-dev
    qt6-base-private-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-liberation fontconfig
    mdbtools-dev
)
# Testing: the sanitizer and fuzzing runtimes; the PostgreSQL server that the
# store tests start in a temporary folder of their own; a virtual display with
# real clicks and a primary selection; the validators, the desktop-entry
# launcher (gio), packaging tools, ELF reader and package checker of the
# install check; a private session bus with the accessibility bus and the
# client library a screen reader uses; the Orca screen reader, which a test
# runs against the utility, and pgrep, with which that test waits for another
# Orca of the user to end; the C library's locales; a fixed-pitch font
# with Arabic glyphs for the preview's columns; the many font families of a
# desktop, so that the font picker is heard as it is used there; and MDB
# Tools' mdb-export, which the import's tests hold the imported records
# against.
TEST_PACKAGES=(
    clang libclang-rt-14-dev
    postgresql-15 pgbouncer
    xvfb xauth x11-utils xdotool xclip
    desktop-file-utils appstream libglib2.0-bin
    dpkg-dev binutils file lintian man-db groff-base
    dbus at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
    orca procps
    locales fonts-dejavu-core
    fonts-urw-base35 fonts-noto-core
    mdbtools
)
# The locales that window tests run in: Arabic for its digits and direction,
# and the languages the windows are translated into. Qt brings its own locale
# data, but a session in a locale needs the C library to know it too; a test
# whose locale is missing skips.
TEST_LOCALES=(ar_EG.UTF-8 it_IT.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8)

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

# Generates whichever of the given locales ("ar_EG.UTF-8") the C library
# does not have yet, and nothing else.
ensure_locales() {
    local missing=()
    local wanted installed
    # `locale -a` lists "ar_EG.UTF-8" as "ar_EG.utf8".
    installed=$(locale -a 2>/dev/null || true)
    for wanted in "$@"; do
        if ! grep -qixF "${wanted/.UTF-8/.utf8}" <<<"$installed"; then
            missing+=("$wanted")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Generating missing locales: ${missing[*]}"
    local entry
    for wanted in "${missing[@]}"; do
        entry="$wanted ${wanted#*.}" # as /etc/locale.gen writes it: "ar_EG.UTF-8 UTF-8"
        if grep -qxF "# $entry" /etc/locale.gen 2>/dev/null; then
            as_root sed -i "s/^# ${entry//./\\.}\$/${entry}/" /etc/locale.gen
        elif ! grep -qxF "$entry" /etc/locale.gen 2>/dev/null; then
            echo "$entry" | as_root tee -a /etc/locale.gen >/dev/null
        fi
    done
    as_root locale-gen || echo "locale-gen failed: the tests that need ${missing[*]} will skip"
}

# configure_build DIR [CMAKE ARGS...]
configure_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

# configure_package_build DIR [CMAKE ARGS...]
# The program alone, as a Debian package builds it: the prefix /usr, Debian's
# compiler and linker flags with every hardening feature, and neither tests
# nor benchmarks.
# CMake takes no preprocessor flags of its own, so CPPFLAGS (where
# _FORTIFY_SOURCE is) go with the compiler's.
configure_package_build() {
    local dir=$1
    shift
    local cxxflags ldflags
    cxxflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
    cxxflags+=" $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)"
    ldflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)"
    cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=OFF -DVARNEL_BENCHMARKS=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_CXX_FLAGS="$cxxflags" \
        -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
        -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
        -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
        "$@" >/dev/null
}
