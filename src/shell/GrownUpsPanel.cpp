/*
 * Gives an adult a panel of settings and a progress reset, opened only through the gate's
 * callback. The panel keeps no copy of a setting: a settings handler makes the change elsewhere,
 * withdraws a half-asked reset, and has showSettings read everything back and redraw it. Reset
 * takes two taps, OnClickReset to bring up the second button and OnClickSure to act. Update keeps
 * the card's picture requested while the gate or the panel is up, and keeps the line about saving
 * current.
 */
#include "shell/GrownUpsPanel.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/backend/FullScreenChoice.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Words.h"
#include "interaction/BiggerTargets.h"
#include "interaction/PlayBy.h"
#include "shell/LanguageSetting.h"
#include "shell/MainMenu.h"
#include "shell/ParentalGate.h"
#include "shell/ProgressReset.h"
#include "shell/SoundSetting.h"

namespace noodle {

namespace {

// ResetText moves through these three: the first at rest, the second once OnClickReset has asked,
// the third after OnClickSure has reset.
const char* const kResetTells = nk::N_("Coins and opened plates go; settings stay");
const char* const kResetAsks = nk::N_("Sure? Tap the red button to reset");
const char* const kResetDone = nk::N_("Done: a fresh start");

// A setting's two looks, on and off: fewer and the button would have nothing to show.
auto twoLooks(std::vector<nk::Sprite> GrownUpsPanel::*looks) {
    // An empty string means the check passed. Exactly two are needed because show() picks with
    // looks.at(0) or looks.at(1), and at() throws when the index is past the end.
    return [looks](const GrownUpsPanel& panel) {
        return (panel.*looks).size() == 2 ? std::string() : std::string("needs two looks: on, then off");
    };
}

// The choice after `now` in `choices`, the first after the last.
template <class T, size_t N>
T nextOf(const T (&choices)[N], T now) {
    // With choices {1, 2, 3}, 2 gives 3 and 3 wraps to 1. A value not in the list, say 7, also
    // gives 1, so a setting with an odd stored value is back in the cycle after one tap.
    const auto at = std::find(std::begin(choices), std::end(choices), now);
    return at == std::end(choices) || at + 1 == std::end(choices) ? choices[0] : *(at + 1);
}

// There is no default case, so a compiler can warn when a new way is added without words; drag
// leaves the switch and takes the last return.
const char* wayWords(PlayBy way) {
    switch (way) {
        case PlayBy::taps: return nk::N_("Taps");
        case PlayBy::keys: return nk::N_("Keys");
        case PlayBy::switchKey: return nk::N_("Switch");
        case PlayBy::drag: break;
    }
    return nk::N_("Drag");
}

// TRANSLATORS: the seconds between the steps of the ring in switch play.
const char* paceWords(int tenths) {
    // The pace is an int in tenths of a second, so 10 reads "1 s". Any value without a case of its
    // own reads "1.5 s", so a new pace needs a case here too.
    switch (tenths) {
        case 10: return nk::N_("1 s");
        case 20: return nk::N_("2 s");
        case 30: return nk::N_("3 s");
        default: return nk::N_("1.5 s");
    }
}

// Changes only the look: a faded button still gets its taps, and refusing them is up to the
// handler, as with fixed().
void fade(nk::Object& button, bool faded) {
    if (auto* renderer = button.getComponent<nk::SpriteRenderer>()) renderer->color.a = faded ? 0.45f : 1.0f;
}

// TRANSLATORS: how many times bigger than its picture a target takes the finger.
const char* targetWords(int percent) {
    // 100 and any value without a case read "x1"; a new scale needs its words here.
    switch (percent) {
        case 125: return nk::N_("x1.25");
        case 150: return nk::N_("x1.5");
        default: return nk::N_("x1");
    }
}

// Index 0 is the look for on and 1 the look for off, the order the scene's lists must keep.
void show(nk::Object& button, const std::vector<nk::Sprite>& looks, bool on) {
    if (auto* renderer = button.getComponent<nk::SpriteRenderer>()) renderer->sprite = looks.at(on ? 0 : 1);
}

}  // namespace

void GrownUpsPanel::describe(nk::Describe<GrownUpsPanel>& d) {
    d.field("Gate", &GrownUpsPanel::Gate);
    d.field("Menu", &GrownUpsPanel::Menu);
    d.field("Panel", &GrownUpsPanel::Panel);
    d.field("Card", &GrownUpsPanel::Card);
    d.picturesAskedFor();
    d.field("SoundBtn", &GrownUpsPanel::SoundBtn);
    d.field("SoundLooks", &GrownUpsPanel::SoundLooks);
    d.check(twoLooks(&GrownUpsPanel::SoundLooks));
    d.field("SoundText", &GrownUpsPanel::SoundText);
    d.field("MusicBtn", &GrownUpsPanel::MusicBtn);
    d.field("MusicLooks", &GrownUpsPanel::MusicLooks);
    d.check(twoLooks(&GrownUpsPanel::MusicLooks));
    d.field("MusicText", &GrownUpsPanel::MusicText);
    d.field("ScreenBtn", &GrownUpsPanel::ScreenBtn);
    d.field("ScreenLooks", &GrownUpsPanel::ScreenLooks);
    d.check(twoLooks(&GrownUpsPanel::ScreenLooks));
    d.field("ScreenText", &GrownUpsPanel::ScreenText);
    d.field("LanguageBtn", &GrownUpsPanel::LanguageBtn);
    d.field("LanguageText", &GrownUpsPanel::LanguageText);
    d.field("PlayByBtn", &GrownUpsPanel::PlayByBtn);
    d.field("PlayByText", &GrownUpsPanel::PlayByText);
    d.field("PaceBtn", &GrownUpsPanel::PaceBtn);
    d.field("PaceText", &GrownUpsPanel::PaceText);
    d.field("TargetsText", &GrownUpsPanel::TargetsText);
    d.field("SureBtn", &GrownUpsPanel::SureBtn);
    d.field("ResetText", &GrownUpsPanel::ResetText);
    d.field("KeepingText", &GrownUpsPanel::KeepingText);
    d.method("OnClickGrownUps", &GrownUpsPanel::OnClickGrownUps);
    d.method("OnClickSound", &GrownUpsPanel::OnClickSound);
    d.method("OnClickMusic", &GrownUpsPanel::OnClickMusic);
    d.method("OnClickFullScreen", &GrownUpsPanel::OnClickFullScreen);
    d.method("OnClickLanguage", &GrownUpsPanel::OnClickLanguage);
    d.method("OnClickPlayBy", &GrownUpsPanel::OnClickPlayBy);
    d.method("OnClickPace", &GrownUpsPanel::OnClickPace);
    d.method("OnClickTargets", &GrownUpsPanel::OnClickTargets);
    d.method("OnClickReset", &GrownUpsPanel::OnClickReset);
    d.method("OnClickSure", &GrownUpsPanel::OnClickSure);
    d.method("Close", &GrownUpsPanel::Close);
}

void GrownUpsPanel::OnClickGrownUps() {
    // Tells Update to go on asking for the card while the gate is up, before the panel itself is
    // active.
    gateAsked_ = true;
    askForCard();  // the gate shows for seconds: long enough to make the card behind it
    // The answer comes later, when this panel may be gone with its scene; the Ref is then empty
    // and nothing opens.
    Gate->AskBefore([panel = nk::Ref<GrownUpsPanel>(this)] {
        if (panel) panel->open();
    });
}

// Everything is set before the panel becomes active, so it never appears with old values or with
// the red button left up.
void GrownUpsPanel::open() {
    world().log("GrownUps: panel opened");
    askNoMore(kResetTells);
    showSettings();
    Panel->setActive(true);
}

void GrownUpsPanel::showSettings() {
    // This key counts the other way round from the music's: 0 means sound on, anything else off.
    const bool sound = world().prefs().getInt(kSoundKey) == 0;
    show(*SoundBtn, SoundLooks, sound);
    SoundText->text = sound ? nk::N_("Sound on") : nk::N_("Sound off");

    const bool music = musicOn(world());
    show(*MusicBtn, MusicLooks, music);
    MusicText->text = music ? nk::N_("Music on") : nk::N_("Music off");

    // The look follows the real screen state, while the words put a fixed screen first: it reads
    // "Kiosk: full screen" whatever full says.
    const bool full = world().fullScreen();
    show(*ScreenBtn, ScreenLooks, full);
    ScreenText->text = world().fullScreenFixed() ? nk::N_("Kiosk: full screen")
                       : full                    ? nk::N_("Full screen")
                                                 : nk::N_("Window");
    // A language missing from the list leaves the label as it was.
    if (const Language* spoken = languageNamed(world().words().language())) LanguageText->text = spoken->name;
    const PlayBy way = playBy(world());
    PlayByText->text = wayWords(way);
    PaceText->text = paceWords(switchPace(world()));
    TargetsText->text = targetWords(targetScale(world()));
    // The pace is the time between steps in switch play, so its button is faded under the other
    // ways.
    fade(*PaceBtn, way != PlayBy::switchKey);
    // A kiosk's screen and a school's locked settings are not the panel's to change: their buttons
    // are there, faded, and do nothing.
    const nk::PrefStore& store = world().prefs();
    fade(*SoundBtn, store.pinned(kSoundKey));
    fade(*MusicBtn, store.pinned(kMusicKey));
    fade(*ScreenBtn, world().fullScreenFixed() || store.pinned(nk::kFullScreenKey));
    fade(*LanguageBtn, store.pinned(kLanguageKey));
    fade(*PlayByBtn, store.pinned(kPlayByKey));
    showKeeping();
}

void GrownUpsPanel::Update() {
    // Drops to false once the gate's object is inactive, passed or not, and stays so until the
    // next OnClickGrownUps. After a pass the open panel carries the asking on.
    gateAsked_ = gateAsked_ && Gate->object().activeSelf();
    if (gateAsked_ || Panel->activeSelf()) askForCard();
    if (Panel->activeSelf()) showKeeping();  // saving may start or stop failing while it is open
}

void GrownUpsPanel::askForCard() {
    if (Card) world().prepareSprite(Card->sprite.id);
}

// KeepingText may be left out of a scene, unlike the other labels, which are used unchecked. A
// folder that cannot be written to is told apart from a failing save, because only the latter is
// being tried again.
void GrownUpsPanel::showKeeping() {
    if (!KeepingText) return;
    const nk::PrefStore& store = world().prefs();
    KeepingText->text = store.keepsProgress() ? ""
                        : store.readOnly()    ? nk::N_("Progress is not kept: its folder cannot be written to")
                                              : nk::N_("Progress is not kept: saving fails, trying again");
}

void GrownUpsPanel::OnClickSound() {
    if (fixed(kSoundKey)) return;
    // The change goes through the menu's own handler instead of straight to the preference, so
    // Menu must be set; showSettings then reads kSoundKey back.
    Menu->OnClickSoundBtn();
    // Touching another setting takes the reset question back, so the red button is not left
    // waiting for a stray tap.
    askNoMore(kResetTells);
    showSettings();
}

void GrownUpsPanel::OnClickMusic() {
    if (fixed(kMusicKey)) return;
    setMusicOn(world(), !musicOn(world()));
    askNoMore(kResetTells);
    showSettings();
}

void GrownUpsPanel::OnClickFullScreen() {
    if (fixed(nk::kFullScreenKey)) return;
    nk::chooseFullScreen(world(), !world().fullScreen());
    askNoMore(kResetTells);
    showSettings();
}

void GrownUpsPanel::OnClickLanguage() {
    if (fixed(kLanguageKey)) return;
    const std::string spoken = world().words().language();
    const auto at = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                 [&spoken](const Language& l) { return spoken == l.code; });
    // Steps through kLanguages in order and wraps after the last; a current language that is not
    // listed goes to the first.
    const auto next = at == std::end(kLanguages) || at + 1 == std::end(kLanguages) ? std::begin(kLanguages) : at + 1;
    chooseLanguage(world(), next->code);
    askNoMore(kResetTells);
    showSettings();
}

