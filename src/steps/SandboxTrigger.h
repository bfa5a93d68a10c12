// SandboxTrigger: the sandbox bowl's trigger volume. A held item that enters it loses its drag handle
// and collider (so it stays where it is and never hops back) and the controller's ItemWorking starts.
#pragma once
#include "steps/SandboxScene.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"

namespace noodle {

class SandboxTrigger : public nk::Component {
public:
    nk::Ref<SandboxScene> controller;

    void OnTriggerEnter(nk::BoxCollider* other) override;

    static void describe(nk::Describe<SandboxTrigger>& d) { d.field("controller", &SandboxTrigger::controller); }
};

}  // namespace noodle
