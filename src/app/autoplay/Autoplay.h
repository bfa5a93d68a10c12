// Autoplay: plays the game the way a child would, through the same input path as a real pointer. It
// closes a full-screen ad once its close control shows (a video once it has paid), taps play in the
// menu and a pasta in the selection (1 to 6 in turn, one per dish, passing over locked ones), buys a
// lock it can afford and watches a video for a video lock when one is ready, taps a card of a list
// that waits for a choice (one the list shows, picked at random), presses on the item that has the
// drag handle and drags it in small steps into the drop target that takes its tag (an item the target
// leaves in the finger, like the knife, is drawn back out before it is let go: one stroke at a time),
// taps the control a hand hint points at when nothing is draggable (the stove button), presses one
// button of each grid of choices on the interface canvas (the serving step's kinds and toppings), and
// taps "next" once it has arrived. An item a target has taken once is not brought to it again in the
// same visit (the serving step's salt shaker could salt for ever). Each list and grid choice prefers
// what it has not chosen yet in the run, so the dishes differ. It pauses a little between actions,
// like a child looking at what happened.
//
// Every dish served adds a line to `report()`: its pasta, vegetable and meat, its coins and its game
// time, from the pasta's tap to the last "next".
//
// It plays in the way chosen for the child (`PlayByInput`): by drag as above; by taps it taps an
// item, moves the pointer over its place without holding it down and taps again there (a tool that
// stays in the finger is brought back out first); by keys it moves the ring with Next until it stands
// on what it would have tapped or picked up, then Select, and the same for the item's place; by
// switch it waits for the ring to step there and then presses the switch. Its choices are the same
// whatever the way, so a dish earns the same coins.
//
// It stops, with one log line that says why, when the next scene is not built yet (no scene file, or
// not in the build order), when the dishes asked for are served, or when nothing has been left to do
// for a long while. Done cooking (either of the first two), a run that came through the menu first
// goes back there, once, for the balloon game: play on its title screen once the buttons have
// landed, three balloons popped, home, and the stop line in the menu.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/Look.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/core/Input.h"
#include "interaction/PlayBy.h"
#include "platform/input/PointerScript.h"

namespace nk {
class World;
class Object;
class Component;
}  // namespace nk

namespace noodle {

class PlayByInput;
class TouchButton;

class Autoplay {
public:
    // `ways` turns the child's taps or keys into the game's pointer (null: the child drags).
    explicit Autoplay(std::optional<int> dishes, const PlayByInput* ways = nullptr) : dishes_(dishes), ways_(ways) {}
    // Replaces the frame's pointer input with the autoplayer's.
    void drive(nk::World& world, nk::Input& input);
    bool finished() const { return finished_; }
    // One line per dish served.
    std::string report() const;

private:
    enum class Gesture { None, Tap, Drag, Ring };

    // Picks the next action when the finger is free and the pause is over.
    void decide(nk::World& world);
    void continueGesture(nk::World& world);
    void sceneChanged(nk::World& world);
    bool closeFullScreenAd(nk::World& world);
    // Stops, or first visits the balloon game when the run came through the menu and has not yet.
    void finish(nk::World& world, const std::string& why);
    void playMenu(nk::World& world);
    void playTitle(nk::World& world);
    void playBalloons(nk::World& world);
    void playSelection(nk::World& world);
    // Buys a lock it can afford, or watches a video for one when a video is ready; true when it acted.
    bool playLocks(nk::World& world);
    void playStep(nk::World& world);
    void chooseFromList(nk::World& world);
    // Presses a button of a grid of choices that has had no press in this visit; true when it did.
    bool pressGridChoice(nk::World& world);
    // A random one of `numbers`, preferring one not chosen before under `key` in this run.
    int pickFresh(const std::string& key, const std::vector<int>& numbers);
    void dishServed(nk::World& world);

    void tap(nk::World& world, nk::Vec3 at, nk::Object& what);
    void tapButton(nk::World& world, const TouchButton& button);
    void startDrag(nk::World& world, nk::Object& item, nk::Vec3 from, nk::Object& place);
    // Keys and switch: the ring is taken to each of `goals` in turn and chooses it there.
    void byRing(nk::World& world, std::vector<nk::Ref<nk::Object>> goals);
    void continueRing(nk::World& world);
    void gestureDone(nk::World& world);
    PlayBy way(nk::World& world) const;
    void pause(nk::World& world, double seconds);
    void stop(nk::World& world, const std::string& why);
    nk::Vec2 toScreen(nk::World& world, nk::Vec3 at) const;

    std::optional<int> dishes_;
    const PlayByInput* ways_;
    std::optional<Look> look_;  // this frame's
    bool finished_ = false;
    // Its own choices from the run's seed, leaving the game's random numbers as a child's play
    // leaves them: a replay of what it did, without it, sees the same game.
    nk::Random random_;
    bool seeded_ = false;
    int dishesServed_ = 0;
    int nextPasta_ = 1;
    bool seenMenu_ = false;
    bool balloonsVisited_ = false;
    std::optional<std::string> lastWords_;  // the stop line, said once back from the balloons
    int balloonsPopped_ = 0;
    nk::Ref<nk::Object> tappedBalloon_;  // the balloon the last tap was meant for
    bool aimedAtBalloon_ = false;
    std::vector<std::string> dishLines_;
    int dishStartCoins_ = 0;
    double dishStartTime_ = 0;
    std::map<std::string, std::set<int>> chosen_;  // per list or grid, what it has chosen in this run

    nk::PointerScript pointer_;
    std::string scene_;
    Gesture gesture_ = Gesture::None;
    int gestureFrames_ = 0;
    nk::Vec3 fingerAt_{};
    nk::Vec3 dragTo_{};
    std::optional<nk::Vec3> dragBack_;   // where the finger returns when the target leaves the item in it
    bool tapsPickedUp_ = false;          // taps: the item follows the pointer
    std::vector<nk::Ref<nk::Object>> ringGoals_;  // keys and switch: what the ring is to choose, in turn
    bool ringChose_ = false;                      // the last goal was chosen; waiting for the ring's act
    bool chosenFromList_ = false;        // in this scene
    std::vector<nk::Ref<nk::Object>> pressedGrids_;  // the grids of choices pressed in this scene
    std::vector<nk::Ref<nk::Object>> delivered_;     // the items a target has taken in this scene
    nk::Ref<nk::Object> dragItem_;                   // the item being dragged
    nk::Ref<nk::Component> dragHandle_;  // the drag handle of the item being dragged
    nk::Ref<nk::Component> seenHandle_;  // the last drag handle or pointed-at button the child noticed
    nk::Ref<nk::Object> seenNext_;       // the "next" control the child noticed
    nk::Ref<nk::Object> seenAdClose_;    // the ad close control the child noticed
    double busyUntil_ = 0;               // real time: the pause after an action
    double lastActionAt_ = 0;            // real time: for giving up when nothing happens
};

}  // namespace noodle
