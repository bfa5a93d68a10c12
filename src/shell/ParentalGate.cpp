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
    url_ = std::move(url);
    onOpened_ = std::move(onOpened);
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
    if (url_.empty()) return;
    const int digit = key == kZeroKey ? 0 : key;
    if (digit != digits_[tapped_]) {
        world().log("ParentalGate: wrong digit, new number");
        drawNumber();
        if (TryAgain) TryAgain->setActive(true);
        return;
    }
    if (++tapped_ < int(digits_.size())) return;

    const std::string url = std::exchange(url_, {});
    const std::function<void()> onOpened = std::exchange(onOpened_, {});
    object().setActive(false);
    world().log("ParentalGate: passed");
    // Only a page that really opened counts (the rate-us offer ends with it).
    if (nk::openUrl(world(), url) && onOpened) onOpened();
}

void ParentalGate::Close() {
    url_.clear();
    onOpened_ = {};
    object().setActive(false);
    world().log("ParentalGate: closed, link not opened");
}

}  // namespace noodle
