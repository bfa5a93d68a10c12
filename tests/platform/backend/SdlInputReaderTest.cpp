/*
 * Feeds hand-made SDL events to nk::SdlInputReader frame by frame and compares what each snapshot
 * shows with a timeline written out in the test. A frame is beginFrame, then handle for each
 * event, then snapshot, which takes the previous frame's Input and gives the next. play() runs
 * that loop for the two tables, one for the single pointer and one for the list of touches, and
 * for the multi-touch test. The cancelling and press-time tests drive a reader themselves, because
 * they call cancelAll or pressedAt between those steps.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlInputReader.h"

namespace {

using nk::TouchPhase;
using nk::Vec2;
using Frames = std::vector<std::vector<SDL_Event>>;

// The reader only reads the event structs, so no window, display or SDL_Init is needed.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button);
}
SDL_Event mouseUp(int x, int y) { return mouseButton(SDL_MOUSEBUTTONUP, x, y); }
SDL_Event mouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Fingers come in fractions of the window.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event fingerDown(SDL_FingerID id, float x, float y) { return finger(SDL_FINGERDOWN, id, x, y); }
SDL_Event fingerMove(SDL_FingerID id, float x, float y) { return finger(SDL_FINGERMOTION, id, x, y); }
SDL_Event fingerUp(SDL_FingerID id, float x, float y) { return finger(SDL_FINGERUP, id, x, y); }

// Turns finger fractions into points: 0.5, 0.25 becomes 400, 150. The fractions in the two tables
// are exact in binary, so the positions can be compared with == and no tolerance.
constexpr Vec2 kWindow{800, 600};

// Plays frames the way the backend does: begin, hand over the frame's events, take the snapshot.
std::vector<nk::Input> play(const Frames& frames, bool multiTouch = true) {
    // A new reader for each timeline, so a finger or button still down at the end of one case
    // cannot leak into the next.
    nk::SdlInputReader reader;
    nk::Input last;
    // Set once, before the first frame: each snapshot is handed the last Input and carries the
    // setting on.
    last.multiTouchEnabled = multiTouch;
    std::vector<nk::Input> seen;
    for (const auto& events : frames) {
        reader.beginFrame();
        for (const SDL_Event& e : events) reader.handle(e, kWindow);
        last = reader.snapshot(last);
        seen.push_back(last);
    }
    return seen;
}

// The pointer a frame should show. down and up are true for one frame each; held is true from the
// down frame until the frame before the up. A press in frame 0 let go in frame 3 is held in 0, 1
// and 2.
struct Edges {
    bool down, held, up;
    Vec2 at;
};

// Names only the flags that are set, so an idle pointer prints as its place alone.
std::string describe(const nk::PointerState& p) {
    return std::string(p.down ? "down " : "") + (p.held ? "held " : "") + (p.up ? "up " : "") + "at " +
           std::to_string(p.position.x) + "," + std::to_string(p.position.y);
}
// PointerState takes its position first and Edges keeps it last, so the fields are handed over by
// name, not in order.
std::string describe(const Edges& e) { return describe(nk::PointerState{e.at, e.down, e.held, e.up}); }

// frames[i] goes with expected[i], so a frame in which nothing arrives still needs its own empty
// entry and its own row.
struct PointerCase {
    const char* name;
    Frames frames;
    std::vector<Edges> expected;  // one per frame
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside PointerCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class PointerTimeline : public testing::TestWithParam<PointerCase> {};

// The sizes are asserted first because the loop indexes both lists. All four fields of a frame are
// judged together, so a failure prints the whole state and not one flag out of its setting.
TEST_P(PointerTimeline, EdgesLandOnTheRightFramesAtTheRightPlace) {
    const PointerCase& c = GetParam();
    const auto seen = play(c.frames);
    ASSERT_EQ(seen.size(), c.expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        const nk::PointerState& p = seen[i].pointer;
        const Edges& want = c.expected[i];
        const bool same = p.down == want.down && p.held == want.held && p.up == want.up && p.position == want.at;
        EXPECT_TRUE(same) << "frame " << i << ": got " << describe(p) << ", want " << describe(want);
    }
}

// One-letter names keep each expected row in columns: down, held, up, then the place. An
// underscore is false.
constexpr bool D = true, H = true, U = true, _ = false;

// An empty frame is where a postponed edge comes out. In the double tap, frame 0 brings down, up,
// down: it shows the first down at 1,1, frame 1 shows the up, and frame 2 the second down at 2,2,
// though nothing arrived in either. The release sent in frame 3 then shows at once, as nothing is
// left waiting. The lambda at the end makes the test names from the case names, so these must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    SdlInputReader, PointerTimeline,
    testing::Values(
        PointerCase{"MousePressHoldDragRelease",
                    {{mouseDown(100, 200)}, {}, {mouseMove(150, 250)}, {mouseUp(150, 250)}, {}},
                    {{D, H, _, {100, 200}},
                     {_, H, _, {100, 200}},
                     {_, H, _, {150, 250}},
                     {_, _, U, {150, 250}},
                     {_, _, _, {150, 250}}}},
        // A tap shorter than a frame must still reach the game as a down and then an up.
        PointerCase{"TapInsideOneFrameIsSpreadOverTwo",
                    {{mouseDown(10, 20), mouseUp(10, 20)}, {}, {}},
                    {{D, H, _, {10, 20}}, {_, _, U, {10, 20}}, {_, _, _, {10, 20}}}},
        // The down frame shows the pointer as it was before the release; moves after the release
        // belong to the frame the release waits for.
        PointerCase{"TapWithAMoveInsideOneFrameReleasesWhereThePointerWentAfter",
                    {{mouseDown(10, 20), mouseMove(30, 40), mouseUp(30, 40), mouseMove(50, 60)}, {}},
                    {{D, H, _, {30, 40}}, {_, _, U, {50, 60}}}},
        PointerCase{"DoubleTapInsideOneFrameBecomesThreeFrames",
                    {{mouseDown(1, 1), mouseUp(1, 1), mouseDown(2, 2)}, {}, {}, {mouseUp(2, 2)}},
                    {{D, H, _, {1, 1}}, {_, _, U, {1, 1}}, {D, H, _, {2, 2}}, {_, _, U, {2, 2}}}},
        PointerCase{"OtherMouseButtonsAreNotThePointer",
                    {{mouseDown(5, 5, SDL_BUTTON_RIGHT)}, {mouseDown(5, 5, SDL_BUTTON_MIDDLE)}},
                    {{_, _, _, {}}, {_, _, _, {}}}},
        PointerCase{"AFingerDrivesThePointerInWindowPoints",
                    {{fingerDown(7, 0.5f, 0.25f)}, {fingerMove(7, 0.25f, 0.5f)}, {fingerUp(7, 0.25f, 0.5f)}},
                    {{D, H, _, {400, 150}}, {_, H, _, {200, 300}}, {_, _, U, {200, 300}}}},
        PointerCase{"AQuickFingerTapIsSpreadOverTwoFrames",
                    {{fingerDown(7, 0.5f, 0.5f), fingerUp(7, 0.5f, 0.5f)}, {}},
                    {{D, H, _, {400, 300}}, {_, _, U, {400, 300}}}},
        // SDL copies a touch as mouse events; while the finger holds the pointer they would press twice.
        PointerCase{"MouseIsIgnoredWhileAFingerHoldsThePointer",
                    {{fingerDown(7, 0.5f, 0.5f), mouseDown(10, 10)},
                     {mouseMove(20, 20), mouseUp(20, 20)},
                     {fingerUp(7, 0.5f, 0.5f)},
                     {mouseDown(30, 30)}},
                    {{D, H, _, {400, 300}}, {_, H, _, {400, 300}}, {_, _, U, {400, 300}}, {D, H, _, {30, 30}}}},
        PointerCase{"AFingerDoesNotTakeThePointerFromAHeldMouse",
                    {{mouseDown(10, 10)}, {fingerDown(7, 0.5f, 0.5f)}, {fingerUp(7, 0.5f, 0.5f)}, {mouseUp(10, 10)}},
                    {{D, H, _, {10, 10}}, {_, H, _, {10, 10}}, {_, H, _, {10, 10}}, {_, _, U, {10, 10}}}},
        // Only the finger that pressed moves and releases the pointer; a second one never takes over.
        PointerCase{"OnlyTheFirstFingerDrivesThePointer",
                    {{fingerDown(1, 0.5f, 0.5f), fingerDown(2, 0.125f, 0.125f)},
                     {fingerMove(2, 0.25f, 0.25f)},
                     {fingerUp(1, 0.5f, 0.5f)},
                     {fingerMove(2, 0.375f, 0.375f)},
                     {fingerUp(2, 0.375f, 0.375f)}},
                    {{D, H, _, {400, 300}},
                     {_, H, _, {400, 300}},
                     {_, _, U, {400, 300}},
                     {_, _, _, {400, 300}},
                     {_, _, _, {400, 300}}}}),
    [](const auto& test) { return std::string(test.param.name); });

// As for the pointer, one entry per frame; an empty list says that no finger may be seen in that
// frame, not even an ending one.
struct TouchCase {
    const char* name;
    Frames frames;
    std::vector<std::vector<nk::Touch>> expected;  // the touches of each frame, oldest finger first
};

std::string describe(const std::vector<nk::Touch>& touches) {
    // Indexed by the phase's number, so the words must keep the order in which nk::TouchPhase
    // declares its values.
    static const char* const kPhase[] = {"began", "moved", "stationary", "ended", "cancelled"};
    std::string s = "[";
    for (const nk::Touch& t : touches)
        s += " #" + std::to_string(t.fingerId) + " " + kPhase[int(t.phase)] + " at " + std::to_string(t.position.x) +
             "," + std::to_string(t.position.y);
    return s + " ]";
}

// Compares place by place, so the right touches in the wrong order are a failure too: the order,
// oldest first, is part of what is tested. Only the id, phase and position count.
bool same(const std::vector<nk::Touch>& a, const std::vector<nk::Touch>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].fingerId != b[i].fingerId || a[i].phase != b[i].phase || !(a[i].position == b[i].position))
            return false;
    return true;
}

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

// A fixture takes one parameter type, so touches need a class of their own beside PointerTimeline.
class TouchTimeline : public testing::TestWithParam<TouchCase> {};

TEST_P(TouchTimeline, FingersKeepTheirIdsAndGoThroughTheirPhases) {
    const TouchCase& c = GetParam();
    const auto seen = play(c.frames);
    ASSERT_EQ(seen.size(), c.expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_TRUE(same(seen[i].touches, c.expected[i]))
            << "frame " << i << ": got " << describe(seen[i].touches) << ", want " << describe(c.expected[i]);
}

// Short names for the expected rows, which read as id, phase, place. Cancelled has none, since no
// event in the table leads to it; the cancelAll test checks it.
constexpr TouchPhase Began = TouchPhase::Began, Moved = TouchPhase::Moved, Still = TouchPhase::Stationary,
                     Ended = TouchPhase::Ended;

// Ids are the game's own, not SDL's. With two fingers, 100 and 200 become 0 and 1. Finger 100
// lifts in frame 2 and is still listed there as Ended, so 0 is free only in frame 3, where finger
// 300 takes it. It stands after 1 in the list because it is the younger: the list goes by age, not
// by id. Where SDL id 0 comes twice, the first touch is still ending in frame 1, so the second
// gets 1, and the lift in frame 2 must end that one.
INSTANTIATE_TEST_SUITE_P(
    SdlInputReader, TouchTimeline,
    testing::Values(
        // SDL's own finger ids are large and arbitrary; the game sees small ones that never change.
        TouchCase{"OneFingerFromBeganToEnded",
                  {{fingerDown(9001, 0.5f, 0.25f)},
                   {},
                   {fingerMove(9001, 0.25f, 0.5f)},
                   {},
                   {fingerUp(9001, 0.25f, 0.5f)},
                   {}},
                  {{{0, Began, {400, 150}}},
                   {{0, Still, {400, 150}}},
                   {{0, Moved, {200, 300}}},
                   {{0, Still, {200, 300}}},
                   {{0, Ended, {200, 300}}},
                   {}}},
        // Began must be seen before Ended, even when both happened inside one frame.
        TouchCase{"AFingerDownAndUpInsideOneFrameEndsOnTheNext",
                  {{fingerDown(9001, 0.5f, 0.5f), fingerUp(9001, 0.5f, 0.5f)}, {}, {}},
                  {{{0, Began, {400, 300}}}, {{0, Ended, {400, 300}}}, {}}},
        TouchCase{"AMoveInTheFrameItBeganIsStillBegan",
                  {{fingerDown(9001, 0.5f, 0.5f), fingerMove(9001, 0.25f, 0.25f)}},
                  {{{0, Began, {200, 150}}}}},
        TouchCase{"TwoFingersGetDistinctIdsAndAFreedIdIsReused",
                  {{fingerDown(100, 0.5f, 0.5f), fingerDown(200, 0.25f, 0.25f)},
                   {fingerMove(200, 0.125f, 0.125f)},
                   {fingerUp(100, 0.5f, 0.5f)},
                   {fingerDown(300, 0.75f, 0.75f)},
                   {fingerMove(300, 1, 1)}},
                  {{{0, Began, {400, 300}}, {1, Began, {200, 150}}},
                   {{0, Still, {400, 300}}, {1, Moved, {100, 75}}},
                   {{0, Ended, {400, 300}}, {1, Still, {100, 75}}},
                   {{1, Still, {100, 75}}, {0, Began, {600, 450}}},
                   {{1, Still, {100, 75}}, {0, Moved, {800, 600}}}}},
        // A quick second tap may come with the SDL id of the first: it is a new touch all the same.
        TouchCase{
            "ANewTouchWithALiftedFingersSdlIdBeginsAgain",
            {{fingerDown(0, 0.5f, 0.5f), fingerUp(0, 0.5f, 0.5f)},
             {fingerDown(0, 0.25f, 0.25f)},
             {fingerUp(0, 0.25f, 0.25f)},
             {}},
            {{{0, Began, {400, 300}}}, {{0, Ended, {400, 300}}, {1, Began, {200, 150}}}, {{1, Ended, {200, 150}}}, {}}},
        // An id still on screen, even one ending this frame, is not handed out twice.
        TouchCase{"AnEndingFingerKeepsItsIdForItsLastFrame",
                  {{fingerDown(100, 0.5f, 0.5f)}, {fingerUp(100, 0.5f, 0.5f), fingerDown(200, 0.25f, 0.25f)}},
                  {{{0, Began, {400, 300}}}, {{0, Ended, {400, 300}}, {1, Began, {200, 150}}}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The setting narrows what the snapshot shows, not what the reader follows. Finger 200 goes down
// in frame 0 unseen and appears in frame 2 with id 1, although 0 is free by then, so it got its id
// while hidden.
TEST(SdlInputReader, WithMultiTouchOffOnlyTheOldestFingerIsSeen) {
    const auto seen =
        play({{fingerDown(100, 0.5f, 0.5f), fingerDown(200, 0.25f, 0.25f)}, {fingerUp(100, 0.5f, 0.5f)}, {}},
             /*multiTouch=*/false);
    ASSERT_EQ(seen[0].touches.size(), 1u);
    EXPECT_EQ(seen[0].touches[0].fingerId, 0);
    // The ending finger still counts as the oldest in its last frame, so the second one has to
    // wait one frame more.
    ASSERT_EQ(seen[1].touches.size(), 1u);
    EXPECT_EQ(seen[1].touches[0].phase, TouchPhase::Ended);
    ASSERT_EQ(seen[2].touches.size(), 1u) << "once the oldest has gone, the next one is seen";
    EXPECT_EQ(seen[2].touches[0].fingerId, 1);
    EXPECT_FALSE(seen[2].multiTouchEnabled) << "the game's setting is carried over";
}

