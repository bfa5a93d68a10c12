/*
 * Decides whether an item belongs to this step and, if so, switches one set of sprite renderers on
 * and the other off.
 */
#include "interaction/WhileHeld.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace noodle {

namespace {

void show(const std::vector<nk::Ref<nk::Object>>& hints, bool shown) {
    // Empty references and objects without a sprite renderer are passed over.
    for (const auto& hint : hints)
        if (auto* renderer = hint ? hint->getComponent<nk::SpriteRenderer>() : nullptr) renderer->setEnabled(shown);
}

}  // namespace

void WhileHeld::describe(nk::Describe<WhileHeld>& d) {
    d.field("items", &WhileHeld::items);
    d.field("tags", &WhileHeld::tags);
    d.field("shown", &WhileHeld::shown);
    d.field("hidden", &WhileHeld::hidden);
    d.field("pickUpSounds", &WhileHeld::pickUpSounds);
}

void WhileHeld::switchHints(const nk::Object& item, bool held) const {
    if (std::ranges::find(items, item.name()) == items.end() && std::ranges::find(tags, item.tag()) == tags.end())
        return;
    show(shown, held);
    // An object in both lists follows this one, which is applied last.
    show(hidden, !held);
}

}  // namespace noodle
