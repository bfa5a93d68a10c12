// UiCanvas: puts its object's children in interface units: a frame of `referenceSize` units
// (1920 x 1080) centred on the main camera and scaled to fit inside what the camera shows, so the
// whole frame is on screen at every window shape. At 16:9 it fills the view, a taller window fits its
// width and a wider one its height; a child at local x 630 then stands 630/960 of the way from the
// middle to the frame's right edge. It follows the camera every frame, place and scale; the children
// are ordinary objects under a scaled parent, so drawing, pointer events and ray casts need nothing
// more.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace nk {

class UiCanvas : public Component {
public:
    Vec2 referenceSize{1920, 1080};

    void Awake() override { follow(); }
    void Update() override { follow(); }

    static void describe(Describe<UiCanvas>& d) { d.field("referenceSize", &UiCanvas::referenceSize); }

private:
    // World units per interface unit at the current window shape; 0 without a camera.
    float unitSize() const;
    void follow();
};

}  // namespace nk
