# The browser build (emcmake, through tools/web.sh): SDL2, its satellites and the Ogg Vorbis decoder
# come from NOODLE_WEB_PREFIX, built by tools/web/libraries.sh; the header-only libraries are Debian's.
set(NOODLE_WEB_PREFIX "" CACHE PATH "where tools/web/libraries.sh installed SDL2 for the browser")
if(NOT EXISTS "${NOODLE_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "no browser SDL2 in NOODLE_WEB_PREFIX='${NOODLE_WEB_PREFIX}': build with tools/web.sh")
endif()
foreach(lib SDL2 SDL2_image SDL2_ttf freetype)
    add_library(${lib}::${lib} STATIC IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES IMPORTED_LOCATION "${NOODLE_WEB_PREFIX}/lib/lib${lib}.a"
        INTERFACE_INCLUDE_DIRECTORIES "${NOODLE_WEB_PREFIX}/include/SDL2")
endforeach()
set_property(TARGET SDL2_ttf::SDL2_ttf PROPERTY INTERFACE_LINK_LIBRARIES freetype::freetype)
foreach(target EXPAT::EXPAT:expat PkgConfig::QRENCODE:qrencode)
    string(REGEX MATCH "[^:]+$" lib ${target})
    string(REGEX REPLACE ":[^:]+$" "" target ${target})
    add_library(${target} STATIC IMPORTED)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${NOODLE_WEB_PREFIX}/lib/lib${lib}.a"
        INTERFACE_INCLUDE_DIRECTORIES "${NOODLE_WEB_PREFIX}/include")
endforeach()
set(VORBISFILE_INCLUDE_DIR "${NOODLE_WEB_PREFIX}/include")
set(VORBISFILE_LIBRARY "${NOODLE_WEB_PREFIX}/lib/libvorbisfile.a" "${NOODLE_WEB_PREFIX}/lib/libvorbis.a"
    "${NOODLE_WEB_PREFIX}/lib/libogg.a")
# Debian's header-only libraries: only their headers, not the rest of the system's include folder.
foreach(folder nlohmann CLI)
    file(COPY /usr/include/${folder} DESTINATION "${CMAKE_BINARY_DIR}/header-libraries")
endforeach()
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/header-libraries")
endforeach()

# What the browser's C++ library lacks of C++20 (src/platform/compat/web/README.md).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/compat/web)
add_compile_options(-Wno-deprecated-experimental-coroutine)  # the only coroutines this library has
# Without exceptions a bad scene would abort the page instead of showing its message.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# How a program's page starts it: its WebAssembly fetched and compiled as its script begins.
function(noodle_web_start target)
    set(early ${CMAKE_SOURCE_DIR}/src/platform/backend/web/compile-early.js)
    # SDL's renderer uses no WebGL extension: turning every one on would cost the start about 20 ms
    # of calls into the GPU process.
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${early}" -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${early})
    set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()

# The page's files: the game's script, its WebAssembly and its data (the assets, the catalogues of
# the languages and the font).
function(noodle_web_link target)
    noodle_web_start(${target})
    set(font /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
    set(web ${CMAKE_SOURCE_DIR}/src/platform/backend/web)
    target_link_options(${target} PRIVATE
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=1 -sMINIFY_HTML=0
        -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
        # SDL's sound calls these of emscripten's (the first resumes the page's sound at the first
        # touch, click or key, as browsers require); the list is a file, away from the shell's "$".
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-js-functions.json
        "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/prefs/web/storage.js"
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
        "SHELL:--preload-file ${CMAKE_BINARY_DIR}/locale@/locale"
        "SHELL:--preload-file ${font}@/fonts/Comfortaa-Bold.ttf")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/prefs/web/storage.js)
endfunction()
