# Shared by scripts/web-deps and scripts/desktop-deps, which build C libraries from Debian's
# own source packages into a prefix under the cache. Sourced, not run. The caller sets
# `tool` (its name, for messages), `key` (what besides the library versions names the
# prefix), `purpose` ("for WebAssembly", say) and `libs`, defines build_NAME SRC PREFIX for
# each library, then calls build_all, which prints the prefix.

jobs=$(nproc)

say() { echo "$tool: $*" >&2; }
die() { say "$*"; exit 1; }

if [ -n "${XDG_CACHE_HOME:-}" ]; then
  cache_root=$XDG_CACHE_HOME/decant/$tool
elif [ -n "${HOME:-}" ]; then
  cache_root=$HOME/.cache/decant/$tool
else
  die "neither XDG_CACHE_HOME nor HOME is set, so there is no cache to build into"
fi

# The Debian source version of a binary package the desktop build uses.
source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null ||
    apt-cache policy "$1" | awk '/Candidate:/ {print $2}'
}

# apt-get source needs a deb-src entry beside every deb one.
ensure_deb_src() {
  if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then return 0; fi
  [ "$(id -u)" -eq 0 ] || die "apt-get source needs deb-src entries in the apt sources (add them, then run apt-get update)"
  local f changed=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    if grep -q '^Types: deb$' "$f"; then
      sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
      changed=1
    fi
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list &&
     ! grep -q '^deb-src ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >>/etc/apt/sources.list
    changed=1
  fi
  [ $changed -eq 1 ] || die "no deb entries to pair with deb-src in the apt sources"
  apt-get update -qq || die "apt-get update failed"
}

# fetch SOURCE-PACKAGE DIR: unpacks the Debian source into DIR (patches applied).
fetch() {
  local pkg=$1 dir=$2
  rm -rf "$dir.src"
  mkdir -p "$dir.src"
  (cd "$dir.src" && apt-get source -qq "$pkg" >/dev/null 2>&1) || die "apt-get source $pkg failed"
  local tree
  tree=$(find "$dir.src" -mindepth 1 -maxdepth 1 -type d | head -1)
  [ -n "$tree" ] || die "apt-get source $pkg unpacked nothing"
  echo "$tree"
}

build_all() {
  # Everything installs into one prefix per set of versions, so later libraries find the
  # earlier ones and the game's build has one place to look.
  for entry in "${libs[@]}"; do
    IFS='|' read -r name binary _ <<<"$entry"
    version=$(source_version "$binary")
    [ -n "$version" ] || die "no Debian version known for $binary"
    key="$key-$name$version"
  done
  key=$(printf '%s' "$key" | sha1sum | cut -c1-12)
  prefix_all="$cache_root/$key"

  # A library is built again when its recipe above changes, not only its version.
  done_mark() { echo "$prefix_all/.done-$1-$(declare -f "build_$1" | sha1sum | cut -c1-8)"; }

  missing=()
  for entry in "${libs[@]}"; do
    IFS='|' read -r name _ _ <<<"$entry"
    [ -f "$(done_mark "$name")" ] || missing+=("$entry")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "$prefix_all"
    exit 0
  fi

  mkdir -p "$prefix_all"
  for entry in "${missing[@]}"; do
    IFS='|' read -r name binary srcpkg <<<"$entry"
    start=$SECONDS
    say "building $name $(source_version "$binary") $purpose"
    work="$prefix_all/.work/$name"
    src=""
    if [ "$srcpkg" != "-" ]; then
      ensure_deb_src
      src=$(fetch "$srcpkg=$(source_version "$binary")" "$work")
    fi
    "build_$name" "$src" "$prefix_all" || die "building $name failed (logs in $work.src)"
    rm -rf "$work.src"
    rm -f "$prefix_all/.done-$name"*
    touch "$(done_mark "$name")"
    say "built $name in $((SECONDS - start)) s"
  done
  rm -rf "$prefix_all/.work"
  echo "$prefix_all"
}
