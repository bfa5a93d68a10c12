#include "shell/ParentalGate.h"

#include <utility>

#include "platform/backend/OpenUrl.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/text/Words.h"
#include "shell/AddressCard.h"

namespace noodle {

namespace {
// TRANSLATORS: the digits a grown-up reads and taps at the gate.
const char* const kDigitWords[] = {nk::N_("zero"), nk::N_("one"), nk::N_("two"),   nk::N_("three"), nk::N_("four"),
                                   nk::N_("five"), nk::N_("six"), nk::N_("seven"), nk::N_("eight"), nk::N_("nine")};
}  // namespace

void ParentalGate::describe(nk::Describe<ParentalGate>& d) {
    d.field("Words", &ParentalGate::Words);
    d.field("TryAgain", &ParentalGate::TryAgain);
    d.field("Address", &ParentalGate::Address);
    d.method("OnClickDigit", &ParentalGate::OnClickDigit);
    d.method("Close", &ParentalGate::Close);
}

void ParentalGate::Ask(std::string url, std::function<void()> onOpened) {
    // Only a page that really opened counts (the rate-us offer ends with it).
    open(
        [this, url = std::move(url), onOpened = std::move(onOpened)] {
            // A kiosk opens no browser over the game: the grown-up gets the address to take along.
            if (world().linksOutForbidden()) {
                if (Address) Address->Show(url);
                return;
            }
            if (nk::openUrl(world(), url) && onOpened) onOpened();
        },
        "ParentalGate: closed, link not opened");
}

void ParentalGate::AskBefore(std::function<void()> onPassed) {
    open(std::move(onPassed), "ParentalGate: closed, nothing done");
}

void ParentalGate::open(std::function<void()> onPassed, std::string closedLine) {
    onPassed_ = std::move(onPassed);
    closedLine_ = std::move(closedLine);
    asking_ = true;
    drawNumber();
    if (TryAgain) TryAgain->setActive(false);
    object().setActive(true);
}

void ParentalGate::drawNumber() {
    // Every digit from 0 to 9 in every place: a thousand numbers, so guessing is one chance in 1000.
    nk::Words& words = world().words();
    for (int& digit : digits_) digit = world().random().range(0, 10);
    tapped_ = 0;
    // TRANSLATORS: {0}, {1} and {2} are the three digits in words, in the order they are tapped.
    if (Words)
        Words->text = nk::fillIn(
            words(nk::N_("Tap: {0}, {1}, {2}")),
            {words(kDigitWords[digits_[0]]), words(kDigitWords[digits_[1]]), words(kDigitWords[digits_[2]])});
}

void ParentalGate::OnClickDigit(int key) {
    // Two fingers on two keys: the first one's last digit already put the gate away.
    if (!asking_) return;
    const int digit = key == kZeroKey ? 0 : key;
    if (digit != digits_[tapped_]) {
        world().log("ParentalGate: wrong digit, new number");
        drawNumber();
        if (TryAgain) TryAgain->setActive(true);
        return;
    }
    if (++tapped_ < int(digits_.size())) return;

    const std::function<void()> onPassed = std::exchange(onPassed_, {});
    asking_ = false;
    object().setActive(false);
    world().log("ParentalGate: passed");
    if (onPassed) onPassed();
}

void ParentalGate::Close() {
    onPassed_ = {};
    asking_ = false;
    object().setActive(false);
    world().log(closedLine_);
}

}  // namespace noodle
