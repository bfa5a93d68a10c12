// MainMenu: the controller of the scene "MainMenu". On start it restores the mute setting and, on
// about one visit in three until the player has rated the game, shows the rate-us panel. Its buttons
// start the game, fan the settings buttons out of the settings button and back, toggle the sound and
// open the store page, the developer page and the privacy page, each behind the parental gate.
//
// Preference keys: "SoundON" (1: muted, although the name speaks of sound on) and "RateUsPanel"
// (1 once the store page was opened from the rate action: the panel is never offered again).
#pragma once
#include <string>
#include <vector>

#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/sequence/Sequence.h"
#include "shell/ParentalGate.h"

namespace noodle {

class MainMenu : public nk::Component {
public:
    std::vector<nk::Ref<nk::Object>> AllBtnPos;  // where each sub-button rests while open; entry 0 unused
    std::vector<nk::Ref<nk::Object>> AllBtnObj;  // the settings sub-buttons; entry 0 unused
    nk::Ref<nk::Object> SettingBtn;              // its TouchButton's ObjectNumber: 1 opens, 2 closes
    std::vector<nk::Sprite> SoundBtnSprt;        // 0: the sound-on look, 1: the sound-off look
    nk::Ref<nk::Object> SoundBtn;
    nk::Ref<nk::Object> RateUsPanel;

    // Settings of the build: where the links lead.
    std::string StoreHost;      // e.g. https://play.google.com
    std::string ApplicationId;  // this game's id in the store
    std::string DeveloperName;  // the maker's name in the store
    std::string PrivacyUrl;     // the privacy document, a whole address
    nk::Ref<ParentalGate> Gate;

    void Start() override;

    void OnClickPlay();
    void OnClickBalloons();  // the balloon game, through its title screen
    nk::Sequence OnClickSettings(int no);
    void OnClickSoundBtn();
    void OpenRateUsPanel(int panelState);
    void OpenUrl();
    void MoreGame();
    void OpenPrivacyLink();

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<MainMenu>& d);

private:
    void SetFirstTimeSoundBtn();
    void showSoundLook(int entry);
};

}  // namespace noodle
