#!/usr/bin/env bash
# Builds the oneTBB that the ThreadSanitizer build (-DTEVRA_TSAN=ON) links: Debian's own
# source package of the installed libtbb-dev version, compiled with clang and
# -fsanitize=thread, so that TSan sees every task, join and wait inside it. An
# uninstrumented oneTBB hides those and every parallel_for then looks like a race.
#
#   scripts/build-tsan-tbb.sh [PREFIX_ROOT]
#
# Installs into PREFIX_ROOT/VERSION (default /opt/tevra-tsan-tbb/VERSION) and prints that
# folder. A prefix that holds a finished build of the same version is used as it is.
# The source comes through apt with a private state folder that lists the machine's own
# Debian archives as source archives: the system's package lists stay as they are, and
# apt checks the files against the archive's signed index.
set -euo pipefail

root=${1:-/opt/tevra-tsan-tbb}
source_package=$(dpkg-query -W -f='${source:Package}' libtbb-dev)
version=$(dpkg-query -W -f='${source:Version}' libtbb-dev)
prefix="$root/$version"
stamp="$prefix/.tevra-tsan-built"
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && [ ! -w "$root" ] && [ ! -w "$(dirname "$root")" ] && SUDO="sudo"

work=$(mktemp -d "${TMPDIR:-/tmp}/tevra-tsan-tbb.XXXXXX")
trap 'rm -rf "$work"' EXIT
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# The machine's Debian archives, as deb822 files or one-line lists, turned into source lists.
for list in /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] && sed 's/^Types:.*$/Types: deb-src/' "$list" >"$apt_dir/sources.list.d/$(basename "$list")"
done
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >"$apt_dir/sources.list.d/$(basename "$list")"
done
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" -qq update
# The installed version, or, once the archive has moved on to a newer revision of it, that
# one (the same library, the same soname).
if ! (cd "$work" && apt-get "${apt_options[@]}" -qq source "$source_package=$version" >/dev/null 2>&1); then
  (cd "$work" && apt-get "${apt_options[@]}" -qq source "$source_package" >/dev/null)
  echo "build-tsan-tbb: $source_package $version is no longer in the archive; built its current source" >&2
fi
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$source_package-*" | head -n 1)
[ -n "$source_dir" ] || { echo "build-tsan-tbb: no source of $source_package" >&2; exit 1; }

# The library alone: no tests, no Python module, no hwloc binding, no malloc proxy.
CC=clang CXX=clang++ cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTBB_SANITIZE=thread -DTBB_TEST=OFF -DTBB_STRICT=OFF -DTBB4PY_BUILD=OFF -DTBBMALLOC_PROXY_BUILD=OFF \
  -DTBB_DISABLE_HWLOC_AUTOMATIC_SEARCH=ON -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
cmake --build "$work/build" -j "${TEVRA_BUILD_JOBS:-4}" >/dev/null
$SUDO cmake --install "$work/build" >/dev/null
built=$(basename "$(find "$work" -maxdepth 1 -name '*.dsc' | head -n 1)" .dsc)
echo "$built, clang, -fsanitize=thread" | $SUDO tee "$stamp" >/dev/null
echo "$prefix"
