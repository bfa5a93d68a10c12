// ParentalGate: the grown-up check in front of every link that leaves the game and of the grown-ups'
// settings. It writes a three-digit number in words ("Tap: seven, two, five"), which a child who
// cannot read yet cannot follow, over a keypad of the ten digits; what it guards happens only once
// all three digits are tapped in order. A wrong digit starts over with a new number and says "Try
// again", so a child tapping at random gets through once in a thousand tries. The close button puts
// the gate away and nothing else happens. The number is new every time the gate opens.
//
// The gate's object is hidden in the scene data; the keys are touch buttons that call `OnClickDigit`
// with their digit and the close button calls `Close`.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/render/TextLabel.h"
#include "shell/AddressCard.h"

namespace noodle {

class ParentalGate : public nk::Component {
public:
    // A touch button sends its ObjectNumber only when it is not 0, so the key "0" sends this instead.
    static constexpr int kZeroKey = 10;

    nk::Ref<nk::TextLabel> Words;  // "Tap: seven, two, five"
    nk::Ref<nk::Object> TryAgain;  // shown after a wrong digit
    nk::Ref<AddressCard> Address;  // a kiosk shows the link here instead of opening it

    // Shows the gate for this link. `onOpened` runs only once the link has really been opened.
    void Ask(std::string url, std::function<void()> onOpened = {});
    // Shows the gate in front of an action, which runs once the digits are right.
    void AskBefore(std::function<void()> onPassed);
    // The digit of the key pressed: 1..9, and kZeroKey (or 0) for 0.
    void OnClickDigit(int key);
    void Close();

    static void describe(nk::Describe<ParentalGate>& d);

private:
    void open(std::function<void()> onPassed, std::string closedLine);
    void drawNumber();

    std::function<void()> onPassed_;
    std::string closedLine_ = "ParentalGate: closed, link not opened";  // what closing says was not done
    bool asking_ = false;
    std::array<int, 3> digits_{};
    int tapped_ = 0;  // how many of the digits are already right
};

}  // namespace noodle
