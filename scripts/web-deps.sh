#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, SDL2_ttf, SDL2_mixer, SDL2_image, freetype, pugixml,
# SQLite) with emscripten from Debian's source packages, once, into a cache outside the checkout:
#   ${KESTRUNE_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrune-web-deps}/<key>
# The key names the source versions, emcc's version and the recipe's version, so a later build, or CI on
# the same machine, reuses a prefix until one of them changes. Prints the prefix on standard output and
# everything else on standard error; the cold build's times go to <prefix>/build-times.log.
#
# The sources come through a deb-src list of our own (the system's mirror and suites) and a private
# apt configuration and state folder: the system's apt is left as it was.
set -euo pipefail

# The recipe's version: bump it with any change to what is built or how (a flag, a library, a step), so
# that the next build makes a new prefix. It stands in the key instead of a hash of this file, which
# rebuilt every library (several minutes, much longer on two cores) for an edit to a comment.
recipe_version=3
root="${KESTRUNE_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrune-web-deps}"
jobs="${JOBS:-$(nproc)}"
sources=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype pugixml sqlite3)
log() { echo "web-deps: $*" >&2; }

mkdir -p "$root"
exec 9>"$root/.lock"
flock 9  # two builds at once (make web beside make test) share one result

# --- a private apt that knows the deb-src side of the system's own mirror and suites ---
apt_dir="$root/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
system_sources() {
  # deb822 files first (Debian 12's layout), then one-line lists.
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN{RS=""; FS="\n"} {
           t=u=s=c=k=""
           for (i=1;i<=NF;i++) {
             if ($i ~ /^Types:/) t=$i; else if ($i ~ /^URIs:/) u=$i; else if ($i ~ /^Suites:/) s=$i
             else if ($i ~ /^Components:/) c=$i; else if ($i ~ /^Signed-By:/) k=$i
           }
           if (t ~ /deb/ && u != "") { print "Types: deb-src"; print u; print s; print c; if (k!="") print k; print "" }
         }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f"
  done
}
{ system_sources | grep -v '^deb-src ' || true; } > "$apt_dir/sources.list.d/kestrune-src.sources"
{ system_sources | grep '^deb-src ' || true; } > "$apt_dir/sources.list"
[ -s "$apt_dir/sources.list.d/kestrune-src.sources" ] || [ -s "$apt_dir/sources.list" ] ||
  { log "no Debian mirror found in /etc/apt"; exit 1; }
cat > "$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State "$apt_dir/state";
Dir::State::Lists "$apt_dir/state/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "$(id -un)";
EOF
papt() { APT_CONFIG="$apt_dir/apt.conf" apt-get -q "$@"; }
if ! ls "$apt_dir/state/lists/"*Sources* >/dev/null 2>&1; then
  log "reading the source lists of the system's mirror"
  papt update >&2
fi

# --- the key: what apt would fetch (names carry the versions), emcc's version and the recipe's ---
uris="$(papt source --download-only --print-uris "${sources[@]}" 2>/dev/null | grep "^'" || true)"
[ -n "$uris" ] || { log "apt found none of: ${sources[*]}"; exit 1; }
versions="$(awk '{print $2}' <<<"$uris" | sort)"
key="$(printf '%s\nemcc %s\nrecipe %s\n' "$versions" "$(emcc -dumpversion)" "$recipe_version" | sha256sum | cut -c1-16)"
prefix="$root/$key"
if [ -f "$prefix/.complete" ]; then
  log "reusing $prefix"
  echo "$prefix"
  exit 0
fi

# --- cold: fetch, unpack, build ---
rm -rf "$prefix"
mkdir -p "$prefix/src" "$root/downloads"
echo "$versions" > "$prefix/versions.txt"
start=$(date +%s)
times="$prefix/build-times.log"
: > "$times"
(cd "$root/downloads" && papt source --download-only "${sources[@]}" >&2)

# The upstream tarball of each source package (not its Debian or extra component tarballs).
upstream_tarball() {
  awk '{print $2}' <<<"$uris" | grep -E "^${1}_[^_]+\.orig\.tar\.[a-z0-9]+$" | head -1
}
unpack() {
  local pkg="$1" dir="$prefix/src/$1" tarball
  tarball="$(upstream_tarball "$pkg")"
  [ -n "$tarball" ] || { log "no upstream tarball for $pkg"; return 1; }
  mkdir -p "$dir"
  tar -xf "$root/downloads/$tarball" -C "$dir" --strip-components=1
  echo "$dir"
}

# Static, no threads, nothing the game does not use; the deps' own tests, samples and docs are skipped.
cmake_build() {
  local name="$1" src="$2" t0=$SECONDS
  shift 2
  emcmake cmake -S "$src" -B "$src/build" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" > "$src/build.log" 2>&1 &&
    cmake --build "$src/build" -j "$jobs" >> "$src/build.log" 2>&1 &&
    cmake --install "$src/build" >> "$src/build.log" 2>&1 ||
    { log "$name failed; its log: $src/build.log"; tail -30 "$src/build.log" >&2; return 1; }
  echo "$name $((SECONDS - t0)) s" >> "$times"
  log "$name built in $((SECONDS - t0)) s"
}

