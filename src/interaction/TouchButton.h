// TouchButton: the game's button. It sits on a sprite object with a collider, sees a press by casting
// a ray from its camera through a finger or the pointer, grows while held, plays its sounds, swaps its
// sprite, and tells `targetObject` by calling the methods named in `TouchDown` and `TouchUp` (with
// `ObjectNumber` as the argument when that is not 0). Controllers never subscribe in code; they are
// reached by those by-name calls, and a handler may rewrite `ObjectNumber` to make a toggle.
#pragma once
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace noodle {

class TouchButton : public nk::Component {
public:
    nk::Ref<nk::Camera> viewCamera;
    int ObjectNumber = 0;
    std::string buttonDownSprite;
    std::string buttonUpSprite;
    std::string buttonPressedSprite;
    nk::AudioClip buttonDownSound;
    nk::AudioClip buttonUpSound;
    nk::AudioClip buttonPressedSound;
    nk::Ref<nk::Object> targetObject;
    std::string TouchDown;
    std::string TouchUp;
    nk::Event<TouchButton*> ButtonPressedEvent;   // the press completed on the button
    nk::Event<TouchButton*> ButtonAutoFireEvent;  // every frame while held on the button
    nk::Event<TouchButton*> ButtonDownEvent;      // the press started, or the finger slid back on
    nk::Event<TouchButton*> ButtonUpEvent;        // the finger slid off, or the press completed
    float targetScale = 1.1f;
    float scaleTime = 0.05f;
    float pressedWaitTime = 0.3f;

    void UpdateSpriteIds();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void describe(nk::Describe<TouchButton>& d);

private:
    nk::Sequence Press(int fingerId);
    // Where the press's finger (or the pointer, for -1) is while it is held; empty once it let go.
    std::optional<nk::Vec2> heldCursor(int fingerId) const;
    // The button's centre is where some supported window shape shows it. A button parked off stage
    // can come into view in a window wider than that, and must not take a press there.
    bool onStage() const;
    // A ray through the screen point reaches this button's collider before any other collider.
    bool hitsFirst(nk::Vec2 screen) const;
    bool hitsOwnCollider(nk::Vec2 screen, float maxDistance) const;
    std::optional<float> distanceTo(nk::Vec2 screen, float maxDistance) const;
    // One frame of the scale animation from factor `from` to `to` of the default scale, timed in
    // real time from `startedAt`; false once it has landed, and at once when targetScale is 1.
    bool scaleStep(nk::Vec3 defaultScale, float from, float to, double startedAt);
    void playSound(nk::AudioClip clip);
    void showSprite(int spriteId);
    void callTarget(const std::string& method);

    int buttonDownSpriteId = -1;
    int buttonUpSpriteId = -1;
    int buttonPressedSpriteId = -1;
    nk::Ref<nk::SpriteRenderer> sprite;
    bool buttonDown = false;  // a press is being handled: no new one starts
};

}  // namespace noodle
