/*
 * Drives the main menu by reacting to its buttons and to the state kept in the store. The mute
 * setting lives there, and the listener's volume and the button's picture are brought into line
 * with it at the start and at every accepted tap. Links out are handed to Gate, and only the rate
 * action gives it a callback, which ends the offer. The settings buttons move in a sequence that
 * flips the number its own button sends next.
 */
#include "shell/MainMenu.h"

#include "interaction/TouchButton.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "shell/SoundSetting.h"
#include "shell/StoreUrl.h"
#include "shell/splashScene.h"

namespace noodle {

namespace {
const char* const kRatedKey = "RateUsPanel";
constexpr double kOpenStagger = 0.2;   // seconds between sub-buttons fanning out
constexpr double kCloseStagger = 0.3;  // ...and gathering back
}  // namespace

// The quoted names are how scene data reaches these members, so renaming one here means changing
// the scene data too.
void MainMenu::describe(nk::Describe<MainMenu>& d) {
    d.field("AllBtnPos", &MainMenu::AllBtnPos);
    d.field("AllBtnObj", &MainMenu::AllBtnObj);
    d.field("SettingBtn", &MainMenu::SettingBtn);
    d.field("SoundBtnSprt", &MainMenu::SoundBtnSprt);
    d.field("SoundBtn", &MainMenu::SoundBtn);
    d.field("RateUsPanel", &MainMenu::RateUsPanel);
    d.field("StoreHost", &MainMenu::StoreHost);
    d.field("ApplicationId", &MainMenu::ApplicationId);
    d.field("DeveloperName", &MainMenu::DeveloperName);
    d.field("PrivacyUrl", &MainMenu::PrivacyUrl);
    d.field("Gate", &MainMenu::Gate);
    d.method("OnClickPlay", &MainMenu::OnClickPlay);
    d.method("OnClickBalloons", &MainMenu::OnClickBalloons);
    d.method("OnClickSettings", &MainMenu::OnClickSettings);
    d.method("OnClickSoundBtn", &MainMenu::OnClickSoundBtn);
    d.method("OpenRateUsPanel", &MainMenu::OpenRateUsPanel);
    d.method("OpenUrl", &MainMenu::OpenUrl);
    d.method("MoreGame", &MainMenu::MoreGame);
    d.method("OpenPrivacyLink", &MainMenu::OpenPrivacyLink);
    StepComplete::describe(d);
}

void MainMenu::Start() {
    SetFirstTimeSoundBtn();
    // range leaves out its upper end, so the draw is 0, 1 or 2 and the panel shows for one of the
    // three. The stored flag is tested first, so no number is drawn once the offer has ended.
    if (world().prefs().getInt(kRatedKey) == 0 && world().random().range(0, 3) == 2) OpenRateUsPanel(1);
}

// Applies the stored setting without writing it; any value but 0 counts as muted.
void MainMenu::SetFirstTimeSoundBtn() {
    if (world().prefs().getInt(kSoundKey) != 0) {
        showSoundLook(1);
        world().audio().setListenerVolume(0);
    } else {
        world().audio().setListenerVolume(1);
        showSoundLook(0);
    }
}

void MainMenu::showSoundLook(int entry) {
    // at throws when the scene gives fewer pictures than entry needs. Without a renderer on the
    // button, the picture is simply left alone.
    if (auto* renderer = SoundBtn->getComponent<nk::SpriteRenderer>()) renderer->sprite = SoundBtnSprt.at(entry);
}

void MainMenu::OnClickPlay() {
    splashScene::GoTo(world(), "Selection");
}

void MainMenu::OnClickBalloons() { splashScene::GoTo(world(), "Title"); }

// Each wait only spaces out the starts, while every movement takes one second, so they overlap.
// With three sub-buttons, opening starts them at 0, 0.2 and 0.4 seconds and the last arrives at
// about 1.4. A number other than 1 or 2 does nothing.
nk::Sequence MainMenu::OnClickSettings(int no) {
    auto* button = SettingBtn->getComponent<TouchButton>();
    if (no == 1) {
        // Set before the first wait, so a tap during the movement already asks for the opposite
        // direction.
        button->ObjectNumber = 2;
        for (size_t i = 1; i < AllBtnObj.size(); ++i) {
            // Both lists are walked with the same index, so each sub-button needs its resting
            // place at the same position in AllBtnPos; at throws if that list is shorter.
            const nk::Vec3 rest = AllBtnPos.at(i)->localPosition();
            nk::Object* sub = AllBtnObj[i].get();
            nk::Tween::MoveTo(sub, {.x = rest.x, .y = rest.y, .z = rest.z, .time = 1, .local = true});
            nk::Tween::ScaleTo(sub, {.x = 1, .y = 1, .time = 1, .ease = nk::Ease::linear});
            co_await nk::Wait(kOpenStagger);
        }
    } else if (no == 2) {
        button->ObjectNumber = 1;
        for (size_t i = 1; i < AllBtnObj.size(); ++i) {
            // The sub-buttons shrink into the settings button's place. Its local position is used
            // as theirs, so the spots match only if they share a parent's frame.
            const nk::Vec3 home = SettingBtn->localPosition();
            nk::Object* sub = AllBtnObj[i].get();
            nk::Tween::MoveTo(sub, {.x = home.x, .y = home.y, .z = home.z, .time = 1, .local = true});
            nk::Tween::ScaleTo(sub, {.x = 0, .y = 0, .time = 1, .ease = nk::Ease::linear});
            co_await nk::Wait(kCloseStagger);
        }
    }
}

void MainMenu::OnClickSoundBtn() {
    nk::PrefStore& prefs = world().prefs();
    if (prefs.pinned(kSoundKey)) return;  // a school's locked settings hold
    if (prefs.getInt(kSoundKey) == 1) {
        world().audio().setListenerVolume(1);
        prefs.setInt(kSoundKey, 0);
        showSoundLook(0);
    } else {
        showSoundLook(1);
        prefs.setInt(kSoundKey, 1);
        world().audio().setListenerVolume(0);
    }
}

// Only 1 shows the panel; any other number hides it.
void MainMenu::OpenRateUsPanel(int panelState) { RateUsPanel->setActive(panelState == 1); }

void MainMenu::OpenUrl() {
    // The offer ends only when a grown-up has really gone to the store page.
    Gate->Ask(storeUrl(StoreHost, "/store/apps/details", ApplicationId), [menu = nk::Ref<MainMenu>(this)] {
        // The gate calls this later, once the digits are right and the page has opened, so the
        // menu is held by a Ref and tested before use.
        if (!menu) return;
        menu->world().prefs().setInt(kRatedKey, 1);
        menu->RateUsPanel->setActive(false);
    });
}

// No callback is passed, so a visit to this page leaves the rate-us offer as it was.
void MainMenu::MoreGame() { Gate->Ask(storeUrl(StoreHost, "/store/apps/developer", DeveloperName)); }

void MainMenu::OpenPrivacyLink() { Gate->Ask(PrivacyUrl); }

}  // namespace noodle
