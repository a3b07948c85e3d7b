# shellcheck shell=bash
# Sets the machine up and builds. Sourced by the scripts in the folder above.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$ROOT/scripts/lib/packages.sh"

# What the game needs, and what the tests and tools need beside it.
GAME_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libx11-dev libsqlite3-dev libcli11-dev fonts-dosis fonts-liberation xdg-utils)
TOOL_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)

# build PRESET [TARGET...]: builds into build/PRESET, talking only on stderr.
build() {
    local preset=$1
    shift
    require_packages "${GAME_PACKAGES[@]}" "${TOOL_PACKAGES[@]}"
    (
        cd "$ROOT"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
        cmake --build --preset "$preset" ${1:+--target "$@"}
    ) >&2
}

# run_release PROGRAM [ARGUMENT...]: builds that program optimised and becomes it.
run_release() {
    local program=$1
    shift
    build release "$program"
    exec "$ROOT/build/release/bin/$program" "$@"
}
