#include "platform/ads/HouseBanner.h"

#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace nk {

HouseBanner::HouseBanner(World& world, const std::string& text) : world_(world) {
    Object* root = world_.createObject("HouseAdBanner");
    world_.dontDestroyOnLoad(root);
    auto* bar = root->addComponent<SpriteRenderer>();
    bar->sprite.id = world_.sprites().idOf("ad_banner");
    bar->sortingOrder = kSortingOrder;

    // The bar's middle is left empty for the text, between the bowl badge and the "AD" tag.
    Object* line = world_.createObject("HouseAdBannerText", root);
    line->setLocalPosition({0, -0.04f, 0});
    auto* label = line->addComponent<TextLabel>();
    label->text = text;
    label->size = 0.46f;
    label->box = {9.8f, 0.8f};  // between the bowl badge and the "AD" tag
    label->color = {1, 1, 1, 1};
    label->sortingOrder = kSortingOrder + 1;
    root_ = root;
}

HouseBanner::~HouseBanner() {
    if (Object* root = root_.get()) world_.destroy(root);
}

// Half the strip's height comes off so that its upper edge, not its centre, meets the top of the
// view: eye.y 0 and halfHeight 5 put the centre at 4.45.
void HouseBanner::follow(Vec3 eye, float halfHeight) {
    if (Object* root = root_.get()) root->setPosition({eye.x, eye.y + halfHeight - kHeight / 2, 0});
}

}  // namespace nk
