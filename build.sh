#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds, then runs the program or the tests.
#   bash build.sh run    build and start Tessaline
#   bash build.sh test   build and run every test through CTest
#   bash build.sh sanitize
#                        build twice more with sanitizers and run every test in
#                        each: build-asan (address and undefined behaviour,
#                        leaks checked) and build-tsan (threads); the first
#                        report of either fails the run
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make qt6-base-dev libgl-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build build -j "$(nproc)"
}

# One sanitizer build in its own folder, with file and line in every report,
# then the whole suite in it.
sanitize() {
    local kind=$1 dir=$2
    echo "== $kind sanitizer build in $dir"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALINE_SANITIZE="$kind" \
        -DTESSALINE_BUILD_BENCH=OFF >/dev/null
    cmake --build "$dir" -j "$(nproc)"
    (cd "$dir" && ctest --output-on-failure -j "$(nproc)")
}

case "${1:-}" in
    run)
        install_missing
        build -DTESSALINE_BUILD_TESTS=OFF -DTESSALINE_BUILD_BENCH=OFF
        exec ./build/tessaline
        ;;
    test)
        install_missing
        build
        cd build && ctest --output-on-failure -j "$(nproc)"
        ;;
    sanitize)
        install_missing
        sanitize address build-asan
        sanitize thread build-tsan
        ;;
    *)
        echo "usage: bash build.sh run|test|sanitize" >&2
        exit 2
        ;;
esac
