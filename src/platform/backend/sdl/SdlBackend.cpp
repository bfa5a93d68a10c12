#include "platform/backend/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerDevice.h"
#include "platform/backend/HeldChord.h"
#include "platform/backend/ResidentMemory.h"
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/HoldRing.h"
#include "platform/backend/sdl/SdlInputReader.h"
#include "platform/backend/sdl/WindowGone.h"
#include "platform/core/Threads.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/web/PageEvents.h"
#endif

namespace nk {

namespace {

struct OpenedSound {
    std::unique_ptr<AudioDevice> device;  // null: see error
    std::string error;
};

OpenedSound openSound() {
    OpenedSound opened;
    opened.device = openMixerDevice(opened.error);
    return opened;
}

// Opening the sound device takes a while (a tenth of a second where there is none to find): it
// happens beside the frames, and the world gets the device once it is open. With no threads (a page
// in the browser, which opens its sound at once) it opens on the spot.
std::future<OpenedSound> openSoundAside() {
    if (kThreadsAvailable) return std::async(std::launch::async, openSound);
    std::promise<OpenedSound> now;
    now.set_value(openSound());
    return now.get_future();
}

#ifdef __EMSCRIPTEN__
// In the browser the canvas fills the page, and the page goes full screen at the first tap (a page
// may ask only from a tap): the window itself never switches.
constexpr bool kWindowSwitchesFullScreen = false;
#else
constexpr bool kWindowSwitchesFullScreen = true;
#endif

constexpr float kLongestStep = 0.1f;  // a debugger pause must not fast-forward a scene
constexpr float kFirstStep = 1.0f / 60.0f;
constexpr double kKioskExitHold = 2.0;  // seconds Ctrl+Alt+Q must be held to leave a kiosk run

// Tab and the arrows move on (Shift+Tab, left and up move back), Space and Enter choose, Escape
// puts back: the keys of keys play, and Space or Enter is a single switch too.
std::optional<Key> playKey(const SDL_KeyboardEvent& e) {
    switch (e.keysym.sym) {
        case SDLK_TAB: return (e.keysym.mod & KMOD_SHIFT) ? Key::Previous : Key::Next;
        case SDLK_RIGHT:
        case SDLK_DOWN: return Key::Next;
        case SDLK_LEFT:
        case SDLK_UP: return Key::Previous;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Select;
        case SDLK_ESCAPE: return Key::PutBack;
        default: return std::nullopt;
    }
}

bool kioskExitChordDown() {
    const SDL_Keymod mods = SDL_GetModState();
    return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_Q] && (mods & KMOD_CTRL) && (mods & KMOD_ALT);
}

// The pixels the window will have: the desktop's when it is full screen.
Vec2 windowPixels(const World& world) {
    SDL_DisplayMode desktop;
    if (kWindowSwitchesFullScreen && world.fullScreen() && SDL_GetDesktopDisplayMode(0, &desktop) == 0) return {float(desktop.w), float(desktop.h)};
    return world.screenSize();
}

void setWindowIcon(World& world, SDL_Window* window) {
    const std::string path = world.config().assetsDir + "/icons/noodle-kitchen.svg";
    SurfacePtr icon(IMG_Load(path.c_str()));
    if (!icon) {
        world.log(LogLevel::Warning, "Window: no icon from " + path + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon.get());
}

class SdlBackend : public Backend {
public:
    SdlBackend(WindowPtr window, std::unique_ptr<SdlCanvas> canvas, WindowSettings settings, Vec2 windowed)
        : window_(std::move(window)),
          canvas_(std::move(canvas)),
          settings_(settings),
          windowed_(windowed),
          windowGone_(window_.get()) {}
    ~SdlBackend() override {
        canvas_.reset();
        window_.reset();
        windowGone_.settle();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void readWindowSize(World& world) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        if (w > 0 && h > 0) world.setScreenSize({float(w), float(h)});
    }

    bool poll(World& world, Input& input) override {
        bool open = true;
        std::vector<Key> keys;
        reader_.beginFrame();
        const Vec2 window = world.screenSize();
        std::vector<AppEvent> events;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    if (settings_.kiosk)
                        world.log(LogLevel::Info, "Kiosk: the close request is ignored");
                    else
                        open = false;
                    break;
                case SDL_APP_TERMINATING:
                    open = false;
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    leave(events);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    events.push_back({AppEvent::Kind::Return});
                    break;
                case SDL_WINDOWEVENT:
                    windowEvent(events, e.window);
                    break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && !settings_.kiosk)
                        events.push_back({AppEvent::Kind::ToggleFullScreen});
                    else if (const auto key = playKey(e.key); key && !e.key.repeat)
                        keys.push_back(*key);
                    break;
                case SDL_SYSWMEVENT:
                    windowGone_.notice(e);
                    break;
                default:
                    reader_.handle(e, window);
            }
        }
        if (windowGone_.gone()) {  // destroyed from outside: end as a close would, the store saved
            if (open) world.log(LogLevel::Info, "Window: destroyed from outside; ending the run");
            return false;
        }
        input = reader_.snapshot(world.input());
        input.appEvents = std::move(events);
        input.keys = std::move(keys);
        if (settings_.kiosk && kioskExit_.update(kioskExitChordDown(), double(SDL_GetTicks64()) / 1000.0)) {
            world.log(LogLevel::Info, "Kiosk: left with the held key chord");
            open = false;
        }
        return open;
    }

    float frameStep() override {
        const Uint64 now = SDL_GetPerformanceCounter();
        if (!stepped_) {  // the scene loaded since the window opened: that wait is no game time
            stepped_ = true;
            lastCounter_ = now;
            return kFirstStep;
        }
        const double seconds = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
        lastCounter_ = now;
        return std::min(float(seconds), kLongestStep);
    }

    void present(World& world) override {
        adoptSound(world);
        followFullScreen(world);
        canvas_->draw(world);
        if (settings_.kiosk) drawHoldRing(canvas_->renderer(), kioskExit_.progress());
        SDL_RenderPresent(canvas_->renderer());
        traceFrame(world);
        // Touch to picture: from the press's event to the present of the frame that answered it.
        if (const std::optional<Uint32> pressed = reader_.pressedAt())
            world.traceEvent("press_shown", {{"ms", SDL_GetTicks() - *pressed}});
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        if (world.sceneLoads() != scenesShown_) {  // when a scene's first picture reached the screen
            scenesShown_ = world.sceneLoads();
            world.traceEvent("scene_shown", {{"scene", world.sceneName()}, {"unix_ms", ms.count()}});
        }
        if (!presented_) {
            presented_ = true;
            world.traceEvent("first_frame", {{"unix_ms", ms.count()}});
            sound_ = openSoundAside();  // not before the first picture
        }
        const bool cursor = world.input().cursorVisible && !settings_.hideCursor;
        if (cursor != cursorShown_) {
            SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
            cursorShown_ = cursor;
        }
    }

    bool screenshot(World& world, const std::string& path) override {
        // The presented frame's buffer is gone after the swap: draw it again and read that back.
        canvas_->draw(world);
        std::string error;
        if (canvas_->savePng(path, error)) return true;
        world.log(LogLevel::Warning, "Screenshot: cannot write " + path + ": " + error);
        return false;
    }

