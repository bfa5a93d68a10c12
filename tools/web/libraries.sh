#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf, freetype, the Ogg Vorbis decoder (libogg, libvorbis), the expat
# XML reader and libqrencode for the browser with emcc, from Debian's own source packages, into PREFIX (include/ and lib/). Emscripten's SDL ports would download their
# sources from the internet; Debian's sources come through apt, from the places this machine already
# installs its packages from (its deb lines, read as deb-src lines in an apt set-up of our own, so the
# machine's apt is left as it was).
#   tools/web/libraries.sh PREFIX
# Run once per machine: tools/web.sh calls it when PREFIX has no finished build.
set -euo pipefail
prefix="$1"
jobs="${NOODLE_JOBS:-6}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# apt's set-up: the machine's enabled package sources as source-package sources.
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/src"
: > "$work/apt/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && { sed 's/^Types:.*/Types: deb-src/' "$f"; echo; } >> "$work/apt/parts/machine.sources"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb\s/deb-src /p' "$f" >> "$work/apt/sources.list"
done
apt_get() {
    apt-get -q -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts" \
        -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root "$@"
}
apt_get update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }
(cd "$work/src" && apt_get source libsdl2 libsdl2-image libsdl2-ttf freetype libogg libvorbis expat) >"$work/source.log" 2>&1 ||
    { cat "$work/source.log" >&2; exit 1; }
# qrencode's Debian part may be missing from the archive while its upstream source is there: what the
# game needs of it is upstream's, so the upstream archive serves.
(cd "$work/src" && apt_get source --download-only qrencode) >>"$work/source.log" 2>&1 || true
upstream=$(find "$work/src" -maxdepth 1 -name 'qrencode_*.orig.tar.*' | head -n 1)
[ -n "$upstream" ] || { echo "libraries: no qrencode source from apt:" >&2; tail -n 5 "$work/source.log" >&2; exit 1; }
[ -d "$(find "$work/src" -maxdepth 1 -type d -name 'qrencode-[0-9]*' | head -n 1)" ] || tar -xf "$upstream" -C "$work/src"
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's own JavaScript tools need Debian's acorn
flags="-O2"
rm -rf "$prefix"
mkdir -p "$prefix/include/SDL2" "$prefix/lib"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# SDL2: its own CMake build knows the browser.
emcmake cmake -S "$(src libsdl2)" -B "$work/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF -DCMAKE_C_FLAGS="$flags" >"$work/sdl2.log" 2>&1 || { tail -n 30 "$work/sdl2.log" >&2; exit 1; }
cmake --build "$work/sdl2" -j"$jobs" >>"$work/sdl2.log" 2>&1 && cmake --install "$work/sdl2" >>"$work/sdl2.log" 2>&1 ||
    { tail -n 30 "$work/sdl2.log" >&2; exit 1; }

# freetype: no optional libraries (no zlib, png, bzip2, brotli or harfbuzz), and only the modules
# the game's TrueType font needs: the other font formats' drivers would be most of what the page
# fetches and compiles of freetype.
cat > "$(src freetype)/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
emcmake cmake -S "$(src freetype)" -B "$work/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DCMAKE_C_FLAGS="$flags" \
    >"$work/freetype.log" 2>&1 || { tail -n 30 "$work/freetype.log" >&2; exit 1; }
cmake --build "$work/freetype" -j"$jobs" >>"$work/freetype.log" 2>&1 && cmake --install "$work/freetype" >>"$work/freetype.log" 2>&1 ||
    { tail -n 30 "$work/freetype.log" >&2; exit 1; }

# The rest are a handful of C files each: compiled straight through emcc with only what the game
# uses, so no build system has to find the others.
library() {  # NAME SOURCE_DIR FLAGS... -- FILES...
    local name="$1" dir="$2"; shift 2
    local extra=() objects=()
    while [ "$1" != "--" ]; do extra+=("$1"); shift; done
    shift
    mkdir -p "$work/$name"
    for f in "$@"; do
        local o="$work/$name/$(basename "$f" .c).o"
        emcc $flags -I"$prefix/include" -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" "${extra[@]}" \
            -c "$dir/$f" -o "$o" &
        objects+=("$o")
    done
    wait
    emar rcs "$prefix/lib/lib$name.a" "${objects[@]}"
}
image="$(src libsdl2-image)"
library SDL2_image "$image" -DLOAD_PNG -DLOAD_SVG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1 -- \
    IMG.c IMG_png.c IMG_svg.c IMG_stb.c IMG_bmp.c IMG_avif.c IMG_gif.c IMG_jpg.c IMG_jxl.c IMG_lbm.c IMG_pcx.c \
    IMG_pnm.c IMG_qoi.c IMG_tga.c IMG_tif.c IMG_webp.c IMG_xcf.c IMG_xpm.c IMG_xv.c IMG_xxx.c IMG_WIC.c
cp "$image/SDL_image.h" "$prefix/include/SDL2/"
ttf="$(src libsdl2-ttf)"
library SDL2_ttf "$ttf" -- SDL_ttf.c
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"

# libogg's one generated header, for a 32-bit target with <stdint.h>.
ogg="$(src libogg)"
mkdir -p "$prefix/include/ogg" "$prefix/include/vorbis"
cp "$ogg/include/ogg/ogg.h" "$ogg/include/ogg/os_types.h" "$prefix/include/ogg/"
cat > "$prefix/include/ogg/config_types.h" <<'TYPES'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
TYPES
library ogg "$ogg" -- src/bitwise.c src/framing.c
vorbis="$(src libvorbis)"
cp "$vorbis/include/vorbis/codec.h" "$vorbis/include/vorbis/vorbisfile.h" "$prefix/include/vorbis/"
library vorbis "$vorbis/lib" -I"$vorbis/lib" -- analysis.c bitrate.c block.c codebook.c envelope.c floor0.c \
    floor1.c info.c lookup.c lpc.c lsp.c mapping0.c mdct.c psy.c registry.c res0.c sharedbook.c smallft.c \
    synthesis.c window.c
library vorbisfile "$vorbis/lib" -- vorbisfile.c
# expat: its configuration header, as its build would write it for this target. The page's C library
# has no getrandom, so expat seeds its hash from the clock: it reads only the game's own pictures.
expat="$(src expat)/expat"
cat > "$work/expat_config.h" <<'CONFIG'
#define BYTEORDER 1234
#define HAVE_MEMMOVE 1
#define XML_POOR_ENTROPY 1
#define XML_NS 1
#define XML_DTD 1
#define XML_CONTEXT_BYTES 1024
CONFIG
library expat "$expat/lib" -I"$work" -DHAVE_EXPAT_CONFIG_H -Wno-format -- xmlparse.c xmlrole.c xmltok.c
cp "$expat/lib/expat.h" "$expat/lib/expat_external.h" "$prefix/include/"
qrencode="$(src qrencode)"
version=$(basename "$qrencode" | sed 's/^qrencode-//')
IFS=. read -r major minor micro <<<"$version"
library qrencode "$qrencode" -DMAJOR_VERSION="$major" -DMINOR_VERSION="$minor" -DMICRO_VERSION="$micro" \
    -DVERSION="\"$version\"" -DSTATIC_IN_RELEASE=static -- \
    qrencode.c qrinput.c bitstream.c qrspec.c rsecc.c split.c mask.c mqrspec.c mmask.c
cp "$qrencode/qrencode.h" "$prefix/include/"
echo "built SDL2, SDL2_image, SDL2_ttf, freetype, libogg, libvorbis, expat and libqrencode for the browser in $prefix"
