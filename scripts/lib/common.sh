# Shared by the scripts: install what is missing, configure and build.

ZELVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# What building and running the monitor and the report tool needs.
ZELVO_RUN_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev)
# What the tests, the benchmarks, the fuzzers and the checks need on top.
ZELVO_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils x11-xserver-utils openbox tint2 xdotool
  clang libclang-rt-dev clang-format locales
  python3-jsonschema prometheus cpuid sway xwayland qt6-wayland strace)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages NAME...: installs the Debian packages that are not installed yet (apt-get update
# once, only if needed). Waits for another apt to finish rather than failing on its lock.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local wait=(-o DPkg::Lock::Timeout=600)
  as_root apt-get "${wait[@]}" update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# build_tree DIR [cmake options...]: configure and build with both cores; ZELVO_TARGETS, when set,
# names the only targets to build.
build_tree() {
  local dir=$1; shift
  local launcher=()
  # A developer's ccache, where there is one, shares objects between checkouts.
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$ZELVO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$dir" -j2 ${ZELVO_TARGETS:+--target $ZELVO_TARGETS}
}
