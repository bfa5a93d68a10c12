// The fuzz targets: each takes one input and returns 0; a fault is a crash, an abort, a sanitizer
// report or an exception other than the one a bad input is answered with. tools/fuzz.sh runs them
// under libFuzzer; the test suite replays their corpus and every crash found, with any compiler.
#pragma once
#include <cstddef>
#include <cstdint>

namespace noodle_fuzz {

// A scene file: loaded with every game component registered, then a few frames of the built world
// with a finger on the screen. Bad scene data must end in a SceneError and leave nothing behind.
int sceneLoader(const uint8_t* data, size_t size);

// A preference file: opened, and when it was a store, saved and read back with the same values.
int prefStore(const uint8_t* data, size_t size);

}  // namespace noodle_fuzz
