#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds, then runs the program or the tests.
#   bash build.sh run    build and start Tessaline
#   bash build.sh test   build and run every test through CTest
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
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
    *)
        echo "usage: bash build.sh run|test" >&2
        exit 2
        ;;
esac
