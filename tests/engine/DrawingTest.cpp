/*
 * Draws small pictures made of coloured blocks and reads the screen back as text, so that an
 * expectation looks like the picture it describes. Textures are built from rows of letters, placed
 * as sprites or panels, rendered by a capture, and sampled once per block to find the letters
 * again. The whole suite runs at two window sizes with the same coordinates and the same expected
 * text, so a result may not depend on the window.
 */
#include "engine/io/SheetFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// The dot is opaque black, which is also how an empty part of the screen reads. In a texture it
// therefore covers what lies beneath it.
const std::map<char, Rgba> kInks = {{'r', {255, 0, 0, 255}},
                                    {'g', {0, 255, 0, 255}},
                                    {'b', {0, 0, 255, 255}},
                                    {'w', {255, 255, 255, 255}},
                                    {'.', {0, 0, 0, 255}}};

/// Each letter is a block of 10 x 10 pixels; the first row is the top one.
Ptr<Texture> blocks(const std::vector<std::string>& rows) {
    // The width comes from the first row, so the other rows need to be as long.
    Image image{static_cast<int>(rows[0].size()) * 10, static_cast<int>(rows.size()) * 10, {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Integer division maps pixels 0 to 9 to the first letter, 10 to 19 to the second. A
            // letter without an ink makes at() throw.
            const Rgba ink = kInks.at(rows[y / 10][x / 10]);
            image.pixels.insert(image.pixels.end(), {ink.r, ink.g, ink.b, ink.a});
        }
    }
    return Texture::create(image);
}

Ptr<Sprite> spriteOf(const std::vector<std::string>& rows) {
    return Sprite::create(SpriteFrame::of(blocks(rows)));
}

struct Clipper : Node {
    explicit Clipper(Rect area_) : area(area_) {}
    void visit(Renderer& renderer, const Transform& parentWorld) override {
        // A named local, so that the clip lasts until visit returns: it covers the node's children
        // and is gone before its next sibling is drawn.
        const Renderer::Scissor scissor(renderer, area);
        Node::visit(renderer, parentWorld);
    }
    Rect area;
};

struct Drawing : testing::TestWithParam<Size>, support::Stage {
    Drawing() : Stage(GetParam()) {}

    /// The screen from (100, 100) up and to the right, in the notation of blocks(), rows joined by '/'.
    std::string seen(int columns, int rows) { return seen(capture(), columns, rows); }
    static std::string seen(const Image& image, int columns, int rows) {
        std::string text;
        // The y axis points up, so the highest row is read first to give the text from top to
        // bottom.
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                // The extra 5 lands in the middle of a block, away from edges that scaling may
                // blend. A colour that is not exactly an ink reads as a question mark.
                const Rgba pixel = pixelAt(image, {105 + column * 10, 105 + row * 10});
                const auto ink = std::ranges::find(kInks, pixel, [](const auto& entry) { return entry.second; });
                text += ink != kInks.end() ? ink->first : '?';
            }
            text += row > 0 ? "/" : "";
        }
        return text;
    }
};

INSTANTIATE_TEST_SUITE_P(Windows, Drawing, testing::Values(Size(800, 480), Size(1100, 530)));

TEST_P(Drawing, ASpriteTurnsScalesAndFlipsAboutItsAnchor) {
    const auto sprite = scene().place(spriteOf({"rg", "bw"}), {120, 120});
    // The picture is 20 x 20 about its centre at (120, 120), so it covers 110 to 130 both ways:
    // the second and third columns and rows.
    EXPECT_EQ(seen(4, 4), "..../.rg./.bw./....");
    sprite->setAnchorPoint(anchor::kBottomLeft);
    EXPECT_EQ(seen(4, 4), "..rg/..bw/..../....");
    sprite->setFlippedX(true);
    // A flip mirrors the picture inside its box, while the negative scale further down mirrors it
    // about the anchor and so moves it to the left of x = 120.
    EXPECT_EQ(seen(4, 4), "..gr/..wb/..../....");
    sprite->setFlippedX(false);
    sprite->setScaleX(-1);
    EXPECT_EQ(seen(4, 4), "gr../wb../..../....");
    sprite->setScale(1);
    sprite->setRotation(90);
    // A quarter turn clockwise about the bottom-left corner at (120, 120) swings the picture below
    // that point, with its red corner now at the top right.
    EXPECT_EQ(seen(4, 4), "..../..../..br/..wg");
}