# SDL2's configure asks about 160 questions of emcc's C library (does it have strlcpy, alloca.h, ...), each a
# compile and link of a probe through emcc: two seconds apiece, five minutes of a cold build and twice that
# on two cores. The answers depend only on SDL2's sources and emcc, so they are kept for those versions in
# web-deps-sdl2-checks.cmake and handed to CMake before it configures, which then asks none of them again.
# For other versions every check runs, and their answers are written to <prefix>/sdl2-checks.cmake: copy
# that over the kept file to record them.
sdl2_checks="$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/web-deps-sdl2-checks.cmake"
# The answers of a configured build folder's cache, as CMake's initial-cache script: each check's result
# variable follows its "Have ..." or "Test ..." description there.
record_checks() {
  local cache="$1" stamp="$2"
  echo "$stamp"
  echo "# SDL2's configure checks as emcc answers them, handed to CMake (cmake -C) by web-deps.sh, which wrote them."
  awk '/^\/\/(Have|Test) / { doc = substr($0, 3); gsub(/"/, "\\\"", doc); getline
         at = index($0, ":INTERNAL=")
         if (at > 0) printf "set(%s \"%s\" CACHE INTERNAL \"%s\")\n", substr($0, 1, at - 1), substr($0, at + 10), doc }' "$cache"
}
# SDL2's browser backend takes the drawing size as the window's whole CSS pixels times the pixel ratio, which
# falls a pixel short of a canvas the page sizes to a fraction of a CSS pixel (its last row never drawn): the
# patch makes it the canvas's own size.
sdl2_patch="$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/web-deps-sdl2.patch"
build_sdl2() {
  local src stamp seed=()
  src="$(unpack libsdl2)"
  patch -s -d "$src" -p1 < "$sdl2_patch" >&2
  stamp="# for $(upstream_tarball libsdl2) and emcc $(emcc -dumpversion)"
  if [ "$(head -1 "$sdl2_checks" 2>/dev/null)" = "$stamp" ]; then
    seed=(-C "$sdl2_checks")
  else
    log "SDL2: no kept check answers ${stamp#\# }: every check runs (see $sdl2_checks)"
  fi
  cmake_build SDL2 "$src" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_INSTALL_TESTS=OFF
  [ ${#seed[@]} -gt 0 ] || record_checks "$src/build/CMakeCache.txt" "$stamp" > "$prefix/sdl2-checks.cmake"
}
build_freetype() {
  cmake_build freetype "$(unpack freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
}
build_pugixml() {
  cmake_build pugixml "$(unpack pugixml)" -DPUGIXML_BUILD_TESTS=OFF
}
# Debian's tarball is SQLite's full tree: its amalgamation is made with the host's compiler and tclsh.
# The store needs one key-value table, its pragmas (journal mode, synchronous, quick_check), upserts, deletes
# and transactions: everything else is left out. The omissions go to the amalgamation's make as well, whose
# grammar and keyword table are generated without them (several cannot be left out of a ready-made
# amalgamation). Built for size: the page compiles each function the first time it runs, and the store's
# opening runs the parser and the virtual machine, the two largest.
sqlite_omit=(LOAD_EXTENSION DEPRECATED SHARED_CACHE PROGRESS_CALLBACK AUTHORIZATION TRACE UTF16 COMPLETE DECLTYPE
  GET_TABLE TCL_VARIABLE JSON WINDOWFUNC TRIGGER VIEW FOREIGN_KEY ALTERTABLE ANALYZE INCRBLOB REINDEX VIRTUALTABLE
  EXPLAIN DATETIME_FUNCS COMPILEOPTION_DIAGS INTROSPECTION_PRAGMAS CTE AUTOMATIC_INDEX BLOB_LITERAL LOCALTIME
  GENERATED_COLUMNS)
build_sqlite() {
  local src t0=$SECONDS opts
  src="$(unpack sqlite3)"
  opts="$(printf -- '-DSQLITE_OMIT_%s ' "${sqlite_omit[@]}")"
  (cd "$src" && ./configure --disable-tcl --disable-readline > "$src/build.log" 2>&1 &&
     make -j "$jobs" sqlite3.c OPTS="$opts" >> "$src/build.log" 2>&1 &&
     emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -DSQLITE_MAX_EXPR_DEPTH=0 \
       -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_USE_ALLOCA $opts -c sqlite3.c -o sqlite3.o >> "$src/build.log" 2>&1 &&
     emar rcs libsqlite3.a sqlite3.o) ||
    { log "sqlite failed; its log: $src/build.log"; tail -30 "$src/build.log" >&2; return 1; }
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$src/sqlite3.h" "$src/sqlite3ext.h" "$prefix/include/"
  cp "$src/libsqlite3.a" "$prefix/lib/"
  echo "sqlite $((SECONDS - t0)) s" >> "$times"
  log "sqlite built in $((SECONDS - t0)) s"
}
build_ttf() {
  cmake_build SDL2_ttf "$(unpack libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}
build_mixer() {
  cmake_build SDL2_mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}
build_image() {
  cmake_build SDL2_image "$(unpack libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

# SDL2's configure checks are the long pole: the libraries that do not need it build beside it, and
# the three SDL2_* libraries beside one another once it is in.
wait_all() { local p ok=0; for p in "$@"; do wait "$p" || ok=1; done; return $ok; }
build_sdl2 & a=$!
build_freetype & b=$!
build_pugixml & c=$!
build_sqlite & d=$!
wait_all $a $b $c $d
build_ttf & a=$!
build_mixer & b=$!
build_image & c=$!
wait_all $a $b $c

rm -rf "$prefix/src"
echo "total $(( $(date +%s) - start )) s on $(nproc) cores, $jobs jobs" >> "$times"
log "built in $(( $(date +%s) - start )) s: $prefix"
touch "$prefix/.complete"
echo "$prefix"