void GrownUpsPanel::OnClickPlayBy() {
    if (fixed(kPlayByKey)) return;
    choosePlayBy(world(), nextOf(kPlayWays, playBy(world())));
    askNoMore(kResetTells);
    showSettings();
}

void GrownUpsPanel::OnClickPace() {
    chooseSwitchPace(world(), nextOf(kSwitchPaces, switchPace(world())));
    askNoMore(kResetTells);
    showSettings();
}

void GrownUpsPanel::OnClickTargets() {
    chooseTargetScale(world(), nextOf(kTargetScales, targetScale(world())));
    askNoMore(kResetTells);
    showSettings();
}

// True means the key is pinned and the tap has been logged as refused. Handlers call it first,
// before anything changes.
bool GrownUpsPanel::fixed(const char* key) {
    if (!world().prefs().pinned(key)) return false;
    world().log(std::string("GrownUps: ") + key + " is fixed by the system's settings");
    return true;
}

// Resets nothing yet: it only asks and brings up the second button. A change of setting, Close or
// a new opening withdraws the question through askNoMore.
void GrownUpsPanel::OnClickReset() {
    ResetText->text = kResetAsks;
    SureBtn->setActive(true);
}

void GrownUpsPanel::OnClickSure() {
    // A tap that reached a control already put away (two fingers at once) does not reset.
    if (!SureBtn->activeSelf()) return;
    resetProgress(world());
    // Hides the button, which is what makes a second tap stop at the check above. The words of
    // success stay until another handler, Close or the next opening replaces them.
    askNoMore(kResetDone);
}

void GrownUpsPanel::Close() {
    askNoMore(kResetTells);
    Panel->setActive(false);
}

// Button and words change together here, so the question is never left standing without its
// button.
void GrownUpsPanel::askNoMore(const char* resetWords) {
    SureBtn->setActive(false);
    ResetText->text = resetWords;
}

}  // namespace noodle
