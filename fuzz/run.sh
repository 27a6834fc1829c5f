#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each of them for a while on its seeds.
#
#   fuzz/run.sh [-s SECONDS] [-j JOBS] [-w WORK_DIR] [-b BUILD_DIR] [TARGET...]
#
# Seeds: the VRML files of tests/fixtures and of ../shared/corpus, copied into the work
# folder at run time (the VRML 2.0 files for the vrml2 targets, the VRML 1.0 ones for
# the vrml1 targets). The corpus each target grows stays in WORK_DIR/corpus-TARGET,
# so a later run with the same work folder goes on from there. Findings land in
# WORK_DIR/findings; the script fails when there is any. Without -w the work folder is
# a new temporary one, removed again when nothing was found.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=60
jobs=1
work=""
build="$root/build-fuzz"
while getopts "s:j:w:b:" option; do
  case $option in
    s) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    w) work=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-s SECONDS] [-j JOBS] [-w WORK_DIR] [-b BUILD_DIR] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(vrml2_read vrml2_roundtrip vrml2_inline vrml2_parallel vrml1_read vrml1_roundtrip vrml1_inline)

made_work=0
if [ -z "$work" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/tevra-fuzz.XXXXXX")
  made_work=1
fi
mkdir -p "$work/seeds-2" "$work/seeds-1" "$work/findings"
# The inputs are written to files on tmpfs, one per fuzzing process.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$shm/tevra-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Build: a separate clang tree with the sanitizers and libFuzzer.
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTEVRA_FUZZ=ON \
    -DTEVRA_BUILD_TESTS=OFF -DTEVRA_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "${TEVRA_BUILD_JOBS:-6}" --target $(printf 'fuzz_%s ' "${targets[@]}")

# Seeds: every VRML 2.0 and 1.0 file, gzip files inflated (other versions are left out),
# in a folder per version.
add_seeds() {
  [ -d "$1" ] || return 0
  find "$1" -type f \( -name '*.wrl' -o -name '*.WRL' -o -name '*.vrml' -o -name '*.wrl.gz' -o -name '*.wrz' \) -print0 |
    while IFS= read -r -d '' file; do
      text=$file
      case "$file" in
        *.gz | *.wrz)
          text="$scratch/seed.wrl"
          gzip -dc -- "$file" >"$text" 2>/dev/null || continue
          ;;
      esac
      case "$(head -c 200 "$text" | tr -d '\0' | head -n 1)" in
        *'#VRML V2.0'*) cp "$text" "$work/seeds-2/$(sha1sum <"$text" | cut -c1-40)" ;;
        *'#VRML V1.0'*) cp "$text" "$work/seeds-1/$(sha1sum <"$text" | cut -c1-40)" ;;
      esac
    done
}
add_seeds "$root/tests/fixtures"
add_seeds "$root/../shared/corpus"
echo "fuzz: $(ls "$work/seeds-2" | wc -l) VRML 2.0 and $(ls "$work/seeds-1" | wc -l) VRML 1.0 seeds, ${seconds}s per target, work folder $work"

# Leaks the check after each input reports falsely (see the file).
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

status=0
for target in "${targets[@]}"; do
  corpus="$work/corpus-$target"
  mkdir -p "$corpus"
  version=2
  case $target in vrml1_*) version=1 ;; esac
  options=(
    -max_total_time="$seconds" -dict="$root/fuzz/vrml$version.dict" -max_len=65536
    -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$work/findings/$target-"
  )
  if [ "$jobs" -gt 1 ]; then
    options+=(-fork="$jobs")
  fi
  echo "fuzz: running $target"
  if ! TEVRA_FUZZ_TMP="$scratch" "$build/bin/fuzz_$target" "${options[@]}" "$corpus" "$work/seeds-$version" \
      >"$work/$target.log" 2>&1; then
    status=1
  fi
  grep -E '^(stat::|#[0-9]+ *DONE)' "$work/$target.log" | tail -n 8 || true
done

if [ -n "$(ls -A "$work/findings")" ] || [ $status -ne 0 ]; then
  echo "fuzz: FINDINGS (see $work/findings and $work/*.log):" >&2
  ls -l "$work/findings" >&2
  for target in "${targets[@]}"; do
    grep -E -A 30 'ERROR: (AddressSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:' "$work/$target.log" | head -n 60 >&2 || true
  done
  exit 1
fi
echo "fuzz: no findings"
# A work folder of its own is kept only when there is something to look at.
if [ $made_work -eq 1 ]; then
  rm -rf "$work"
fi