private:
    void adoptSound(World& world) {
        if (!sound_.valid() || sound_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        OpenedSound opened = sound_.get();
        if (opened.device)
            world.audio().setDevice(std::move(opened.device));
        else
            world.log("Sound: " + opened.error + "; the game runs silent");
    }

    // Each frame's wall time, present to present, and the memory held then: what a hitch or a leak
    // looks like from outside (tools/frame-report.sh reads them).
    void traceFrame(World& world) {
        const Uint64 now = SDL_GetPerformanceCounter();
        if (world.trace().enabled() && presented_) {
            const double ms = double(now - lastPresent_) * 1000.0 / double(SDL_GetPerformanceFrequency());
            world.traceEvent("frame", {{"ms", std::round(ms * 100) / 100},
                                       {"rss_mib", std::round(residentMebibytes() * 10) / 10}});
        }
        lastPresent_ = now;
    }

    void leave(std::vector<AppEvent>& events) {
        reader_.cancelAll();
        events.push_back({AppEvent::Kind::Leave});
    }

    void windowEvent(std::vector<AppEvent>& events, const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int w = 0, h = 0;
                SDL_GetWindowSize(window_.get(), &w, &h);
                if (w > 0 && h > 0) events.push_back({AppEvent::Kind::Resize, {float(w), float(h)}});
                break;
            }
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                leave(events);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                events.push_back({AppEvent::Kind::Return});
                break;
            default:
                break;
        }
    }

    // With no window manager (a bare X session, as a kiosk may run) nothing makes the window cover the
    // screen but its own size and place: it is given them on the way to full screen, and its windowed
    // ones on the way back.
    void followFullScreen(const World& world) {
        if (!kWindowSwitchesFullScreen) return;
        const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (full == world.fullScreen()) return;
        if (world.fullScreen()) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_.get(), &w, &h);
            if (w > 0 && h > 0) windowed_ = {float(w), float(h)};  // as the child left it
            const Vec2 screen = windowPixels(world);
            SDL_SetWindowPosition(window_.get(), 0, 0);
            SDL_SetWindowSize(window_.get(), int(std::lround(screen.x)), int(std::lround(screen.y)));
            SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowFullscreen(window_.get(), 0);
            SDL_SetWindowSize(window_.get(), int(std::lround(windowed_.x)), int(std::lround(windowed_.y)));
            SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }

    WindowPtr window_;
    std::unique_ptr<SdlCanvas> canvas_;
    WindowSettings settings_;
    Vec2 windowed_;  // the window's size when not full screen: what it opened at, or was last
    WindowGone windowGone_;
    HeldChord kioskExit_{kKioskExitHold};
    SdlInputReader reader_;
    Uint64 lastCounter_ = 0;
    Uint64 lastPresent_ = 0;
    uint64_t scenesShown_ = 0;
    std::future<OpenedSound> sound_;
    bool stepped_ = false;
    bool presented_ = false;
    bool cursorShown_ = true;
};

