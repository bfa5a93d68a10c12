// ScrollList: a list of cards a child can flick through and tap. The list's object is the viewport:
// its SpriteMask is the window the cards are seen through (the cards' renderers name it) and its
// BoxCollider takes the finger. `content` holds the cards, each a ListCard, and slides up and down:
// a drag moves it with the finger, a flick carries on, slows down and settles inside the ends, and a
// tap (down and up without moving more than a little) on a card calls `method` on `targetObject` with
// the card's number. The list plays nothing itself, and a drag that scrolls never chooses.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace nk {
class SpriteMask;
}

namespace noodle {

class ListCard : public nk::Component {
public:
    int ObjectNumber = 0;  // what a tap on the card passes
    nk::Vec2 size{1, 1};   // the card's tap area, in its own units

    // Whether a world point lies on the card.
    bool covers(nk::Vec3 worldPoint) const;

    static void describe(nk::Describe<ListCard>& d) {
        d.field("ObjectNumber", &ListCard::ObjectNumber);
        d.field("size", &ListCard::size);
    }
};

class ScrollList : public nk::Component {
public:
    nk::Ref<nk::Object> content;
    nk::Ref<nk::Object> targetObject;
    std::string method;

    void Start() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // The card under a world point that the viewport shows (null for none).
    ListCard* cardAt(nk::Vec3 worldPoint) const;
    // The card with this number whose middle the viewport shows (null for none).
    ListCard* shownCard(int number) const;
    // The ends of the content's travel, in the list's own units: first card at the top, last at the bottom.
    float topEnd() const { return top_; }
    float bottomEnd() const { return bottom_; }
    bool settled() const { return !held_ && velocity_ == 0 && contentY() >= top_ && contentY() <= bottom_; }

    static void describe(nk::Describe<ScrollList>& d);

private:
    nk::Vec3 pointerInList() const;  // the pointer, in the list's own units
    bool viewportShows(nk::Vec3 worldPoint) const;
    float contentY() const;
    void setContentY(float y);

    bool held_ = false;
    bool scrolling_ = false;  // the finger has moved further than a tap would
    nk::Vec3 grabAt_{};       // where the finger went down, in the list's units
    nk::Vec3 grabWorld_{};
    float grabContentY_ = 0;
    float velocity_ = 0;  // list units per second
    float top_ = 0, bottom_ = 0;
};

}  // namespace noodle
