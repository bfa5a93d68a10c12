// HouseAdLook: how a full-screen house ad fills the card: the words in its header and its lower band,
// whether it plays a "video" (a countdown of whole seconds), and when its close control appears.
#pragma once
#include <string>

namespace nk {

struct HouseAdLook {
    std::string title{};          // in the purple header of the card
    std::string message{};        // in the band under the plate, for a card without a countdown
    double countdown = 0;         // seconds the "video" plays; 0: a still card
    std::string countdownText{};  // with the seconds left in {0}: "Your reward in {0}" -> "Your reward in 3"
    std::string doneText{};       // in the band once the countdown is over
    double closeAfter = 0;        // seconds before the close control appears
};

}  // namespace nk
