/*
 * Keeps a running coin total in memory, on a label and in the preference store. Each change goes
 * through the same path: a clamped sum, then the label and a trace event, then the store. The
 * flying coins and the blink are timed sequences that run beside this and never touch the total,
 * so an award counts in full before its first coin appears.
 */
#include "economy/ScoreHandling.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "interaction/SceneObjects.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/prefs/PrefStore.h"

namespace noodle {

nk::RunStatic<nk::Ref<ScoreHandling>> ScoreHandling::instance;

namespace {
constexpr const char* kTotalScoreKey = "TotalScore";

// A total near the top of the range stays there: it never wraps round to a debt.
int withCoins(int total, int64_t change) {
    // The sum is made in 64 bits and clamped before it narrows: 2147483600 + 100 gives 2147483700,
    // which is stored as 2147483647.
    return int(std::clamp<int64_t>(int64_t(total) + change, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}
constexpr int kCoinsPerAward = 3;
constexpr double kCoinInterval = 0.1;
constexpr float kCoinFlight = 1.0f;
}  // namespace

void ScoreHandling::describe(nk::Describe<ScoreHandling>& d) {
    d.field("_refPrefab", &ScoreHandling::_refPrefab);
    d.field("_ScoreBar", &ScoreHandling::_ScoreBar);
    d.field("_ParentObj", &ScoreHandling::_ParentObj);
    d.field("Generate_Pos", &ScoreHandling::Generate_Pos);
    d.method("AddScore", &ScoreHandling::AddScore);
    d.method("AddScoreForWatchVedio", &ScoreHandling::AddScoreForWatchVedio);
    d.method("DeductScore", &ScoreHandling::DeductScore);
    d.method("SaveScore", &ScoreHandling::SaveScore);
    StepComplete::describe(d);
}

void ScoreHandling::Awake() {
    instance = this;
    _refText = object().getComponent<nk::TextLabel>();
    // A store without the key starts the count at 0.
    MainScore = world().prefs().getInt(kTotalScoreKey, 0);
    if (_refText) _refText->text = std::to_string(MainScore);
    world().log("MainScore::" + std::to_string(MainScore));
}

void ScoreHandling::AddScore(int coins) {
    MainScore = withCoins(MainScore, coins);
    totalChanged();
    StartSequence(CoinEffect(kCoinsPerAward, Generate_Pos));
    SaveScore();
}

void ScoreHandling::AddScoreForWatchVedio(int coins) {
    MainScore = withCoins(MainScore, coins);
    totalChanged();
    SaveScore();
}

void ScoreHandling::DeductScore(int SubScore) {
    // A price equal to the total passes: 100 coins less 100 leaves 0.
    if (MainScore < SubScore) {
        world().log("not enough coin");
        return;
    }
    // Widened before the minus sign, because the lowest int has no positive counterpart in int.
    MainScore = withCoins(MainScore, -int64_t(SubScore));
    totalChanged();
    SaveScore();
}

// The counter only sets the value; the world writes changed values to disk within half a second.
void ScoreHandling::SaveScore() { world().prefs().setInt(kTotalScoreKey, MainScore); }

void ScoreHandling::NextEffect() {
    StepComplete::NextEffect(world());
    // The lambda may hold a bare `this`: OpenParental runs it before returning and keeps no copy.
    OpenParental([this] { OnClickNext(); });
}

void ScoreHandling::OpenParental(const std::function<void()>& callBack) {
    if (callBack) callBack();
}

void ScoreHandling::totalChanged() {
    if (_refText) _refText->text = std::to_string(MainScore);
    world().traceEvent("coins_changed", {{"total", MainScore}});
}

nk::Sequence ScoreHandling::CoinEffect(int NoOfCoin, nk::Ref<nk::Object> Pos) {
    for (int i = 0; i < NoOfCoin; ++i) {
        // Started, not awaited, so the flights overlap: coins appear about 0.1, 0.2 and 0.3 s
        // after the award, and the sound plays as the last sets off, not as it lands.
        StartSequence(GenerateCoin(Pos));
        co_await nk::Wait(kCoinInterval);
    }
    playSound(world(), "coins");  // optional: a scene without it awards silently
}

nk::Sequence ScoreHandling::GenerateCoin(nk::Ref<nk::Object> pos) {
    co_await nk::Wait(kCoinInterval);
    if (!_refPrefab || !pos || !_ScoreBar) co_return;
    nk::Object* coin = world().instantiate(*_refPrefab, _ParentObj.get());
    coin->setPosition(pos->position());
    coin->setActive(true);  // the template sits inactive in the scene
    nk::Motion::Move(coin, _ScoreBar->position(), {.duration = kCoinFlight});
    co_await nk::Wait(kCoinFlight);
    world().destroy(coin);
}

void ScoreHandling::Flash() {
    // A second blink begun during a red phase would take red for the usual colour and leave the
    // label red.
    if (_refText && !blinking_) StartSequence(Blink());
}

nk::Sequence ScoreHandling::Blink() {
    blinking_ = true;
    const nk::Color usual = _refText->color;
    for (int blink = 0; blink < 3; ++blink) {
        _refText->color = {0.86f, 0.2f, 0.14f, 1};
        co_await nk::Wait(0.15f);
        _refText->color = usual;
        co_await nk::Wait(0.15f);
    }
    blinking_ = false;
}

}  // namespace noodle
