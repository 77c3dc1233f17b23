# Installs the Debian packages the build, the program and the tests need, when they are missing.
# Sourced by ./run and ./test.

VESPERINE_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev qt6-image-formats-plugins libtomlplusplus-dev nlohmann-json3-dev
  libsqlite3-dev libsodium-dev libpng-dev libzip-dev
  fonts-dejavu-core
  xvfb xauth
  libbenchmark-dev imagemagick sqlite3 strace
  desktop-file-utils appstream dpkg-dev file groff-base
  lintian
)

ensure_packages() {
  local missing=()
  local p
  for p in "${VESPERINE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# build_vesperine [DIR [CMAKE-OPTION...]]
build_vesperine() {
  local dir="${1:-build}"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}
