// The busy kitchen through the engine: the fixed drawing workload of the shared bench README (60
// sprites, two emitters of 300 particles, three coins, 600 frames at 1/60 s) built from the
// engine's own SpriteRenderers, ParticleSystems and sorting, drawn by SdlCanvas in a 1920x1080
// window, printing the same result line as the plain SDL2 floor program so the two pair up.
//   BK_ASSETS=DIR (background.png, sprite0..7.png, particle.png, coin.png) BK_FRAMES BK_T0_NS
//   BK_SHOT + BK_SHOT_FRAME (a PNG of that frame)
#include <SDL.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/FrameDriver.h"
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/engine/Engine.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float kW = 1920, kH = 1080;
constexpr double kDt = 1.0 / 60.0, kTwoPi = 6.283185307179586;
constexpr int kSprites = 60, kPerEmitter = 300, kLife = 60;
// The camera fits y -3.5..3.5 into the window's height.
constexpr float kPixelsPerUnit = kH / 7;
// Makes one picture pixel cover one window pixel: 100 / 154.29 is about 0.648, so a background
// 1920 pixels wide is 19.2 units unscaled, 12.44 scaled, and 1920 pixels again in the window.
constexpr float kPictureScale = 100 / kPixelsPerUnit;  // a PNG is 100 pixels to a world unit

// A fixed seed and unsigned arithmetic that wraps at 2^32 give the same numbers on every run.
// next() stays below 1, so the floor of rnd(0, 20) is at most 19.
struct Lcg {
    uint32_t s = 12345u;
    double next() {
        s = 1664525u * s + 1013904223u;
        return double(s) / 4294967296.0;
    }
    double rnd(double a, double b) { return a + (b - a) * next(); }
};

// Positions are in window pixels, angles in degrees, spin in degrees a second, pf and af in cycles
// a second. af drives both the sideways sway and the fade, pp both the sway and the size pulse.
struct Item {
    double x0, y0, a0, spin, base, pf, pp, af, ap;
    int order;
    nk::SpriteRenderer* renderer;
};
struct Spark {
    double x, y, vx, vy;
    int age;
};
// The sparks are simulated here in pixels and copied by index into the system's particles every
// frame, so both lists must keep the same length. This program never steps the world itself.
struct Emitter {
    double ex, ey;
    std::vector<Spark> sparks;
    nk::ParticleSystem* system;
};

// A variable that is set but empty counts as unset.
const char* envOr(const char* key, const char* fallback) {
    const char* v = std::getenv(key);
    return v && *v ? v : fallback;
}
double monoMs() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
// Workload pixels have y growing downwards from the top left, the world has y growing upwards from
// the centre: (600, 900) becomes about (-2.33, -2.33).
nk::Vec3 toWorld(double x, double y) { return {float((x - kW / 2) / kPixelsPerUnit), float((kH / 2 - y) / kPixelsPerUnit), 0}; }

nk::SpriteRenderer* addSprite(nk::World& world, const std::string& name, const std::string& picture, int order) {
    auto* r = world.createObject(name)->addComponent<nk::SpriteRenderer>();
    r->sprite.id = world.sprites().idOf(picture);
    // A missing picture ends the run, as a frame without it would be timed as cheaper than it is.
    if (r->sprite.id < 0) {
        std::fprintf(stderr, "busy-kitchen: no %s.png in %s\n", picture.c_str(), world.sprites().folder().c_str());
        std::exit(1);
    }
    r->sortingOrder = order;
    return r;
}

}  // namespace