// Leaving the app mid-press must not leave a finger or the pointer stuck down.
TEST(SdlInputReader, CancelAllCancelsEveryTouchAndLetsThePointerGo) {
    nk::SdlInputReader reader;
    nk::Input input;
    reader.beginFrame();
    // The first finger down presses the pointer as well; the second is a touch only. So the cancel
    // below has both kinds of state to clear.
    reader.handle(fingerDown(100, 0.5f, 0.5f), kWindow);
    reader.handle(fingerDown(200, 0.25f, 0.25f), kWindow);
    // Both touches are shown as begun before the cancel, which keeps press and cancel in separate
    // frames.
    input = reader.snapshot(input);

    reader.beginFrame();
    // Stands where the frame's events would, and its effect shows in this same frame's snapshot.
    reader.cancelAll();
    input = reader.snapshot(input);
    ASSERT_EQ(input.touches.size(), 2u);
    for (const nk::Touch& t : input.touches) EXPECT_EQ(t.phase, TouchPhase::Cancelled) << "finger " << t.fingerId;
    // The pointer ends with an ordinary up edge, so whatever the game began on the press gets its
    // release.
    EXPECT_TRUE(input.pointer.up);
    EXPECT_FALSE(input.pointer.held);

    reader.beginFrame();
    reader.handle(mouseDown(10, 10), kWindow);  // the mouse works again: no finger holds the pointer
    input = reader.snapshot(input);
    // Cancelled touches last one frame, like ended ones, and then leave the list.
    EXPECT_TRUE(input.touches.empty());
    EXPECT_TRUE(input.pointer.down);
    EXPECT_EQ(input.pointer.position, (Vec2{10, 10}));
}

}  // namespace

