// The window's grown-up settings, on SDL's offscreen video driver: a plain run ends on the close
// request and remembers F11 in the store; a kiosk run stays in full screen through both.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/RunLoop.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/prefs/PrefStore.h"
#include "support/HeadlessWorld.h"

namespace {

SDL_Event event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event f11() {
    SDL_Event e = event(SDL_KEYDOWN);
    e.key.keysym.sym = SDLK_F11;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    return e;
}

// Pushes the events, then reads one frame: false when the run would end.
bool pollAfter(nk::Backend& backend, nk::World& world, std::initializer_list<SDL_Event> events) {
    for (SDL_Event e : events) SDL_PushEvent(&e);
    nk::Input input;
    const bool open = backend.poll(world, input);
    nk::applyAppEvents(world, input.appEvents);  // as the run loop does
    return open;
}

struct OffscreenWindow : testing::Test {
    void SetUp() override { SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    testing_support::HeadlessWorld h;
};

}  // namespace

TEST_F(OffscreenWindow, APlainRunEndsOnTheCloseRequestAndRemembersF11) {
    h->setFullScreen(true);
    auto backend = nk::makeSdlBackend(h.world());
    ASSERT_TRUE(backend);
    EXPECT_TRUE(pollAfter(*backend, h.world(), {f11()}));
    EXPECT_FALSE(h->fullScreen());
    EXPECT_EQ(h->prefs().getInt(nk::kFullScreenKey, -1), 0);
    EXPECT_TRUE(pollAfter(*backend, h.world(), {f11()}));
    EXPECT_EQ(h->prefs().getInt(nk::kFullScreenKey, -1), 1);
    EXPECT_FALSE(pollAfter(*backend, h.world(), {event(SDL_QUIT)}));
}

TEST_F(OffscreenWindow, AKioskRunIgnoresTheCloseRequestAndF11) {
    h->setFullScreen(false);
    auto backend = nk::makeSdlBackend(h.world(), {.kiosk = true});
    ASSERT_TRUE(backend);
    EXPECT_TRUE(h->fullScreen());
    EXPECT_TRUE(pollAfter(*backend, h.world(), {event(SDL_QUIT), f11()}));
    EXPECT_TRUE(h->fullScreen());
    EXPECT_FALSE(h->prefs().hasKey(nk::kFullScreenKey));
    EXPECT_TRUE(h.logged("Kiosk: the close request is ignored"));
}
