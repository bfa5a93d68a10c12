// CuttingScene: the cutting steps, the vegetable's and the meat's, one implementation whose
// differences are the `Board` each step gives it. A list slides in; the child taps a card, the whole
// piece of that choice drops onto the board with a bounce and the knife gets its handle. Each time the
// knife is dragged into the piece (its drop target) one slice comes off: it shows at the piece's cut
// end, hops to its place 0.1 s later, and the mask steps 0.2 to the left, so the piece loses one strip.
// The ninth stroke clears the board for the step's coins and ends the step. The choice stays in the
// step's static for the whole run (the sauce step reads it); the stroke counters live in GameManager.
//
// A stroke that arrives while the cut before it waits its 0.1 s is held back until that cut is done,
// so every stroke cuts the next slice and no stroke reaches past the eighth.
//
// The scene files keep each step's own names for the fields (AllVegSprt, MeatFull, ...): a step's
// describe() hands them to `CuttingScene::describe` with its board.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/TweenEngine.h"
#include "shell/GameManager.h"
#include "steps/StepController.h"

namespace noodle {

class CuttingScene : public StepController {
public:
    static constexpr int kSlices = 8;

    // What tells one cutting step from the other.
    struct Board {
        const char* fields;                // "Veg": the scene files' AllVegSprt, VegFull, VegSlice, ...
        const char* choose;                // the by-name call of the list's cards, "OnClickVeg"
        int choices;                       // the cards 1..choices
        const char* choice;                // "vegetable": the log line for a number no card passes
        nk::RunStatic<int>* chosen;        // the step's choice, kept for the run
        int GameManager::*strokes;         // the step's stroke counter, from 1
        nk::TweenDef listIn;               // the list's slide in, at the start
        nk::TweenDef listOut;              // and out once a card is chosen, to x past the window's edge
        float pieceX;                      // where the piece lands on the board (y -0.83)
        const char* chooseSound;           // played on a choice; null: none
        bool cutSound;                     // each slice says "cut" (else the board does it)
        int coins;                         // for the finishing stroke
        std::vector<std::string> needs;    // the scene objects it finds by name
    };

    // The scene data, under the names the step's describe() gives them.
    std::vector<nk::Sprite> PieceSprt;   // by choice
    std::vector<nk::Sprite> SliceSprt;   // by choice
    std::vector<nk::Ref<nk::Object>> SlicePos;  // 1..8: where each slice goes
    nk::Ref<nk::Object> Full;                   // the whole piece
    std::vector<nk::Ref<nk::Object>> Slice;     // 1..8
    nk::Ref<nk::Object> Mask;
    nk::Ref<nk::Object> Knife;
    nk::Ref<nk::Object> RefScrollView;

    void Awake() override;
    void Choose(int number);
    nk::Sequence OnKnifeCut();

    template <class T>
    static void describe(nk::Describe<T>& d, const Board& board) {
        const std::string p = board.fields;
        d.choiceField("All" + p + "Sprt", as<T>(&CuttingScene::PieceSprt), board.choices);
        d.choiceField("All" + p + "SliceSprt", as<T>(&CuttingScene::SliceSprt), board.choices);
        d.choiceField("All" + p + "SlicePos", as<T>(&CuttingScene::SlicePos), kSlices);
        d.field(p + "Full", as<T>(&CuttingScene::Full));
        d.choiceField(p + "Slice", as<T>(&CuttingScene::Slice), kSlices);
        d.field(p + "Mask", as<T>(&CuttingScene::Mask));
        d.field("Knife", as<T>(&CuttingScene::Knife));
        d.field("RefScrollView", as<T>(&CuttingScene::RefScrollView));
        d.method(board.choose, static_cast<void (T::*)(int)>(&CuttingScene::Choose));
        d.method("AddDgKnife", static_cast<void (T::*)()>(&CuttingScene::AddDgKnife));
        d.method("OnKnifeCut", static_cast<nk::Sequence (T::*)()>(&CuttingScene::OnKnifeCut));
        StepController::describe(d);
        d.needs(board.needs);
    }

protected:
    explicit CuttingScene(const Board& board) : board_(board) {}

private:
    template <class T, class F>
    static F T::*as(F CuttingScene::*field) {
        return field;
    }

    void AddDgKnife();
    void clearTheBoard();

    const Board& board_;
    bool chosen_ = false;    // a card has been chosen in this visit
    bool cutting_ = false;   // a cut is in its wait
    bool finished_ = false;  // the finishing stroke has run
};

}  // namespace noodle
