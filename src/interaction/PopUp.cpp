/*
 * Traces a pop-up's showing and hiding under its object's name, with the modal layer enabled
 * before popup_shown goes out.
 */
#include "interaction/PopUp.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace noodle {

void PopUp::OnEnable() {
    ModalLayer::OnEnable();
    world().traceEvent("popup_shown", {{"name", object().name()}});
}

void PopUp::OnDisable() { world().traceEvent("popup_hidden", {{"name", object().name()}}); }

}  // namespace noodle
