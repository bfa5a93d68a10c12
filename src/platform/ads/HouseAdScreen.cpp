#include "platform/ads/HouseAdScreen.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/text/Words.h"

namespace nk {

namespace {

// Places on the 9 x 5.6 card (sprite ad_card): the header band, the empty band under the plate, and
// the close control over the top right corner.
constexpr Vec3 kTitlePlace{0, 2.14f, 0};
constexpr Vec3 kBandPlace{0, -2.08f, 0};
constexpr Vec3 kClosePlace{4.3f, 2.6f, 0};
constexpr float kCloseHalfSize = 0.45f;  // btn_close is 0.9 x 0.9
// Clock values are sums of float steps: a close due at 1.5 s must not slip a frame on rounding.
constexpr double kSlack = 1e-6;

Object* addSprite(World& world, const std::string& name, Object* parent, const std::string& sprite, int order) {
    Object* o = world.createObject(name, parent);
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite.id = world.sprites().idOf(sprite);
    r->sortingOrder = order;
    return o;
}

TextLabel* addText(World& world, const std::string& name, Object* parent, Vec3 place, float size, Color color) {
    // Both lines span the card, inside its rounded corners, whatever the language's longest words.
    Object* o = world.createObject(name, parent);
    o->setLocalPosition(place);
    auto* label = o->addComponent<TextLabel>();
    label->size = size;
    label->color = color;
    label->sortingOrder = HouseAdScreen::kSortingOrder + 2;
    label->box = {8.2f, 0.8f};
    return label;
}

}  // namespace

HouseAdScreen::HouseAdScreen(World& world, HouseAdLook look) : world_(world), look_(std::move(look)) {
    Object* root = world_.createObject("HouseAdScreen");
    world_.dontDestroyOnLoad(root);
    root_ = root;

    // A background picture tinted black makes the veil: it already covers the widest screen.
    Object* veil = addSprite(world_, "HouseAdVeil", root, "bg_splash", kSortingOrder);
    veil->getComponent<SpriteRenderer>()->color = {0, 0, 0, 0.7f};
    addSprite(world_, "HouseAdCard", root, "ad_card", kSortingOrder + 1);

    addText(world_, "HouseAdTitle", root, kTitlePlace, 0.5f, {1, 1, 1, 1})->text = look_.title;
    band_ = addText(world_, "HouseAdText", root, kBandPlace, 0.45f, {0.35f, 0.23f, 0.13f, 1});
    // showCountdown writes through band_, so the label has to be stored first.
    if (look_.countdown > 0) showCountdown(look_.countdown);
    else band_->text = look_.message;

    Object* close = addSprite(world_, "HouseAdClose", root, "btn_close", kSortingOrder + 3);
    close->setLocalPosition(kClosePlace);
    close->setActive(false);
    close_ = close;
    // Comes last because tick needs close_ set: with closeAfter at 0 the control is already
    // visible when the constructor returns.
    tick(0);
}

HouseAdScreen::~HouseAdScreen() {
    if (Object* root = root_.get()) world_.destroy(root);
}

// The close control is handled before the early return, so still cards and finished countdowns get
// it too.
bool HouseAdScreen::tick(double shownFor) {
    if (Object* close = close_.get(); close && !close->activeSelf() && shownFor + kSlack >= look_.closeAfter)
        close->setActive(true);
    if (look_.countdown <= 0 || countdownDone_) return false;
    const double left = look_.countdown - shownFor;
    if (left > kSlack) {
        showCountdown(left);
        return false;
    }
    // Latched so that later ticks leave at the check above and the end is reported once.
    countdownDone_ = true;
    if (TextLabel* band = band_.get()) band->text = look_.doneText;
    return true;
}

void HouseAdScreen::showCountdown(double secondsLeft) {
    if (TextLabel* band = band_.get())
        band->text = fillIn(world_.words()(look_.countdownText), {std::to_string(int(std::ceil(secondsLeft - kSlack)))});
}

// A square test with its edges included that ignores z; a hidden control contains no point.
bool HouseAdScreen::closeControlContains(Vec3 p) const {
    const Object* close = close_.get();
    if (!close || !close->activeInHierarchy()) return false;
    const Vec3 c = close->position();
    return std::abs(p.x - c.x) <= kCloseHalfSize && std::abs(p.y - c.y) <= kCloseHalfSize;
}

void HouseAdScreen::follow(Vec3 eye) {
    if (Object* root = root_.get()) root->setPosition({eye.x, eye.y, 0});
}

}  // namespace nk
