#!/usr/bin/env bash
# Checks an installed TevraVRML from the outside, as a user of it would meet it.
#
#   check-install.sh install BUILD PREFIX    cmake --install BUILD into a fresh PREFIX
#   check-install.sh files PREFIX            only the files an install should hold
#   check-install.sh symbols PREFIX          the libraries export the public API and the
#                                            entry points, nothing private
#   check-install.sh headers PREFIX WORK     each installed header compiles alone
#   check-install.sh consumer PREFIX WORK    a program built with find_package and one
#                                            built with pkg-config read a fixture
#   check-install.sh python PREFIX WORK      a Python program imports tevra from PREFIX
#                                            and reads, writes and (with meshio) reads back
#   check-install.sh docs PREFIX             the licence as each package's copyright file,
#                                            the man page (man renders it) and the bash
#                                            completion (it completes the commands)
#   check-install.sh debs FOLDER             each .deb in FOLDER: its own copyright file
#                                            and its own synopsis
#
# PREFIX may also be a folder the .deb packages were unpacked into (PREFIX/usr is used
# then). WORK is a scratch folder; it is emptied first.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
fixture="$here/../fixtures/samples/cube.wrl"
jobs=${TEVRA_CHECK_JOBS:-4}

fail() { echo "check-install: $*" >&2; exit 1; }

# PREFIX as an absolute path (the consumer builds run in other folders).
prefix_of() {
  local prefix
  prefix=$(cd "$1" && pwd) || fail "no folder $1"
  if [ -d "$prefix/usr/include/tevra" ]; then echo "$prefix/usr"; else echo "$prefix"; fi
}

# The folder below PREFIX that holds libTevraCore.so.* (lib or lib/<multiarch>).
libdir_of() {
  local core
  core=$(find "$1" -name 'libTevraCore.so.*' -not -type l | head -n 1)
  [ -n "$core" ] || fail "no libTevraCore.so.* below $1"
  dirname "$core"
}

# Empties the folder $1 and prints its absolute path.
scratch() {
  rm -rf "$1"
  mkdir -p "$1"
  (cd "$1" && pwd)
}

