// PopUp: on the object of a pop-up (the rate-us card, the lock pop-ups, the grown-ups' gate and
// panel). While it shows it takes every tap for itself (a modal layer), and the trace follows it
// with popup_shown and popup_hidden and the object's name, so a tool can tell what covered the game.
#pragma once
#include "platform/message/Describe.h"
#include "platform/physics/ModalLayer.h"

namespace noodle {

class PopUp : public nk::ModalLayer {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void describe(nk::Describe<PopUp>&) {}
};

}  // namespace noodle
