/*
 * Turns touches and pointer clicks on a collider into one press at a time. Update waits for a
 * press to begin on the button and hands it to Press, a sequence that runs over many frames: it
 * grows the object, follows the held finger on and off the button, and finishes the press if the
 * finger lets go on it. The flag buttonDown ties the two together, since Update starts nothing
 * while it is set. Without a camera from Awake or the scene, no press starts.
 */
#include "interaction/TouchButton.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/Stage.h"

namespace noodle {

namespace {
// A collider nearer than this along the ray covers the button.
constexpr float kCoverMargin = 0.01f;
// Clock values are sums of float steps; an animation of exactly three frames must not take four.
constexpr double kClockSlack = 1e-6;
constexpr float kButtonDepth = 0.2f;
}  // namespace

void TouchButton::describe(nk::Describe<TouchButton>& d) {
    d.field("viewCamera", &TouchButton::viewCamera);
    d.field("ObjectNumber", &TouchButton::ObjectNumber);
    d.field("buttonDownSprite", &TouchButton::buttonDownSprite);
    d.field("buttonUpSprite", &TouchButton::buttonUpSprite);
    d.field("buttonPressedSprite", &TouchButton::buttonPressedSprite);
    d.field("buttonDownSound", &TouchButton::buttonDownSound);
    d.field("buttonUpSound", &TouchButton::buttonUpSound);
    d.field("buttonPressedSound", &TouchButton::buttonPressedSound);
    d.field("targetObject", &TouchButton::targetObject);
    d.field("TouchDown", &TouchButton::TouchDown);
    d.field("TouchUp", &TouchButton::TouchUp);
    d.field("targetScale", &TouchButton::targetScale);
    d.field("scaleTime", &TouchButton::scaleTime);
    d.field("pressedWaitTime", &TouchButton::pressedWaitTime);
    d.method("UpdateSpriteIds", &TouchButton::UpdateSpriteIds);
}

void TouchButton::Awake() {
    // The nearest camera up the tree, else the main one. Our engine has no separate toolkit camera
    // singleton to ask in between: the main camera is the one the toolkit would give.
    if (!viewCamera) viewCamera = object().getComponentInParent<nk::Camera>();
    if (!viewCamera) viewCamera = world().mainCamera();

    sprite = object().getComponent<nk::SpriteRenderer>();
    if (sprite) UpdateSpriteIds();

    // A flat button still needs some depth for the ray to enter it.
    if (!object().getComponent<nk::BoxCollider>()) object().addComponent<nk::BoxCollider>()->size.z = kButtonDepth;

    // Sources added here never play on their own: playOnAwake is off by default.
    if ((buttonDownSound || buttonUpSound || buttonPressedSound) && !object().getComponent<nk::AudioSource>())
        object().addComponent<nk::AudioSource>();
}

// A press stopped midway never reaches the end of Press, where the flag is cleared, so without
// this a button hidden during a press would stay dead when shown again.
void TouchButton::OnEnable() { buttonDown = false; }

void TouchButton::OnDisable() {
    // Hiding the button's object drops its press unfinished; OnEnable makes it ready again.
    if (!object().activeInHierarchy()) StopAllSequences();
}

// Turns the sprite names into ids once, so a name changed later has no effect until this is called
// again. An empty name becomes -1, which showSprite takes as leaving the picture alone.
void TouchButton::UpdateSpriteIds() {
    auto idOf = [this](const std::string& name) { return name.empty() ? -1 : world().sprites().idOf(name); };
    buttonDownSpriteId = idOf(buttonDownSprite);
    buttonUpSpriteId = idOf(buttonUpSprite);
    buttonPressedSpriteId = idOf(buttonPressedSprite);
}

void TouchButton::Update() {
    if (buttonDown || !viewCamera || !onStage()) return;
    const nk::Input& input = world().input();
    // Touches come before the pointer, so a finger's press is followed by its own id and not as
    // the pointer's. The return keeps a second touch or the pointer from starting another press in
    // the same pass.
    if (input.multiTouchEnabled)
        for (const nk::Touch& touch : input.touches)
            if (touch.phase == nk::TouchPhase::Began && hitsFirst(touch.position)) {
                StartSequence(Press(touch.fingerId));
                return;
            }
    if (input.pointer.down && hitsFirst(input.pointer.position)) StartSequence(Press(-1));
}

nk::Sequence TouchButton::Press(int fingerId) {
    buttonDown = true;
    bool pressed = true;
    // Read before any scaling: the animation steps multiply this value, and a scale taken while
    // grown would make the button bigger with every press.
    const nk::Vec3 defaultScale = object().localScale();
    auto now = [this] { return world().time().realtimeSinceStartup; };

    // The loop's condition does the animating; the body only waits a frame until scaleStep says
    // the scale has landed.
    for (const double start = now(); scaleStep(defaultScale, 1, targetScale, start);) co_await nk::NextFrame();
    playSound(buttonDownSound);
    showSprite(buttonDownSpriteId);
    if (!TouchDown.empty()) callTarget(TouchDown);
    ButtonDownEvent.raise(this);

    // A release shows as an empty cursor. It is looked for only here, so a quick tap that ends
    // during the growing still counts as a press on the button, because pressed starts out true.
    while (const std::optional<nk::Vec2> cursor = heldCursor(fingerId)) {
        // Only the button's own collider is tested, so something that moves in front of it during
        // the press does not count as sliding off.
        const bool onButton = hitsOwnCollider(*cursor, std::numeric_limits<float>::infinity());
        if (pressed && !onButton) {
            for (const double start = now(); scaleStep(defaultScale, targetScale, 1, start);) co_await nk::NextFrame();
            playSound(buttonUpSound);
            showSprite(buttonUpSpriteId);
            ButtonUpEvent.raise(this);
            pressed = false;
        } else if (!pressed && onButton) {
            for (const double start = now(); scaleStep(defaultScale, 1, targetScale, start);) co_await nk::NextFrame();
            playSound(buttonDownSound);
            showSprite(buttonDownSpriteId);
            ButtonDownEvent.raise(this);
            pressed = true;
        }
        if (pressed) ButtonAutoFireEvent.raise(this);
        co_await nk::NextFrame();
    }

    // When the finger let go beside the button, the slide-off branch has already shrunk it and
    // raised ButtonUpEvent, so only the flag is left to clear.
    if (pressed) {
        for (const double start = now(); scaleStep(defaultScale, targetScale, 1, start);) co_await nk::NextFrame();
        playSound(buttonPressedSound);
        showSprite(buttonPressedSpriteId);
        if (targetObject && !TouchUp.empty()) callTarget(TouchUp);
        ButtonUpEvent.raise(this);
        ButtonPressedEvent.raise(this);
        // The handler may have hidden or removed the button: then it skips the pressed look's wait
        // and comes back, when shown again, with its up sprite.
        if (!destroyed() && object().activeInHierarchy()) co_await nk::WaitRealtime(pressedWaitTime);
        showSprite(buttonUpSpriteId);
    }
    // Cleared last, so with the default 0.3 second wait no new press starts while the pressed
    // sprite shows.
    buttonDown = false;
}

std::optional<nk::Vec2> TouchButton::heldCursor(int fingerId) const {
    const nk::Input& input = world().input();
    if (fingerId < 0) return input.pointer.held ? std::optional(input.pointer.position) : std::nullopt;
    const nk::Touch* touch = input.touch(fingerId);
    if (!touch || touch->phase == nk::TouchPhase::Ended || touch->phase == nk::TouchPhase::Cancelled)
        return std::nullopt;
    return touch->position;
}

bool TouchButton::onStage() const {
    const nk::Vec3 eye = viewCamera->object().position(), centre = object().position();
    return nk::Stage::shows({eye.x, eye.y}, {centre.x, centre.y});
}

bool TouchButton::hitsOwnCollider(nk::Vec2 screen, float maxDistance) const {
    const auto* collider = object().getComponent<nk::BoxCollider>();
    return collider && viewCamera &&
           collider->raycast(viewCamera->screenPointToRay(screen), maxDistance, world().physics().targetScale());
}

std::optional<float> TouchButton::distanceTo(nk::Vec2 screen, float maxDistance) const {
    const auto* collider = object().getComponent<nk::BoxCollider>();
    if (!collider || !viewCamera) return std::nullopt;
    return collider->raycast(viewCamera->screenPointToRay(screen), maxDistance);
}

bool TouchButton::hitsFirst(nk::Vec2 screen) const {
    const nk::Ray ray = viewCamera->screenPointToRay(screen);
    // With the button 10 units along the ray, others are sought only up to 9.99, so the button's
    // own collider cannot count as its cover.
    if (const std::optional<float> distance = distanceTo(screen, 1e8f))
        return !world().physics().raycast(ray, *distance - kCoverMargin);
    // Beside the button: bigger targets may give it the finger.
    const auto hit = world().physics().pick(ray);
    return hit && hit->collider == object().getComponent<nk::BoxCollider>();
}

bool TouchButton::scaleStep(nk::Vec3 defaultScale, float from, float to, double startedAt) {
    if (targetScale == 1) return false;  // no animation, and not a frame's wait
    const double elapsed = world().time().realtimeSinceStartup - startedAt;
    // With a scaleTime of 0.05, 0.025 seconds gives t = 0.5, and going from 1 to 1.1 the object
    // stands at 1.05 times its default scale. A scaleTime of 0 skips this branch, so the division
    // never meets a zero.
    if (elapsed + kClockSlack < scaleTime) {
        const float t = std::clamp(float(elapsed / scaleTime), 0.0f, 1.0f);
        object().setLocalScale(defaultScale * nk::lerp(from, to, t));
        return true;
    }
    object().setLocalScale(defaultScale * to);
    return false;
}

void TouchButton::playSound(nk::AudioClip clip) {
    auto* source = object().getComponent<nk::AudioSource>();
    if (clip && source) source->PlayOneShot(clip);
}

void TouchButton::showSprite(int spriteId) {
    if (spriteId != -1 && sprite) sprite->sprite = nk::Sprite{spriteId};
}

void TouchButton::callTarget(const std::string& method) {
    // Zero means no argument, so a target is never sent the number 0.
    if (ObjectNumber != 0)
        world().sendMessage(targetObject.get(), method, ObjectNumber);
    else
        world().sendMessage(targetObject.get(), method);
}

}  // namespace noodle