// With no display SDL settles for a video driver that shows nothing; a window there is no window,
// unless SDL_VIDEODRIVER asked for it.
bool onADisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && driver == asked) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("SDL found only its \"%s\" video driver", driver.c_str());
    return false;
}

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(World& world, WindowSettings settings) {
    // Fingers drive the pointer themselves; SDL's mouse copy of a touch would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // The window's class (X11) and app id (Wayland) name the desktop entry, so the desktop shows the
    // game's name and icon for it; SDL reads them from the environment, where a user's own wins.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
    // The run loop takes the system's requests to end itself (EndSignals.h): SDL's own handler would
    // turn them into a close request, which a kiosk ignores.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (settings.kiosk) world.fixFullScreen();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !onADisplay()) {
        std::fprintf(stderr,
                     "noodle-kitchen: no display to open a window on (%s); use --headless, or run under "
                     "xvfb-run\n",
                     SDL_GetError());
        return nullptr;
    }
    const Vec2 windowed = world.screenSize();
    // Full screen, it opens at the screen's size already: with no window manager nothing else would
    // make it cover the screen.
    const Vec2 size = windowPixels(world);
    // Opening the window and its renderer is the slow part of a start: the first frame's pictures
    // are made meanwhile, at the size the window is about to have.
    auto sprites = std::make_unique<SdlSpriteTextures>();
    sprites->makeAhead(world, size);
    const Uint32 fullScreen = kWindowSwitchesFullScreen && world.fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    WindowPtr window(SDL_CreateWindow("Noodle Kitchen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      int(std::lround(size.x)), int(std::lround(size.y)),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullScreen));
    std::string error;
    RendererPtr renderer = window ? createRenderer(window.get(), true, error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "noodle-kitchen: cannot open the window: %s\n", window ? error.c_str() : SDL_GetError());
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    setWindowIcon(world, window.get());
    auto canvas = std::make_unique<SdlCanvas>(std::move(renderer), world, std::move(sprites));
    auto backend = std::make_unique<SdlBackend>(std::move(window), std::move(canvas), settings, windowed);
    backend->readWindowSize(world);
#ifdef __EMSCRIPTEN__
    followPageEvents(world);
#endif
    return backend;
}

}  // namespace nk
