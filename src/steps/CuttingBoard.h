// CuttingBoard: what the vegetable and the meat cutting steps do alike with the board's pieces. A
// whole piece is seen through a mask; each cut shows a slice at the piece's cut end, hops it to its
// place 0.1 s later and steps the mask 0.2 to the left, so the piece loses one strip. Eight cuts, then
// the finishing stroke clears the board. The counters live in GameManager; the steps keep their own
// numbers, sounds and coins.
#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace nk {
class Object;
}

namespace noodle::cutting {

inline constexpr int kSlices = 8;
// The counter counts strokes from 1; at this value every slice is off and the next stroke finishes.
inline constexpr int kFinishingCount = kSlices + 1;
inline constexpr float kCutWait = 0.1f;  // from a slice showing to its hop

// The chosen pictures on the whole piece and on slices 1 and up (entry 0 is left as the scene gave it).
void dressPieces(nk::Object* whole, const std::vector<nk::Ref<nk::Object>>& slices, nk::Sprite wholePicture,
                 nk::Sprite slicePicture);
// One more drag handle and one more jelly wobble on the knife.
void readyKnife(nk::Object* knife);
void showSlice(nk::Object* slice);
// The slice hops to its place (height 1, one hop, 1 s) and the mask steps 0.2 to the left at once.
void takeSlice(nk::Object* slice, const nk::Object* place, nk::Object* mask);
// The finishing stroke's moves: the knife loses every handle and its collider, the mask goes along
// with the piece, the piece jumps off to the left and the knife, its wobble stopped, to the board.
void clearTheBoard(nk::Object* whole, nk::Object* mask, nk::Object* knife);

}  // namespace noodle::cutting
