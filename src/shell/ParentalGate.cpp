#include "shell/ParentalGate.h"

#include <utility>

#include "platform/backend/OpenUrl.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace noodle {

namespace {
const char* const kDigitWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
}  // namespace

void ParentalGate::describe(nk::Describe<ParentalGate>& d) {
    d.field("Words", &ParentalGate::Words);
    d.field("TryAgain", &ParentalGate::TryAgain);
    d.method("OnClickDigit", &ParentalGate::OnClickDigit);
    d.method("Close", &ParentalGate::Close);
}

void ParentalGate::Ask(std::string url, std::function<void()> onOpened) {
    // Only a page that really opened counts (the rate-us offer ends with it).
    open(
        [this, url = std::move(url), onOpened = std::move(onOpened)] {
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
    std::string words = "Tap:";
    for (size_t i = 0; i < digits_.size(); ++i) {
        digits_[i] = world().random().range(0, 10);
        words += (i == 0 ? " " : ", ") + std::string(kDigitWords[digits_[i]]);
    }
    tapped_ = 0;
    if (Words) Words->text = words;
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
