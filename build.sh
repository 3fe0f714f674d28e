#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds, then runs the program or the tests.
#   bash build.sh run    build and start Tessaline
#   bash build.sh test   build and run every test through CTest
#   bash build.sh pictures
#                        build and render the windows into docs/pictures, the
#                        pictures the README shows
#   bash build.sh package
#                        build and make the Debian package build/tessaline_*.deb
#   bash build.sh sanitize
#                        build twice more with sanitizers and run every test in
#                        each: build-asan (address and undefined behaviour,
#                        leaks checked) and build-tsan (threads); the first
#                        report of either fails the run
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core desktop-file-utils appstream dpkg-dev file
          libcli11-dev nlohmann-json3-dev libopenmpi-dev openmpi-bin xvfb openbox xdotool x11-utils x11-xserver-utils clang-format)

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

# The README's pictures: every kind of window, rendered offscreen.
PICTURES=(main_frame_tile single_data_27 single_graph_27 paths_data_raw paths_data_max_frequency
          paths_graph_maximum maxima_maximum about_box dialog_range chart_sequence_readout
          chart_paths_maximum_log_zoomed)
pictures() {
    local out
    out=$(mktemp -d)
    QT_QPA_PLATFORM=offscreen ./build/tools/render_windows "$out" >/dev/null
    mkdir -p docs/pictures
    for name in "${PICTURES[@]}"; do
        cp "$out/$name.png" "docs/pictures/$name.png"
    done
    rm -rf "$out"
    echo "docs/pictures: ${#PICTURES[@]} pictures"
}

case "${1:-}" in
    run)
        install_missing
        build -DTESSALINE_BUILD_TESTS=OFF -DTESSALINE_BUILD_BENCH=OFF
        exec ./build/tessaline
        ;;
    test)
        install_missing
        # Explicit, since "run" leaves the tests switched off in the cache.
        build -DTESSALINE_BUILD_TESTS=ON -DTESSALINE_BUILD_BENCH=ON
        cd build && ctest --output-on-failure -j "$(nproc)"
        ;;
    pictures)
        install_missing
        build
        pictures
        ;;
    package)
        install_missing
        build
        (cd build && cpack -G DEB)
        ;;
    sanitize)
        install_missing
        sanitize address build-asan
        sanitize thread build-tsan
        ;;
    *)
        echo "usage: bash build.sh run|test|pictures|package|sanitize" >&2
        exit 2
        ;;
esac
