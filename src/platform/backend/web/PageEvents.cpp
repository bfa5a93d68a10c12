/*
 * Passes the World as a raw pointer to two browser callbacks, so it must outlive them: one pauses
 * or resumes it as the tab is hidden or shown, the other saves its store before the page unloads.
 */
#include "platform/backend/web/PageEvents.h"

#include <emscripten/html5.h>

#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace nk {

namespace {

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void* world) {
    static_cast<World*>(world)->setPaused(e->hidden != 0);
    return EM_FALSE;
}

const char* closing(int, const void*, void* world) {
    static_cast<World*>(world)->prefs().save();
    return nullptr;  // no "leave this page?" question
}

}  // namespace

void followPageEvents(World& world) {
    emscripten_set_visibilitychange_callback(&world, EM_FALSE, visibilityChanged);
    emscripten_set_beforeunload_callback(&world, closing);
}

}  // namespace nk
