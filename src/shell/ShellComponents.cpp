#include "shell/ShellComponents.h"
#include "platform/message/ComponentRegistry.h"
#include "shell/AdsController.h"
#include "shell/BgSoundController.h"
#include "shell/splashScene.h"
// The menu, the selection screen and the parental gate.
#include "shell/MainMenu.h"
#include "shell/ParentalGate.h"
#include "shell/SelectionScene.h"

namespace noodle {

void registerShellComponents(nk::ComponentRegistry& registry) {
    registry.add<AdsController>("AdsController");
    registry.add<splashScene>("splashScene");
    registry.add<BgSoundController>("BgSoundController");

    // The menu, the selection screen and the parental gate.
    registry.add<MainMenu>("MainMenu");
    registry.add<ParentalGate>("ParentalGate");
    registry.add<SelectionScene>("SelectionScene");
}

}  // namespace noodle
