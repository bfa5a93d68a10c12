// ParentalGate: the grown-up check in front of every link that leaves the game. It shows a sum such
// as "7 + 5 = ?" and four number keys; only the key with the right answer opens the link. A wrong key
// or the close button puts the gate away and nothing else happens, so a child tapping about stays
// in the game. The sum is new every time the gate opens.
//
// The gate's object is hidden in the scene data; the keys are touch buttons that call
// `OnClickAnswer` with their number (1..4) and the close button calls `Close`.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/render/TextLabel.h"

namespace noodle {

class ParentalGate : public nk::Component {
public:
    nk::Ref<nk::TextLabel> Question;
    std::vector<nk::Ref<nk::TextLabel>> AnswerLabels;  // the keys' numbers; entry 0 is not used

    // Shows the gate for this link. `onOpened` runs only once the link has really been opened.
    void Ask(std::string url, std::function<void()> onOpened = {});
    void OnClickAnswer(int key);
    void Close();

    static void describe(nk::Describe<ParentalGate>& d);

private:
    void drawSum();

    std::string url_;
    std::function<void()> onOpened_;
    std::vector<int> answers_;  // what each key shows; entry 0 is not used
    int rightAnswer_ = 0;
};

}  // namespace noodle