TEST_P(Drawing, ChildrenStartAtTheirParentsCornerAndALayersSizeMovesNothing) {
    const auto layer = scene().place(make<Layer>(), {100, 100});
    layer->setContentSize({300, 50});
    const auto parent = layer->place(spriteOf({"rr", "rr"}), {20, 10});
    parent->place(spriteOf({"g"}), {5, 15});
    // The parent's corner is at (120 - 10, 110 - 10) = (110, 100), so the child's centre is at
    // (115, 115). Had the layer's size counted for its anchor, everything would be shifted.
    EXPECT_EQ(seen(3, 2), ".gr/.rr");
}

TEST_P(Drawing, NegativeZIsBehindTheParentAndEqualZKeepsTheOrderAdded) {
    const auto parent = scene().place(spriteOf({"r"}), {105, 105});
    const auto first = parent->place(spriteOf({"gg"}), {20, 5});
    parent->place(spriteOf({"b"}), {25, 5});
    parent->place(spriteOf({"wwww"}), {20, 5}, -1);
    // The white strip lies under all four columns and shows in the last one alone. Blue was added
    // after green, so it wins the third column until green gets the higher z.
    EXPECT_EQ(seen(4, 1), "rgbw");
    first->setZOrder(1);
    EXPECT_EQ(seen(4, 1), "rggw");
}

TEST_P(Drawing, TintAndOpacityStayWithTheirNode) {
    const auto parent = scene().place(spriteOf({"ww"}), {110, 105});
    parent->place(spriteOf({"w"}), {15, 5});
    parent->setColor({255, 0, 100});
    parent->setOpacity(51);
    // An opacity of 51 is a fifth of 255: white tinted to (255, 0, 100) leaves (51, 0, 20) over
    // black. The child, drawn on top, stays pure white.
    EXPECT_EQ(pixelAt({105, 105}), (Rgba{51, 0, 20, 255}));
    EXPECT_EQ(pixelAt({115, 105}), kInks.at('w'));
}

TEST_P(Drawing, RotatedAndTrimmedFramesStandUprightInPlaceAndOutliveTheirSheet) {
    // The frame is 30 x 20 when upright but lies turned in the texture, where it takes 20 x 30
    // pixels from x = 10. Its centre is (5, 5) off that of the untrimmed 40 x 30 picture.
    const SheetFile sheet{"", {{"turned", {10, 0, 30, 20}, true, {5, 5}, {40, 30}}}};
    ASSERT_TRUE(SpriteFrameCache::addSheet("sheet", sheet, blocks({".wr", ".wg", ".wb"})));
    const auto sprite = scene().place(Sprite::create(SpriteFrameCache::get("turned")), {120, 115});
    SpriteFrameCache::removeSheet("sheet");

    EXPECT_FALSE(SpriteFrameCache::find("turned"));
    EXPECT_EQ(seen(4, 3), ".rgb/.www/....");
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    // The flips mirror the trim offset as well as the pixels: the centre goes from (125, 120) to
    // (115, 110), one block left and one down.
    EXPECT_EQ(seen(4, 3), "..../www./bgr.");
}

TEST_P(Drawing, ANineSliceKeepsItsCornersAlsoFromARotatedTrimmedFrame) {
    const auto upright = SpriteFrame::of(blocks({"rgb", "gwg", "bgr"}));
    auto panel = scene().place(NineSlice::create(upright, {10, 10}), {125, 120});
    panel->setContentSize({50, 40});
    // The panel covers 100 to 150 by 100 to 140. The four corners stay one block in size and the
    // edges and the middle stretch.
    EXPECT_EQ(seen(5, 4), "rgggb/gwwwg/gwwwg/bgggr");

    panel->removeFromParent();
    // The same picture, stored turned and without its lowest row. The offset of 5 lifts the
    // remaining 20 rows within the 30, and the missing row must stay empty at its own height
    // instead of being filled by the stretch.
    const SpriteFrame withoutBottomRow{blocks({"gr", "wg", "gb"}), {0, 0, 30, 20}, true, {0, 5}, {30, 30}};
    scene().place(NineSlice::create(withoutBottomRow), {125, 120})->setContentSize({50, 40});
    EXPECT_EQ(seen(5, 4), "rgggb/gwwwg/gwwwg/.....");
}

