#include "shell/ShellComponents.h"
#include "platform/message/ComponentRegistry.h"
#include "shell/AddressCard.h"
#include "shell/AdsController.h"
#include "shell/BgSoundController.h"
#include "shell/GrownUpsPanel.h"
#include "shell/splashScene.h"
// The menu, the selection screen and its locks' watch control, the parental gate.
#include "shell/MainMenu.h"
#include "shell/ParentalGate.h"
#include "shell/SelectionScene.h"
#include "shell/WatchVideoForLock.h"

namespace noodle {

void registerShellComponents(nk::ComponentRegistry& registry) {
    registry.add<AdsController>("AdsController");
    registry.add<splashScene>("splashScene");
    registry.add<BgSoundController>("BgSoundController");

    // The menu, the selection screen and its locks' watch control, the parental gate.
    registry.add<MainMenu>("MainMenu");
    registry.add<ParentalGate>("ParentalGate");
    registry.add<AddressCard>("AddressCard");
    registry.add<SelectionScene>("SelectionScene");
    registry.add<WatchVideoForLock>("WatchVideoForLock");
    registry.add<GrownUpsPanel>("GrownUpsPanel");
}

}  // namespace noodle
