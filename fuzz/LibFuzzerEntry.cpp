// libFuzzer's entry point for one target; tools/fuzz.sh builds one binary per target, naming it in
// NOODLE_FUZZ_TARGET (noodle_fuzz::sceneLoader or noodle_fuzz::prefStore).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return NOODLE_FUZZ_TARGET(data, size); }
