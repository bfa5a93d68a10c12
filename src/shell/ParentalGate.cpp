#include "shell/ParentalGate.h"

#include <utility>

#include "platform/backend/OpenUrl.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace noodle {

namespace {
// Both terms from 3 to 9: sums a grown-up does at a glance and a small child cannot.
constexpr int kSmallestTerm = 3;
constexpr int kLargestTerm = 9;
// Wrong answers are picked near the right one, so none stands out as the odd one.
constexpr int kDecoySpread = 3;
}  // namespace

void ParentalGate::describe(nk::Describe<ParentalGate>& d) {
    d.field("Question", &ParentalGate::Question);
    d.field("AnswerLabels", &ParentalGate::AnswerLabels);
    d.method("OnClickAnswer", &ParentalGate::OnClickAnswer);
    d.method("Close", &ParentalGate::Close);
}

void ParentalGate::Ask(std::string url, std::function<void()> onOpened) {
    url_ = std::move(url);
    onOpened_ = std::move(onOpened);
    drawSum();
    object().setActive(true);
}

void ParentalGate::drawSum() {
    nk::Random& random = world().random();
    const int a = random.range(kSmallestTerm, kLargestTerm + 1);
    const int b = random.range(kSmallestTerm, kLargestTerm + 1);
    rightAnswer_ = a + b;

    std::vector<int> decoys;
    for (int d = -kDecoySpread; d <= kDecoySpread; ++d)
        if (d != 0) decoys.push_back(rightAnswer_ + d);
    const int keys = int(AnswerLabels.size()) - 1;
    answers_.assign(AnswerLabels.size(), 0);
    const int rightKey = random.range(1, keys + 1);
    for (int key = 1; key <= keys; ++key) {
        if (key == rightKey) {
            answers_[key] = rightAnswer_;
            continue;
        }
        const int pick = random.range(0, int(decoys.size()));
        answers_[key] = decoys[pick];
        decoys.erase(decoys.begin() + pick);
    }

    if (Question) Question->text = std::to_string(a) + " + " + std::to_string(b) + " = ?";
    for (int key = 1; key <= keys; ++key)
        if (AnswerLabels[key]) AnswerLabels[key]->text = std::to_string(answers_[key]);
}

void ParentalGate::OnClickAnswer(int key) {
    // Two fingers on two keys: the first answer already put the gate away.
    if (url_.empty() || key < 1 || key >= int(answers_.size())) return;
    const bool passed = answers_[key] == rightAnswer_;
    const std::string url = std::exchange(url_, {});
    const std::function<void()> onOpened = std::exchange(onOpened_, {});
    object().setActive(false);
    if (!passed) {
        world().log("ParentalGate: wrong answer, link not opened");
        return;
    }
    world().log("ParentalGate: passed");
    nk::openUrl(world(), url);
    if (onOpened) onOpened();
}

void ParentalGate::Close() {
    url_.clear();
    onOpened_ = {};
    object().setActive(false);
    world().log("ParentalGate: closed, link not opened");
}

}  // namespace noodle