// Touch to picture is timed from the press's own event, also when the press waited a frame behind
// a release (two quick taps in one frame).
TEST(SdlInputReader, EachFrameKnowsWhenThePressItWentDownWithHappened) {
    // Every SDL event begins with its type and timestamp, so common reaches the time of mouse and
    // finger events alike. The event is a copy, changed and returned.
    const auto at = [](SDL_Event e, Uint32 ms) {
        e.common.timestamp = ms;
        return e;
    };
    // Frame 0 shows the press of 100; its release waits for frame 1 and the second press for frame
    // 2, which must report 110, when it happened, and not when it was shown. The release at 130
    // arrives in frame 2 and waits in turn for frame 3.
    const Frames frames = {
        {at(mouseDown(10, 10), 100), at(mouseUp(10, 10), 105), at(mouseDown(12, 10), 110)},
        {},
        {at(mouseUp(12, 10), 130)},
        {},
        {at(fingerDown(1, 0.5f, 0.5f), 160)},
        {at(fingerMove(1, 0.6f, 0.5f), 170)},
    };
    // The loop is written out here because play() gives back only the Inputs, while the press time
    // is asked of the reader itself.
    nk::SdlInputReader reader;
    nk::Input last;
    std::vector<std::optional<Uint32>> pressed;
    for (const auto& events : frames) {
        reader.beginFrame();
        for (const SDL_Event& e : events) reader.handle(e, kWindow);
        last = reader.snapshot(last);
        // Read before the next beginFrame, so that the answer belongs to the frame just taken.
        pressed.push_back(reader.pressedAt());
    }
    // Only frames with a down edge have a time. Releases and the finger's move in the last frame
    // give none, so one press is never timed twice.
    const std::vector<std::optional<Uint32>> want = {100, std::nullopt, 110, std::nullopt, 160, std::nullopt};
    EXPECT_EQ(pressed, want);
}
