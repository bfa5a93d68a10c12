/*
 * Builds small worlds without a window and checks the draw commands that come out of them, so
 * placement, order, clipping and texture coordinates are tested as plain numbers. A test sets up
 * components, calls build() or only() on the fixture, and compares quad corners in screen pixels,
 * where y grows downwards. Builds read the world as it stands, so a changed property shows at
 * once, while destroying objects and moving game time need a step in between. With the fixed
 * screen, a world point (x, y) lands at (620 + 100x, 350 - 100y).
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/ImageFill.h"
#include "platform/render/MaterialTable.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScrollMaterial.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "support/HeadlessWorld.h"

namespace {

using nk::DrawCommand;
using nk::Vec2;
using nk::Vec3;

// 1240 x 700 pixels show the design area at exactly 100 pixels a world unit, centre (620, 350).
constexpr Vec2 kScreen{1240, 700};

// The fixture takes the default; passing false gives a world without a camera, which must draw
// nothing.
testing_support::HeadlessOptions options(bool camera = true) {
    testing_support::HeadlessOptions o;
    o.screen = kScreen;
    o.camera = camera;
    return o;
}

// Every sprite picture is 2 x 1 world units.
Vec2 twoByOne(int) { return {2, 1}; }

class RenderDrawList : public ::testing::Test {
protected:
    testing_support::HeadlessWorld w{options()};
    // One list serves all the builds of a test, so a command left over from an earlier build would
    // show up as a wrong count or order in a later one.
    nk::DrawList list;

    // The object's name is built from the id, which lets a test look it up again: the default id 1
    // gives "sprite1". At the origin the picture covers x 520..720 and y 300..400 on screen.
    nk::SpriteRenderer* sprite(Vec3 at = {}, int id = 1, int order = 0) {
        auto* r = w->createObject("sprite" + std::to_string(id))->addComponent<nk::SpriteRenderer>();
        r->object().setPosition(at);
        r->sprite.id = id;
        r->sortingOrder = order;
        return r;
    }
    const std::vector<DrawCommand>& build() {
        list.build(w.world(), kScreen, twoByOne);
        return list.commands();
    }
    // The count check reports and carries on, and at(0) then throws on an empty list instead of
    // reading past its end. The reference points into the shared list, so take it anew after each
    // change to the world.
    const DrawCommand& only() {
        const auto& commands = build();
        EXPECT_EQ(commands.size(), 1u);
        return commands.at(0);
    }
};

// For corners that carry a position and no texture coordinates, such as those of particles. The
// tolerance is a thousandth of a pixel.
void expectAt(Vec2 corner, Vec2 position) {
    EXPECT_NEAR(corner.x, position.x, 1e-3);
    EXPECT_NEAR(corner.y, position.y, 1e-3);
}

void expectAt(nk::Vertex v, Vec2 position, Vec2 uv) {
    expectAt(v.position, position);
    EXPECT_NEAR(v.uv.x, uv.x, 1e-6);
    EXPECT_NEAR(v.uv.y, uv.y, 1e-6);
}

// Creation order decides among equals whatever the kind of renderer: label, sparks and sprite 12
// share order 1 and come out in the order they were made. The burst of two particles is one
// command with a count of 2, so particles of one system are not interleaved with other renderers.
TEST_F(RenderDrawList, SortsBySortingOrderThenCreationOrderAcrossSpritesTextAndParticles) {
    sprite({}, 10, 2);
    sprite({}, 11, 0);
    auto* label = w->createObject("label")->addComponent<nk::TextLabel>();
    label->text = "7";
    label->sortingOrder = 1;
    auto* sparks = w->createObject("sparks")->addComponent<nk::ParticleSystem>();
    sparks->sortingOrder = 1;
    sparks->burst = 2;
    sparks->Play();
    sprite({}, 12, 1);
    sprite({}, 13, 0);

    std::vector<std::string> order;
    for (const DrawCommand& c : build()) {
        if (c.kind == DrawCommand::Kind::text)
            order.push_back("text");
        else if (c.kind == DrawCommand::Kind::dot)
            order.push_back(std::to_string(c.particleCount) + " dots");
        else
            order.push_back(std::to_string(c.spriteId));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"11", "13", "text", "2 dots", "12", "10"}));
}

TEST_F(RenderDrawList, WhatComesOrGoesBetweenFramesShowsOrGoesInTheNextFrame) {
    sprite({}, 1);
    EXPECT_EQ(only().spriteId, 1);
    // Order -1 puts the newer sprite first, so the expected {2, 1} also shows that a late arrival
    // is sorted in and not just appended.
    nk::SpriteRenderer* later = sprite({}, 2, -1);  // a renderer added to a drawn object's world
    std::vector<int> ids;
    for (const DrawCommand& c : build()) ids.push_back(c.spriteId);
    EXPECT_EQ(ids, (std::vector<int>{2, 1}));
    w->destroy(&later->object());
    w.step();
    EXPECT_EQ(only().spriteId, 1);
}

// The reasons for not drawing are gathered in one world, so a single one that stops working makes
// the list non-empty. Sprite 4 is active itself and is hidden through its parent.
TEST_F(RenderDrawList, DrawsOnlyEnabledRenderersWithASpriteOnActiveObjects) {
    sprite({}, 1)->setEnabled(false);
    sprite({}, 2)->object().setActive(false);
    sprite({}, -1);  // no sprite
    sprite({}, 3)->color.a = 0;
    auto* parent = w->createObject("parent");
    sprite({}, 4)->object().setParent(parent);
    parent->setActive(false);
    w->createObject("silent")->addComponent<nk::TextLabel>();  // no text
    EXPECT_TRUE(build().empty());
    // The lambda gives the world without a camera its own list and ends both before the check
    // returns. Its sprite is otherwise drawable, so the missing camera is what empties the list.
    EXPECT_TRUE([&] {
        testing_support::HeadlessWorld noCamera(options(false));
        noCamera->createObject("s")->addComponent<nk::SpriteRenderer>()->sprite.id = 1;
        nk::DrawList l;
        l.build(noCamera.world(), kScreen, twoByOne);
        return l.commands().empty();
    }());
}

// Corner 0 is the picture's top left and corner 2 its bottom right. The texture coordinates stay
// with their corners, so turning or mirroring shows in the positions: mirrored, corner 0 moves
// from x 520 to x 720 and still has uv (0, 0).
TEST_F(RenderDrawList, PlacesTurnsScalesAndMirrorsTheSprite) {
    auto* r = sprite({1, 0.5f, 0});
    {
        const DrawCommand& c = only();
        ASSERT_EQ(c.quadCount, 1);
        expectAt(c.quads[0].corners[0], {620, 250}, {0, 0});
        expectAt(c.quads[0].corners[2], {820, 350}, {1, 1});
        EXPECT_EQ(c.rasterScale, 1);
    }
    // A quarter turn counter-clockwise: the picture's top-left corner goes to the bottom left.
    r->object().setPosition({});
    // The top-left corner (-1, 0.5) turns to (-0.5, -1) in world units, which is 620 - 50 = 570
    // across and 350 + 100 = 450 down.
    r->object().setEulerAngles({0, 0, 90});
    expectAt(only().quads[0].corners[0], {570, 450}, {0, 0});
    r->object().setEulerAngles({});

    // Mirrored by flipX or by a negative scale; both together cancel out.
    struct Case {
        bool flipX;
        float scaleX;
        float topLeftX;
    };
    for (Case k : {Case{true, 1, 720}, Case{false, -1, 720}, Case{true, -1, 520}, Case{false, 2, 420}}) {
        r->flipX = k.flipX;
        r->object().setLocalScale({k.scaleX, 1, 1});
        expectAt(only().quads[0].corners[0], {k.topLeftX, 300}, {0, 0});
    }
    // Twice as big: rasterised twice as sharp.
    EXPECT_EQ(only().rasterScale, 2);
    // A slight enlargement keeps the raster scale at 1, so the scale does not follow the object's
    // size exactly.
    r->object().setLocalScale({1.1f, 1, 1});
    EXPECT_EQ(only().rasterScale, 1);
    r->object().setLocalScale({4, 4, 1});
    EXPECT_EQ(only().rasterScale, 4);
}

// The turn is seen straight on, without perspective: an axis shrinks by the cosine of the angle.
// At 60 degrees about x the half height 0.5 becomes 0.25, so the top edge moves from 300 to 350 -
// 25 = 325. Past 90 degrees the cosine is negative, which swaps the sides.
TEST_F(RenderDrawList, ATurnAboutXOrYShowsAsACardFlipNarrowingThePicture) {
    // The 2 x 1 picture at the origin has its top-left corner at (520, 300) unturned.
    auto* r = sprite();
    struct Case {
        Vec3 turn;
        Vec2 topLeft;
    };
    for (Case k : {Case{{60, 0, 0}, {520, 325}},    // half as tall
                   Case{{0, 60, 0}, {570, 300}},    // half as wide
                   Case{{0, 90, 0}, {620, 300}},    // edge-on
                   Case{{0, 180, 0}, {720, 300}},   // its back: mirrored
                   Case{{180, 0, 0}, {520, 400}}}) {
        r->object().setEulerAngles(k.turn);
        expectAt(only().quads[0].corners[0], k.topLeft, {0, 0});
    }
}

TEST_F(RenderDrawList, TintAndOpacityTravelWithTheCommand) {
    sprite()->color = {1, 0.5f, 0.25f, 0.5f};
    // Alpha is not multiplied into the other channels: red stays 1 at opacity 0.5.
    EXPECT_EQ(only().color, (nk::Color{1, 0.5f, 0.25f, 0.5f}));
}

TEST_F(RenderDrawList, MaskClipsToItsScaledRectangleWhileActive) {
    auto* r = sprite();
    auto* maskObject = w->createObject("mask");
    maskObject->setPosition({0.5f, 0, 0});
    maskObject->setLocalScale({2, -1, 1});  // a mirrored mask is the same rectangle
    auto* mask = maskObject->addComponent<nk::SpriteMask>();
    mask->size = {1, 2};
    // The clip is position, then width and height: x -0.5 gives 620 - 50 = 570, y 1 gives 350 -
    // 100 = 250, and both sides are 2 units long. The negative y scale must not turn into a
    // negative height.
    r->mask = mask;
    // x -0.5..1.5, y -1..1.
    EXPECT_EQ(only().clip, (nk::ScreenRect{570, 250, 200, 200}));

    mask->setEnabled(false);
    EXPECT_FALSE(only().clip);
    mask->setEnabled(true);
    // A mask without area hides the sprite, while a disabled or destroyed one leaves it unclipped;
    // the two must not be confused.
    mask->size = {0, 2};  // shut: nothing shows
    EXPECT_TRUE(build().empty());
    w->destroy(maskObject);
    w.step();
    // The sprite's mask is never reset here, so the renderer has to cope with a mask that is gone.
    EXPECT_FALSE(only().clip);
}

// Position and texture coordinate are cut by the same share, so the picture is cropped and not
// squeezed: 0.6 of 200 pixels ends at 520 + 120 = 640 with u = 0.6. Amounts above 1 count as 1.
TEST_F(RenderDrawList, ImageFillCutsTheSpriteFromTheRight) {
    sprite();  // x 520..720 on screen
    auto* fill = w->find("sprite1")->addComponent<nk::ImageFill>();
    struct Case {
        float amount;
        float right, uvRight;
    };
    for (Case k : {Case{0.6f, 640, 0.6f}, Case{0.25f, 570, 0.25f}, Case{1, 720, 1}, Case{1.4f, 720, 1}}) {
        fill->fillAmount = k.amount;
        const DrawCommand& c = only();
        ASSERT_EQ(c.quadCount, 1);
        expectAt(c.quads[0].corners[0], {520, 300}, {0, 0});
        expectAt(c.quads[0].corners[1], {k.right, 300}, {k.uvRight, 0});
    }
    // Nothing left to show means no command, not a quad of zero width. Disabling the fill then
    // brings the whole sprite back although the amount is still 0.
    fill->fillAmount = 0;
    EXPECT_TRUE(build().empty());
    fill->setEnabled(false);
    expectAt(only().quads[0].corners[1], {720, 300}, {1, 0});
}

// An offset picture wraps round, which takes two quads: with 0.25 the first shows u 0.25..1 over
// 150 pixels and the second shows u 0..0.25 over the last 50. The third sprite's material has no
// offset and keeps a single quad.
TEST_F(RenderDrawList, MaterialOffsetIsSharedByEveryRendererOfTheMaterial) {
    auto* a = sprite({}, 1);
    auto* b = sprite({}, 2);
    auto* other = sprite({}, 3);
    a->material = b->material = "strip";
    other->material = "still";
    w->materials().setOffset("strip", {0.25f, 0});
    const auto& commands = build();
    ASSERT_EQ(commands.size(), 3u);
    for (int i : {0, 1}) {
        const DrawCommand& c = commands[size_t(i)];
        ASSERT_EQ(c.quadCount, 2);
        // The picture from a quarter in fills the first three quarters of the sprite (x 520..670).
        expectAt(c.quads[0].corners[0], {520, 300}, {0.25f, 0});
        expectAt(c.quads[0].corners[2], {670, 400}, {1, 1});
        expectAt(c.quads[1].corners[0], {670, 300}, {0, 0});
        expectAt(c.quads[1].corners[2], {720, 400}, {0.25f, 1});
    }
    EXPECT_EQ(commands[2].quadCount, 1);
}

// Offsets stay within 0 to 1 in both directions: after one second y is -0.25, kept as 0.75; after
// three, x is 1.5, kept as 0.5, and y is -0.75, kept as 0.25.
TEST_F(RenderDrawList, ScrollMaterialMovesTheOffsetWithGameTimeAndWraps) {
    auto* scroll = w->createObject("scroller")->addComponent<nk::ScrollMaterial>();
    scroll->material = "strip";
    scroll->speed = {0.5f, -0.25f};
    w.advanceSeconds(1);
    EXPECT_NEAR(w->materials().offset("strip").x, 0.5f, 1e-3);
    EXPECT_NEAR(w->materials().offset("strip").y, 0.75f, 1e-3);
    w.advanceSeconds(2);
    EXPECT_NEAR(w->materials().offset("strip").x, 0.5f, 1e-3);
    EXPECT_NEAR(w->materials().offset("strip").y, 0.25f, 1e-3);
    w->time().timeScale = 0;  // a paused game holds the strip still
    w.advanceSeconds(1);
    // Had the strip kept moving for that second, x would have reached 2 and wrapped to 0.
    EXPECT_NEAR(w->materials().offset("strip").x, 0.5f, 1e-3);
}

TEST_F(RenderDrawList, TextIsPlacedByItsAlignment) {
    auto* label = w->createObject("label")->addComponent<nk::TextLabel>();
    label->text = "Noodle";
    label->size = 0.5f;
    label->object().setPosition({0, 1, 0});
    struct Case {
        nk::TextAlign align;
        float left;
    };
    for (Case k : {Case{nk::TextAlign::left, 620}, Case{nk::TextAlign::center, 520}, Case{nk::TextAlign::right, 420}}) {
        label->alignment = k.align;
        const DrawCommand& c = only();
        EXPECT_FLOAT_EQ(c.fontPixels, 50);
        // The measured line size is handed in, in world units, so no font is needed: 2 x 0.6
        // becomes 200 x 60 pixels. The label's position is the line's left end, middle or right
        // end, and its vertical middle, here y = 350 - 100 = 250.
        const nk::Quad q = nk::textQuad(c, {2, 0.6f});
        expectAt(q.corners[0], {k.left, 220}, {0, 0});
        expectAt(q.corners[2], {k.left + 200, 280}, {1, 1});
    }
}

// A line 8 x 0.6 world units wide and high, drawn for a label at (0, 1) whose box may hold it.
TEST_F(RenderDrawList, TextShrinksToFitItsBoxAndNeverGrows) {
    auto* label = w->createObject("label")->addComponent<nk::TextLabel>();
    label->text = "Do you like Noodle Kitchen?";
    label->object().setPosition({0, 1, 0});
    struct Case {
        const char* name;
        Vec2 box;
        float scale;
        nk::TextAlign align;
        Vec2 drawn;  // pixels, 100 a world unit
        float left;
    };
    for (const Case k : {
             Case{"no box", {0, 0}, 1, nk::TextAlign::center, {800, 60}, 220},
             Case{"room to spare", {10, 1}, 1, nk::TextAlign::center, {800, 60}, 220},
             Case{"too wide", {5, 0}, 1, nk::TextAlign::center, {500, 37.5f}, 370},
             Case{"too wide and then too high", {5, 0.3f}, 1, nk::TextAlign::center, {400, 30}, 420},
             Case{"too high only", {0, 0.3f}, 1, nk::TextAlign::center, {400, 30}, 420},
             Case{"the box scales with the object", {5, 0}, 0.5f, nk::TextAlign::center, {250, 18.75f}, 495},
             Case{"left end stays at the object", {5, 0}, 1, nk::TextAlign::left, {500, 37.5f}, 620},
         }) {
        SCOPED_TRACE(k.name);
        label->box = k.box;
        label->alignment = k.align;
        label->object().setLocalScale({k.scale, k.scale, 1});
        const nk::Quad q = nk::textQuad(only(), {8, 0.6f});
        expectAt(q.corners[0], {k.left, 350 - 100 - k.drawn.y / 2}, {0, 0});
        expectAt(q.corners[2], {k.left + k.drawn.x, 350 - 100 + k.drawn.y / 2}, {1, 1});
    }
}

TEST_F(RenderDrawList, ParticlesAreDrawnAtTheirSizeTurnAndColour) {
    auto* sparks = w->createObject("sparks")->addComponent<nk::ParticleSystem>();
    sparks->object().setPosition({1, 0, 0});
    sparks->burst = 1;
    sparks->startSize = 0.5f;
    sparks->color = {1, 0, 0, 0.8f};
    // The burst is out as soon as Play() returns, since the build below finds the particle without
    // a step. Size, colour and position are therefore set before it.
    sparks->Play();
    {
        // No sprite: a dot as wide as the particle.
        const DrawCommand& c = only();
        EXPECT_EQ(c.kind, DrawCommand::Kind::dot);
        ASSERT_EQ(c.particleCount, 1);
        // A command holds a range, not the quads themselves: firstParticle indexes the list's
        // shared particle array and particleCount says how many follow.
        const nk::TintedQuad& p = list.particles().at(size_t(c.firstParticle));
        EXPECT_EQ(p.color, (nk::Color{1, 0, 0, 0.8f}));
        expectAt(p.corners[0], {695, 325});
        expectAt(p.corners[2], {745, 375});
    }
    // With a 2 x 1 picture, its longer side is the particle's size.
    sparks->sprite.id = 5;
    const DrawCommand& c = only();
    EXPECT_EQ(c.kind, DrawCommand::Kind::sprite);
    EXPECT_EQ(c.spriteId, 5);
    ASSERT_EQ(c.particleCount, 1);
    const nk::TintedQuad& p = list.particles().at(size_t(c.firstParticle));
    expectAt(p.corners[0], {695, 337.5f});
    expectAt(p.corners[2], {745, 362.5f});

    sparks->object().setActive(false);
    EXPECT_TRUE(build().empty());
}

}  // namespace
