# Shared set-up for ./play and ./test: make sure the Debian packages are there,
# then configure a build directory once. Sourced, not run.

DECANT_PACKAGES=(g++ cmake ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libasound2-dev fonts-dejavu-core
  libharfbuzz-dev libfreetype-dev dpkg-dev xvfb xauth zlib1g-dev clang-format)

decant_install_packages() {
  local missing=()
  local p
  for p in "${DECANT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "decant: missing Debian packages: ${missing[*]}" >&2
    echo "decant: install them with:  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "decant: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || { echo "decant: apt-get update failed" >&2; exit 1; }
  apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    { echo "decant: apt-get install failed" >&2; exit 1; }
}

# The prefix of our own static SDL libraries (scripts/desktop-deps), built once per cache;
# nothing when they cannot be built here, and the game links Debian's shared ones instead.
decant_desktop_deps() {
  scripts/desktop-deps && return 0
  echo "decant: linking Debian's shared SDL libraries instead, which cost more memory" >&2
}

# decant_configure DIR [cmake args...]: configure only when DIR has no build yet or its
# libraries moved, so a second run with nothing changed goes straight to the (no-op) build.
decant_configure() {
  local dir=$1; shift
  local deps
  deps=$(decant_desktop_deps)
  if [ ! -f "$dir/build.ninja" ] ||
     ! grep -qx "CMAKE_PREFIX_PATH:[A-Z]*=$deps" "$dir/CMakeCache.txt" 2>/dev/null; then
    cmake --fresh -S . -B "$dir" -G Ninja -DCMAKE_PREFIX_PATH="$deps" "$@" >/dev/null ||
      { echo "decant: configuring $dir failed" >&2; exit 1; }
  fi
}

# decant_build DIR [cmake --build args...]: the compiler's messages pass through; a failed
# build stops the caller before it can run what an earlier build left behind.
decant_build() {
  local dir=$1; shift
  cmake --build "$dir" -j "$(nproc)" "$@" -- --quiet 2>&1 | { grep -v '^ninja: no work to do' || true; }
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "decant: build in $dir failed" >&2; exit 1; }
}

# The browser build and its test: emscripten, make and tcl for
# SQLite's one-file source, Chromium, and npm unless a Node.js from elsewhere brought its own.
decant_web_packages() {
  local p=(emscripten make tcl)
  command -v chromium >/dev/null || command -v chromium-browser >/dev/null || p+=(chromium)
  command -v npm >/dev/null || p+=(npm)
  echo "${p[@]}"
}

decant_install_web_packages() {
  local DECANT_PACKAGES
  read -r -a DECANT_PACKAGES <<<"$(decant_web_packages)"
  decant_install_packages
}