int main(int, char**) {
    // What the frames use lives as long as the program: in the browser, main hands the page back
    // before the first frame.
    const std::string assets = envOr("BK_ASSETS", "assets");
    static const int frames = std::atoi(envOr("BK_FRAMES", "600"));
    // Wall-clock nanoseconds since the epoch at launch; with 0 the first-frame time is not
    // measured and prints as -1.
    static const long long t0 = std::atoll(envOr("BK_T0_NS", "0"));
    static const char* shot = std::getenv("BK_SHOT");
    static const int shotFrame = std::atoi(envOr("BK_SHOT_FRAME", "300"));

    // The engine finds sprites in ASSETS/sprites: the workload's folder is that folder.
    static const std::string root =
        std::filesystem::temp_directory_path() / ("busy-kitchen-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    // The link target must be absolute: a relative one would be looked up from the temporary
    // folder, not from where the program was started.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(assets), root + "/sprites");
    static nk::Engine engine(nk::WorldConfig{.assetsDir = root, .screenSize = {kW, kH}});
    static nk::World& world = engine.world();

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "busy-kitchen: %s\n", SDL_GetError());
        return 1;
    }
    static nk::WindowPtr window(SDL_CreateWindow("busy kitchen (engine)", SDL_WINDOWPOS_CENTERED,
                                                 SDL_WINDOWPOS_CENTERED, int(kW), int(kH), SDL_WINDOW_SHOWN));
    static std::string error;
    nk::RendererPtr renderer = window ? nk::createRenderer(window.get(), false, error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "busy-kitchen: no window: %s %s\n", SDL_GetError(), error.c_str());
        return 1;
    }
    // Read before the canvas takes over the renderer, because presenting still needs the raw
    // pointer.
    static SDL_Renderer* ren = renderer.get();
    static nk::SdlCanvas canvas(std::move(renderer), world);
    static SDL_RendererInfo info{};
    SDL_GetRendererInfo(ren, &info);
    static std::string glName = "-";
    using GetString = const unsigned char* (*)(unsigned);
    if (std::string(info.name).rfind("opengl", 0) == 0)
        if (auto gs = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* s = gs(0x1F01)) glName = reinterpret_cast<const char*>(s);  // GL_RENDERER
    static const bool offscreen = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";

    world.createObject("Main Camera")->addComponent<nk::Camera>();
    addSprite(world, "kitchen", "background", 0)->object().setLocalScale({kPictureScale, kPictureScale, 1});
    static Lcg rng;
    static std::vector<Item> items(kSprites);
    for (int k = 0; k < kSprites; ++k) {
        Item& s = items[size_t(k)];
        // The draws share one generator and the commas run them left to right, so their order is
        // part of the workload. One draw more or less shifts every later value, the sparks'
        // included, and with them the checksum.
        s.x0 = rng.rnd(160, 1760), s.y0 = rng.rnd(140, 940), s.a0 = rng.rnd(0, 360), s.spin = rng.rnd(-120, 120);
        s.base = rng.rnd(0.45, 0.9), s.pf = rng.rnd(0.3, 1.2), s.pp = rng.rnd(0, kTwoPi), s.af = rng.rnd(0.2, 0.8);
        s.ap = rng.rnd(0, kTwoPi);
        // Gives 1 to 20: above the background at 0, below the coins at 30.
        s.order = 1 + int(std::floor(rng.rnd(0, 20)));
        const int r = int(std::floor(rng.rnd(150, 256))), g = int(std::floor(rng.rnd(150, 256))),
                  b = int(std::floor(rng.rnd(150, 256)));
        s.renderer = addSprite(world, "item" + std::to_string(k), "sprite" + std::to_string(k % 8), s.order);
        s.renderer->color = {float(r) / 255, float(g) / 255, float(b) / 255, 1};
    }
    static std::array<Emitter, 2> emitters{Emitter{600, 900, {}, nullptr}, Emitter{1320, 900, {}, nullptr}};
    static const nk::Color tints[2] = {{1, 200 / 255.0f, 120 / 255.0f, 1}, {170 / 255.0f, 220 / 255.0f, 1, 1}};
    // Both lie within the sprites' 1 to 20, so the particles are sorted in among the items rather
    // than on top of them.
    const int orders[2] = {8, 14};
    for (int e = 0; e < 2; ++e) {
        Emitter& em = emitters[size_t(e)];
        em.system = world.createObject("emitter" + std::to_string(e))->addComponent<nk::ParticleSystem>();
        em.system->sprite.id = world.sprites().idOf("particle");
        em.system->sortingOrder = orders[e];
        // Sized once to match the sparks, since the frame writes the particles by index.
        em.system->particles().resize(kPerEmitter);
        // Starting ages run 0 to 59 five times over, so each emitter renews five sparks in every
        // frame instead of all 300 at once.
        for (int i = 0; i < kPerEmitter; ++i)
            em.sparks.push_back({em.ex, em.ey, rng.rnd(-160, 160), rng.rnd(-700, -380), i % kLife});
    }
    static nk::Object* coins[3];
    for (int c = 0; c < 3; ++c) {
        coins[c] = &addSprite(world, "coin" + std::to_string(c), "coin", 30)->object();
        coins[c]->setLocalScale({kPictureScale, kPictureScale, 1});
    }

    static double tFirst = 0, cpuFirst = 0, tLast = 0, cpuLast = 0, firstFrameMs = -1;
    // Draws frame n and returns whether another is due: of 600 frames, the call with n = 599
    // returns false. Apart from n, what it uses is static, so nothing else needs capturing.
    const auto frame = [n = 0]() mutable {
        SDL_Event event;
        // Events are drained and dropped, so closing the window does not cut the measured run
        // short.
        while (SDL_PollEvent(&event)) {
        }
        // Twice a second of workload time one item changes its place in the sorting. The order
        // moves up by 7 and wraps within 1 to 20: 1 becomes 8, 14 becomes 1.
        if (n > 0 && n % 30 == 0) {
            Item& s = items[size_t((n / 30) % kSprites)];
            s.order = 1 + ((s.order + 6) % 20);
            s.renderer->sortingOrder = s.order;
        }
        for (size_t e = 0; e < 2; ++e) {
            Emitter& em = emitters[e];
            for (size_t i = 0; i < em.sparks.size(); ++i) {
                Spark& p = em.sparks[i];
                // Velocity is updated before position; swapping the two would change the paths and
                // the checksum. Gravity is positive because y grows downwards here.
                p.vy += 900 * kDt;
                p.x += p.vx * kDt;
                p.y += p.vy * kDt;
                // A spark reaching 60 is reborn before it is shown, so shown ages are 0 to 59 and
                // the faintest alpha is 0.9 / 60 = 0.015.
                if (++p.age >= kLife) p = {em.ex, em.ey, rng.rnd(-160, 160), rng.rnd(-700, -380), 0};
                nk::Particle& shown = em.system->particles()[i];
                shown.position = toWorld(p.x, p.y);
                shown.size = 24 / kPixelsPerUnit;
                shown.lifetime = kLife;
                shown.color = tints[e];
                shown.color.a = float(0.9 * (1 - p.age / double(kLife)));
            }
        }
        // Time comes from the frame number, not a clock, so frame n looks the same however fast
        // the machine is.
        const double t = n / 60.0;
        for (Item& s : items) {
            nk::Object& o = s.renderer->object();
            o.setLocalPosition(toWorld(s.x0 + 24 * std::sin(kTwoPi * s.af * t + s.pp), s.y0));
            const float scale = float(s.base * (1 + 0.2 * std::sin(kTwoPi * s.pf * t + s.pp))) * kPictureScale;
            o.setLocalScale({scale, scale, 1});
            o.setEulerAngles({0, 0, float(-(s.a0 + s.spin * t))});  // the workload turns clockwise on screen
            s.renderer->color.a = float(0.65 + 0.35 * std::sin(kTwoPi * s.af * t + s.ap));
        }
        for (int c = 0; c < 3; ++c) {
            // u climbs from 0 to 1 and starts over each period. Coin 1 has a period of 1.2 s: at t
            // = 1.5 u is 0.25, which puts it at (737.5, 782.5) on its way from (400, 1000) to
            // (1750, 130).
            const double period = 0.9 + 0.3 * c, u = t / period - std::floor(t / period);
            const double ax = 150 + 250 * c, ay = 1000, bx = 1750, by = 90 + 40 * c;
            coins[c]->setLocalPosition(toWorld(ax + (bx - ax) * u, ay + (by - ay) * u));
        }
        canvas.draw(world);
        SDL_RenderPresent(ren);
        // Waits for the drawing to complete, so that the time stamps below include it.
        if (offscreen) canvas.finish();
        // Drawn again because SDL does not promise the back buffer's contents after a present.
        // This extra work counts in the loop time unless the shot is of frame 0.
        if (shot && n == shotFrame) {
            canvas.draw(world);
            if (!canvas.savePng(shot, error)) std::fprintf(stderr, "busy-kitchen: %s\n", error.c_str());
        }
        if (n == 0) {
            tFirst = monoMs(), cpuFirst = cpuMs();
            if (t0 > 0) {
                // The system clock, unlike the steady one, can be compared with a start time taken
                // by another process.
                const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
                firstFrameMs = double(now - t0) / 1e6;
            }
        }
        if (n == frames - 1) tLast = monoMs(), cpuLast = cpuMs();
        return ++n < frames;
    };
    // The checksum covers only simulated state, no timings, so runs of equal length should print
    // the same one.
    const auto end = [] {
        double checksum = 0;
        for (const Emitter& em : emitters)
            for (const Spark& p : em.sparks) checksum += p.x + p.y + p.vx + p.vy + p.age;
        for (const Item& s : items) checksum += s.order;
        // 600 frames have 599 intervals between the first stamp and the last; the 1 avoids
        // dividing by zero in a one-frame run.
        const double loopFrames = frames > 1 ? frames - 1 : 1;
        std::printf(
            "BK engine=noodle-kitchen video=%s renderer=%s gl=\"%s\" frames=%d first_frame_ms=%.1f "
            "loop_ms_per_frame=%.3f "
            "loop_cpu_ms_per_frame=%.3f checksum=%.6f\n",
            SDL_GetCurrentVideoDriver(), info.name, glName.c_str(), frames, firstFrameMs, (tLast - tFirst) / loopFrames,
            (cpuLast - cpuFirst) / loopFrames, checksum);
        // Removes the link itself and does not follow it, so the assets folder stays.
        std::filesystem::remove_all(root);
        return 0;
    };
    // At the display's refresh in the browser, as the game's frames; a plain loop on the desktop.
    return nk::driveFrames(frame, end, nk::Pacing::Display);
}
