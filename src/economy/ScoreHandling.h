// ScoreHandling: the coin counter of a scene. It keeps the coin total (MainScore), shows it in the coin
// label on its own object, stores it under "TotalScore" after every change, and plays the reward on
// every award: three coins fly from Generate_Pos to the score bar, 0.1 s apart, then the coin sound.
// Steps award coins through ScoreHandling::instance->AddScore(n); the locks spend them with DeductScore.
// Each scene's counter reloads the total when it is created, so the total passes from scene to scene.
#pragma once
#include <functional>

#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "platform/render/TextLabel.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class ScoreHandling : public nk::Component {
public:
    static nk::RunStatic<nk::Ref<ScoreHandling>> instance;  // the counter created last

    int MainScore = 0;
    nk::Ref<nk::Object> _refPrefab;    // the coin template, inactive in the scene
    nk::Ref<nk::Object> _ScoreBar;     // where the coins fly to
    nk::Ref<nk::Object> _ParentObj;    // parent of every flying coin
    nk::Ref<nk::Object> Generate_Pos;  // where the coins of an award start

    void Awake() override;

    // Adds the coins, shows and stores the new total, and starts the reward (always three coins).
    void AddScore(int coins);
    // As AddScore, without coins or sound.
    void AddScoreForWatchVedio(int coins);
    // Takes the coins if the total allows it; otherwise logs "not enough coin" and changes nothing.
    void DeductScore(int SubScore);
    void SaveScore();
    // The total blinks red a few times: there are too few coins for what was asked.
    void Flash();

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect();
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<ScoreHandling>& d);

private:
    nk::Sequence CoinEffect(int NoOfCoin, nk::Ref<nk::Object> Pos);
    nk::Sequence GenerateCoin(nk::Ref<nk::Object> pos);
    nk::Sequence Blink();
    // Runs the callback at once when there is one; it asks nothing of the player.
    void OpenParental(const std::function<void()>& callBack);
    // Shows, and traces, a total that has just changed.
    void totalChanged();

    nk::Ref<nk::TextLabel> _refText;
    bool blinking_ = false;
};

}  // namespace noodle
