// PointerEvents: pointer down, drag and up delivered to the collider nearest under the pointer.
//
// On the frame the pointer goes down, a ray from the main camera through it picks the nearest
// non-trigger collider (see Physics::raycast), only among those under an open ModalLayer when one is; that collider's object is the pressed object and its
// components get OnPointerDown. On each later frame while the pointer is held they get
// OnPointerDrag, wherever the pointer is, and OnPointerUp on release (or when the pointer is found
// no longer held without a release, as when the window loses focus). Only components that are
// enabled, on an active object and not destroyed receive anything; a pressed object that is
// destroyed simply stops receiving. Nothing happens while the world has no camera.
#pragma once
#include "platform/core/Ref.h"

namespace nk {

class World;
class Object;

class PointerEvents {
public:
    explicit PointerEvents(World& world) : world_(world) {}
    // Called by the World once a frame.
    void dispatch();

private:
    void release();

    World& world_;
    Ref<Object> pressed_;  // the object that got the down, until the up
};

}  // namespace nk