TEST_P(Drawing, ScissorsNestOnScreenAndInACapture) {
    const auto outer = scene().addChild(make<Clipper>(Rect(110, 100, 30, 20)));
    outer->addChild(make<Clipper>(Rect(130, 100, 50, 50)))->addChild(make<ColorLayer>(kInks.at('r')));
    outer->place(spriteOf({"ggggg"}), {125, 105});
    scene().place(spriteOf({"b"}), {105, 125});
    // The two clips share 130 to 140 by 100 to 120, where red shows. The green strip is cut by the
    // outer clip alone, and blue, added to the scene after it, is not cut.
    EXPECT_EQ(seen(5, 3), "b..../...r./.ggg.");
    EXPECT_EQ(seen(director.captureScene(), 5, 3), "b..../...r./.ggg.");
}

TEST_P(Drawing, RawPixelsMayBeRgbWithContentSmallerThanTheTexture) {
    std::vector<uint8_t> pixels(32 * 32 * 3);
    // Green in the first ten rows of the texture; the rest stays black. The content of 20 x 10 has
    // to set the sprite's size, not the 32 x 32 of the texture.
    for (size_t i = 0; i < 32 * 10; ++i)
        pixels[i * 3 + 1] = 255;
    const auto texture = Texture::create(pixels, PixelFormat::Rgb888, 32, 32, {20, 10});
    scene().place(make<Sprite>(), {110, 105})->setTexture(texture);
    EXPECT_EQ(seen(3, 2), ".../gg.");
}

TEST_P(Drawing, NeighboursOfOneTextureTakeOneCallAndWhatIsOffScreenNone) {
    const auto red = SpriteFrame::of(blocks({"r"})), blue = SpriteFrame::of(blocks({"b"}));
    for (int i = 0; i < 20000; ++i)
        scene().place(Sprite::create(i == 5 ? blue : red), {i == 5 ? -50 : 105, 105});
    scene().place(Sprite::create(blue), {115, 105});
    std::vector<size_t> calls;
    director.renderer().setInspector([&](auto, std::span<const Renderer::Batch> batches) {
        for (const auto& batch : batches)
            calls.push_back(batch.quadCount);
    });
    EXPECT_EQ(seen(2, 1), "rb");
    // The sixth sprite is off screen and has the other texture, yet it does not split the red
    // ones. Those 19999 fill a batch of 16384 and leave 3615 for the next, and the visible blue
    // one needs its own.
    EXPECT_THAT(calls, testing::ElementsAre(16384, 19999 - 16384, 1));
}

TEST_P(Drawing, ASheetWithAFrameOutsideItsTextureIsRefused) {
    const support::LogCapture log;
    // The texture is 20 x 10. The second frame, being turned, would need 10 x 20, and that one
    // misfit refuses the first frame too.
    const SheetFile sheet{"", {{"fits", {0, 0, 20, 10}}, {"turned", {0, 0, 20, 10}, true}}};
    EXPECT_FALSE(SpriteFrameCache::addSheet("bad.plist", sheet, blocks({"rr"})));
    EXPECT_FALSE(SpriteFrameCache::find("fits"));
    EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("bad.plist: the frame \"turned\"")));
}

TEST_P(Drawing, EachTransitionUncoversTheNewSceneFromItsOwnSide) {
    struct Case {
        Transition transition;
        // Points that are already uncovered, and not yet uncovered, halfway through.
        Vec2 early, late;
    };
    for (const auto& [transition, early, late] :
         {Case{Transition::fadeDown(1), {400, 460}, {400, 20}}, Case{Transition::tileFade(1), {20, 20}, {780, 460}},
          Case{Transition::progressInOut(1), {400, 240}, {20, 20}}}) {
        // From the second round on, scene() is the green scene brought in before, so red has to
        // cover it again.
        scene().addChild(make<ColorLayer>(kInks.at('r')));
        const auto next = make<Scene>();
        next->addChild(make<ColorLayer>(kInks.at('g')));
        director.replaceScene(next, transition);
        run(0.5f);
        EXPECT_EQ(pixelAt(early), kInks.at('g'));
        EXPECT_EQ(pixelAt(late), kInks.at('r'));
        // Together with the first half this makes 1.1 s, past the end of the transition.
        run(0.6f);
        EXPECT_EQ(pixelAt(late), kInks.at('g'));
    }
}

} // namespace
