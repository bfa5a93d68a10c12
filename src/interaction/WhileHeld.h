// WhileHeld: what holding an item does in a step, written in the step's scene: the hint sprites shown
// and hidden from the pick-up to the release of one of its items (named in `items`, or tagged as in
// `tags`), and how many pick-up sounds every pick-up plays. The release undoes the pick-up's switch;
// a drop into a target leaves it, for the target's sequence to set. A scene without one switches
// nothing and plays one sound.
//
//     {"name": "hints while held", "components": [{"type": "WhileHeld", "items": ["dough1", "dough2"],
//                                                 "shown": ["ind1"]}]}
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"

namespace noodle {

class WhileHeld : public nk::Component {
public:
    std::vector<std::string> items;           // by object name...
    std::vector<std::string> tags;            // ...or by tag
    std::vector<nk::Ref<nk::Object>> shown;   // hint sprites shown while held
    std::vector<nk::Ref<nk::Object>> hidden;  // and hidden
    int pickUpSounds = 1;

    // Shows or hides the hints for `item`, if it is one of this step's; `held` is the pick-up.
    void switchHints(const nk::Object& item, bool held) const;

    static void describe(nk::Describe<WhileHeld>& d);
};

}  // namespace noodle
