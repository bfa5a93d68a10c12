// GrownUpsPanel: the grown-ups' settings in the main menu. The small gear with a padlock beside the
// settings button asks the parental gate; once it is passed, a card shows the game's settings as
// pictures with a word under each: all sound (the menu's own sound setting, so the menu's sound
// button agrees), the music alone, full screen or a window (as F11 chooses; a kiosk stays full
// screen), the language its words are in (each named in its own words; a tap goes on to the next),
// how the child moves things (drag, taps, keys or a switch), the switch's pace, bigger targets, and resetting
// the progress, which asks "Sure?" with a second control before it happens.
// Every choice is kept in the store and holds at the next start. While the store cannot keep what is
// earned (a data folder the game may not write to, or saves that fail), a line on the card says so.
//
// The panel's objects live in assets/scenes/shared/grownups.json; its buttons are touch buttons that
// call the methods below by name.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace noodle {

class MainMenu;
class ParentalGate;

class GrownUpsPanel : public nk::Component {
public:
    nk::Ref<ParentalGate> Gate;
    nk::Ref<MainMenu> Menu;     // its sound button and this panel flip the one sound setting
    nk::Ref<nk::Object> Panel;  // the card with its veil, hidden until the gate is passed
    // The card's big picture, made only from the moment the gate is asked until the panel closes.
    nk::Ref<nk::SpriteRenderer> Card;
    // Each setting's button and the word under it; looks: 0 on (full screen), 1 off (a window).
    nk::Ref<nk::Object> SoundBtn;
    std::vector<nk::Sprite> SoundLooks;
    nk::Ref<nk::TextLabel> SoundText;
    nk::Ref<nk::Object> MusicBtn;
    std::vector<nk::Sprite> MusicLooks;
    nk::Ref<nk::TextLabel> MusicText;
    nk::Ref<nk::Object> ScreenBtn;
    std::vector<nk::Sprite> ScreenLooks;
    nk::Ref<nk::TextLabel> ScreenText;
    nk::Ref<nk::Object> LanguageBtn;
    nk::Ref<nk::TextLabel> LanguageText;  // on the language button: the language spoken now
    nk::Ref<nk::Object> PlayByBtn;
    nk::Ref<nk::TextLabel> PlayByText;  // on the way-to-play button: the way chosen
    nk::Ref<nk::Object> PaceBtn;        // faded unless the child plays by switch
    nk::Ref<nk::TextLabel> PaceText;
    nk::Ref<nk::TextLabel> TargetsText;  // how much bigger the targets are
    nk::Ref<nk::Object> SureBtn;       // the second control of a reset, shown once it was asked for
    nk::Ref<nk::TextLabel> ResetText;  // what a reset does, then whether it was done
    nk::Ref<nk::TextLabel> KeepingText;  // empty while progress is kept; else why it is not

    void OnClickGrownUps();
    void OnClickSound();
    void OnClickMusic();
    void OnClickFullScreen();
    void OnClickLanguage();
    void OnClickPlayBy();
    void OnClickPace();
    void OnClickTargets();
    void OnClickReset();
    void OnClickSure();
    void Close();
    void Update() override;

    static void describe(nk::Describe<GrownUpsPanel>& d);

private:
    void open();
    void showSettings();
    bool fixed(const char* key);
    void askForCard();
    void showKeeping();
    void askNoMore(const char* resetWords);

    bool gateAsked_ = false;  // the gate shows for this panel
};

}  // namespace noodle