mode=${1:-}
shift || true
case "$mode" in
  install)
    build=$1
    prefix=$(scratch "$2")
    cmake --install "$build" --prefix "$prefix" >/dev/null
    ;;

  files)
    prefix=$(prefix_of "$1")
    lib=$(libdir_of "$prefix")
    rel=${lib#"$prefix"/}
    unexpected=$(cd "$prefix" && find . -not -type d | sed 's|^\./||' | grep -v -E \
      -e "^$rel/libTevra(Core|VRML)\.so(\.[0-9.]+)?$" \
      -e "^$rel/tevra/plugins/libTevraVRML\.so$" \
      -e "^$rel/cmake/TevraVRML/TevraVRML(Config|ConfigVersion|Targets|Targets-[a-z]+)\.cmake$" \
      -e "^$rel/pkgconfig/tevra-(core|vrml)\.pc$" \
      -e "^bin/tevra-vrml$" \
      -e "^include/tevra/[A-Za-z0-9_]+\.hxx$" \
      -e "^include/tevra/frontend/VRML_[A-Za-z]+\.hxx$" \
      -e "^share/doc/[a-z0-9.+-]+/(copyright|changelog\.Debian\.gz)$" \
      -e "^share/man/man1/tevra-vrml\.1\.gz$" \
      -e "^share/bash-completion/completions/tevra-vrml$" \
      -e "^$rel/libTevraVRML(Java|CSharp)\.so$" \
      -e "^$rel/TevraVRML\.(jar|dll)$" \
      -e "^lib/python3[.0-9]*/(dist|site)-packages/tevra/(__init__\.pyi?|_[a-z]+\.py|py\.typed|_tevra\.cpython-[a-z0-9_-]+\.so)$" || true)
    [ -z "$unexpected" ] || fail "files an install should not hold:"$'\n'"$unexpected"
    for private in VRML_ReaderImpl.hxx VRML_WriterImpl.hxx ModelAlgo_PrimitiveTessellator.hxx ModelAlgo_GeometryConverter.hxx; do
      [ -z "$(find "$prefix/include" -name "$private")" ] || fail "private header installed: $private"
    done
    [ -e "$lib/tevra/plugins/libTevraVRML.so" ] || fail "the plug-in link does not lead to the library"
    ;;

  symbols)
    prefix=$(prefix_of "$1")
    lib=$(libdir_of "$prefix")
    for name in TevraCore TevraVRML; do
      file=$(find "$lib" -maxdepth 1 -name "lib$name.so.*" -not -type l | head -n 1)
      [ -n "$file" ] || fail "lib$name.so.* not installed"
      # Standard templates instantiated on a public type demangle as "tevra::T* std::f<...>":
      # they are left out of the list.
      symbols=$(nm -D --defined-only "$file" | cut -d' ' -f3- | grep -v -E '^TEVRA_[A-Z]+_[0-9.]+$' | sed 's/@@.*//' | c++filt |
        grep -v -E '^tevra::[^(<]* std::' || true)
      # Bindings may need internals; name each such symbol here with why.
      internal=$(grep 'tevra::internal' <<<"$symbols" || true)
      [ -z "$internal" ] || fail "lib$name exports private symbols:"$'\n'"$internal"
      outside=$(grep -v -E -e '^tevra::' -e '^(typeinfo|typeinfo name|vtable|VTT|construction vtable) for tevra::' \
        -e '^(non-virtual |virtual |covariant return )thunk to tevra::' <<<"$symbols" || true)
      if [ "$name" = TevraCore ]; then
        outside=$(grep -v -x -E 'tevra_(malloc|free)' <<<"$outside" || true)
        required=('tevra::Base_Reader::ReadFile(tevra::Base_UTF16String const&)'
                  'tevra::Base_ConverterFramework::CreateReader(tevra::Base_UTF16String const&) const'
                  'tevra::ModelData_ModelStatistics::Compute(tevra::ModelData_Model const&)'
                  'tevra::X3DCore_X3DNode::get_type_descriptor()'
                  'typeinfo for tevra::X3DGrouping_Transform'
                  'tevra_malloc')
      else
        outside=$(grep -v -x -E 'CreateConverterFactory' <<<"$outside" || true)
        # What libTevraVRML defines of its own is the front end; of the core's classes it
        # may only carry the type information of inline ones.
        foreign=$(grep -E '^tevra::' <<<"$symbols" | grep -v -E '^tevra::VRML_' || true)
        [ -z "$foreign" ] || fail "libTevraVRML defines functions outside its front end:"$'\n'"$foreign"
        required=('CreateConverterFactory'
                  'tevra::VRML_Reader::VRML_Reader()'
                  'tevra::VRML_Writer::VRML_Writer()'
                  'tevra::VRML_ReaderParameters::VRML_ReaderParameters()'
                  'tevra::VRML_WriterParameters::SaveViewpoint()'
                  'typeinfo for tevra::VRML_Reader')
      fi
      [ -z "$outside" ] || fail "lib$name exports symbols outside its interface:"$'\n'"$outside"
      for symbol in "${required[@]}"; do
        grep -q -x -F "$symbol" <<<"$symbols" || fail "lib$name does not export $symbol"
      done
      echo "lib$name: $(wc -l <<<"$symbols") symbols, all public"
    done
    # The binding libraries, where they are installed: their entry points, and the type
    # information of public classes.
    for file in $(find "$lib" -maxdepth 1 -name 'libTevraVRML*.so' -not -type l); do
      symbols=$(nm -D --defined-only "$file" | cut -d' ' -f3- | c++filt)
      outside=$(grep -v -E -e '^(Java_tevra_|CSharp_tevra_|SWIGRegister[A-Za-z]+_Tevra(Core|VRML)$)' \
        -e '^(typeinfo|typeinfo name|vtable) for tevra::' <<<"$symbols" || true)
      [ -z "$outside" ] || fail "$(basename "$file") exports more than its entry points:"$'\n'"$outside"
      echo "$(basename "$file"): $(wc -l <<<"$symbols") symbols, entry points only"
    done
    # The Python module, where it is installed: its entry point alone.
    while IFS= read -r file; do
      symbols=$(nm -D --defined-only "$file" | cut -d' ' -f3-)
      [ "$symbols" = PyInit__tevra ] || fail "$(basename "$file") exports more than PyInit__tevra:"$'\n'"$symbols"
      echo "$(basename "$file"): its entry point only"
    done < <(find "$prefix/lib" -path '*-packages/tevra/_tevra.*.so')
    ;;

  headers)
    prefix=$(prefix_of "$1")
    work=$(scratch "$2")
    # Every class of an installed header is part of the binary interface: it carries the
    # export mark (class templates are instantiated by their users and need none).
    unmarked=$(find "$prefix/include/tevra" -name '*.hxx' -exec awk '
      /^(class|struct) [A-Za-z_]+/ && !/;[[:space:]]*$/ && !/TEVRA_(CORE|VRML)_EXPORT/ && !/std::/ && previous !~ /^template/ {
        print FILENAME ": " $0
      }
      !/^[[:space:]]*(\/\/|$)/ { previous = $0 }' {} + | sed "s|$prefix/include/tevra/||")
    [ -z "$unmarked" ] || fail "classes without the export mark:"$'\n'"$unmarked"
    cmake -S "$here/headers" -B "$work" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
      -DTEVRA_INCLUDE_DIR="$prefix/include/tevra" >/dev/null
    cmake --build "$work" -j "$jobs" >/dev/null || cmake --build "$work" -j 1
    echo "headers: $(find "$prefix/include/tevra" -name '*.hxx' | wc -l) compile alone"
    ;;

  consumer)
    prefix=$(prefix_of "$1")
    lib=$(libdir_of "$prefix")
    work=$(scratch "$2")
    # The source is copied out: the program knows nothing of this tree.
    cp "$here/consumer/consumer.cxx" "$here/consumer/CMakeLists.txt" "$work/"
    cp "$fixture" "$work/cube.wrl"

    cmake -S "$work" -B "$work/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/cmake-build" >/dev/null

    export PKG_CONFIG_PATH="$lib/pkgconfig"
    # shellcheck disable=SC2046
    c++ -std=c++17 -o "$work/consumer-pkg-config" "$work/consumer.cxx" \
      $(pkg-config --cflags --libs tevra-vrml) -Wl,-rpath,"$lib"

    # A tiny unit cube translated by 0.5 m: one part placed once below the root, in mm.
    expected_stats="parts 1 instances 2 triangles 12 materials 1 box -500 0 -500 500 1000 500"
    for program in "$work/cmake-build/consumer" "$work/consumer-pkg-config"; do
      output=$(cd "$work" && "$program" cube.wrl) || fail "$program failed"
      expected="reader: $expected_stats"$'\n'"framework: $expected_stats"
      [ "$output" = "$expected" ] || fail "$program printed:"$'\n'"$output"$'\n'"expected:"$'\n'"$expected"
    done
    echo "consumer: find_package and pkg-config builds read the fixture both ways"
    ;;

  python)
    prefix=$(prefix_of "$1")
    work=$(scratch "$2")
    package=$(find "$prefix/lib" -type d -path '*-packages/tevra' | head -n 1)
    [ -n "$package" ] || fail "no Python package tevra below $prefix/lib"
    cp "$here/consumer/consumer.py" "$fixture" "$work/"
    # Debian's interpreter, which the module and numpy are built for.
    python=$(command -v /usr/bin/python3 || command -v python3)
    output=$(cd "$work" && env -u PYTHONPATH PYTHONPATH="$(dirname "$package")" PYTHONDONTWRITEBYTECODE=1 \
      "$python" consumer.py cube.wrl out.wrl) || fail "the Python consumer failed"
    expected="module: $package/_tevra."
    [[ "$(head -n 1 <<<"$output")" == "$expected"* ]] || fail "tevra was not imported from $package:"$'\n'"$output"
    stats=$(sed -n 2p <<<"$output")
    [ "$stats" = "parts 1 instances 2 triangles 12 materials 1 box -500 0 -500 500 1000 500" ] || fail "the Python consumer printed:"$'\n'"$output"
    meshio=$(sed -n 3p <<<"$output")
    [ "$meshio" = "meshio: 12 triangles" ] || [ "$meshio" = "meshio: none" ] || fail "meshio read back: $meshio"
    echo "python: tevra imported from $package reads, writes and ${meshio#meshio: }"
    ;;

  docs)
    prefix=$(prefix_of "$1")
    licence="$here/../../LICENSE"
    copyrights=$(find "$prefix/share/doc" -name copyright 2>/dev/null | sort)
    [ -n "$copyrights" ] || fail "no copyright file below $prefix/share/doc"
    for package in tevra-vrml libtevravrml-dev; do
      [ -f "$prefix/share/doc/$package/copyright" ] || fail "no share/doc/$package/copyright"
    done
    for copyright in $copyrights; do
      grep -q '^License: BSD-3-clause$' "$copyright" || fail "$copyright does not name the BSD 3-Clause licence"
      grep -q '^Copyright: .*The TevraVRML authors$' "$copyright" || fail "$copyright does not name the TevraVRML authors"
      # The licence text itself, line by line.
      while IFS= read -r line; do
        [ -z "$line" ] || grep -q -F -- "$line" "$copyright" || fail "$copyright lacks the licence line: $line"
      done < <(tail -n +3 "$licence")
    done
    man_page="$prefix/share/man/man1/tevra-vrml.1.gz"
    [ -f "$man_page" ] || fail "no man page share/man/man1/tevra-vrml.1.gz"
    rendered=$(MANWIDTH=80 man -l "$man_page" 2>&1) || fail "man -l does not render the man page: $rendered"
    for part in NAME SYNOPSIS "tevra-vrml - convert VRML files" COMMANDS "--files-from" "--skip-existing" TOPICS COPYRIGHT; do
      grep -q -F -- "$part" <<<"$rendered" || fail "the man page lacks \"$part\""
    done
    ! grep -q -E '/(work|tmp|build)/' <<<"$rendered" || fail "the man page names a build folder"
    completion="$prefix/share/bash-completion/completions/tevra-vrml"
    [ -f "$completion" ] || fail "no bash completion share/bash-completion/completions/tevra-vrml"
    # Completing "tevra-vrml con" and "tevra-vrml convert --sk", with the helpers of the
    # bash-completion package when it is there, and stand-ins otherwise.
    completed=$(bash -c '
      [ -f /usr/share/bash-completion/bash_completion ] && . /usr/share/bash-completion/bash_completion
      type _init_completion >/dev/null 2>&1 || _init_completion() { cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}; words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; }
      . "$1"
      complete -p tevra-vrml >/dev/null || exit 1
      COMP_WORDS=(tevra-vrml con); COMP_CWORD=1; _tevra_vrml; echo "${COMPREPLY[*]}"
      COMP_WORDS=(tevra-vrml convert --sk); COMP_CWORD=2; _tevra_vrml; echo "${COMPREPLY[*]}"
      COMP_WORDS=(tevra-vrml help u); COMP_CWORD=2; _tevra_vrml; echo "${COMPREPLY[*]}"' _ "$completion") ||
      fail "the bash completion does not load"
    [ "$completed" = $'convert\n--skip-existing\nunits' ] || fail "the bash completion completed:"$'\n'"$completed"
    echo "docs: $(wc -l <<<"$copyrights") copyright files, the man page and the bash completion"
    ;;

  debs)
    folder=$1
    synopses=()
    for deb in "$folder"/*.deb; do
      package=$(dpkg-deb -f "$deb" Package)
      dpkg-deb -c "$deb" | grep -q -E " \./usr/share/doc/$package/copyright$" || fail "$package has no /usr/share/doc/$package/copyright"
      synopses+=("$(dpkg-deb -f "$deb" Description | head -n 1)")
    done
    [ ${#synopses[@]} -gt 0 ] || fail "no .deb in $folder"
    duplicates=$(printf '%s\n' "${synopses[@]}" | sort | uniq -d)
    [ -z "$duplicates" ] || fail "packages share a synopsis: $duplicates"
    echo "debs: ${#synopses[@]} packages, each with its copyright file and its own synopsis"
    ;;

  *)
    sed -n '2,20p' "$0" >&2
    exit 2
    ;;
esac
