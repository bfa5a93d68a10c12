// MonkeyRules: what must hold however wildly the game is played, checked after every frame:
//   - the child never holds two dragged items at once (between a drag handle's down and its up);
//   - the coin total never falls except through a purchase (the "deduct score::" line of a payment)
//     or a grown-up's reset of the progress ("GrownUps: progress reset");
//   - no link leaves the game unless the parental gate was passed just before;
//   - no scene goes a minute of game time without a way forward (a button, a draggable item, an ad's
//     close control, or a scene change of its own).
// A broken rule is kept with the game time and a sentence that says what was seen.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace nk {
class Component;
class World;
}  // namespace nk

namespace noodle {

class MonkeyRules {
public:
    // Reads the frame's log lines too: the world keeps them for the monkey, which clears them.
    void check(nk::World& world);

    const std::vector<std::string>& broken() const { return broken_; }
    int itemsPickedUp() const { return pickUps_; }
    int coinsEarned() const { return coinsEarned_; }
    int linksOpened() const { return linksOpened_; }

private:
    void watchDragHandles(nk::World& world);
    void checkCoins(nk::World& world, bool purchased);
    void checkWayForward(nk::World& world);
    void breakRule(nk::World& world, const std::string& what);

    struct Held {
        nk::Ref<nk::Component> handle;
        bool held = false;
    };
    std::vector<std::shared_ptr<Held>> handles_;
    std::set<const nk::Component*> watched_;
    int pickUps_ = 0;
    bool coinsKnown_ = false;
    int coins_ = 0;
    int coinsEarned_ = 0;
    int linksOpened_ = 0;
    std::string scene_;
    double lastWayForward_ = 0;
    std::set<std::string> reported_;  // each rule broken once per scene visit is enough to say
    std::vector<std::string> broken_;
};

}  // namespace noodle
