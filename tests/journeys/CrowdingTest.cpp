// The check of words on screens built by hand: what it finds, and what it lets be.
#include "journeys/harness/Crowding.h"

#include "app/text/TextResource.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "journeys/harness/Finder.h"
#include "support/Folders.h"
#include "support/Stage.h"
#include "ui/Builders.h"
#include "ui/text/Font.h"
#include "ui/widgets/ClipNode.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Rgba kBrown{90, 60, 30, 255};

// Gives each test an empty scene to build a small screen on. Places are in points on a screen of
// 800 by 480, counted from the bottom left, so a finding can be worked out from the figures in the
// test.
class Crowding : public Stage, public testing::Test {
protected:
    // The asset root is set first, so that files loaded after it are looked for there.
    Crowding() {
        Files::setAssetRoot(assetsDir());
        GlobalFreeType::InitFreeTypeHelper();
        TextResource::getInstance().loadCommonText();
    }

    /// A screen of its own on a plain ground, as a scene holds one.
    Node& screen() {
        // Clears what an earlier call built, so references to the old screen, its words or its
        // pictures must not be used after this.
        scene().removeAllChildren();
        Node& screen = *scene().addChild(make<Layer>());
        board(screen, {0, 0, 800, 480}, "ground.png");
        return screen;
    }

    /// A picture with its bottom-left corner at the point.
    static Sprite& picture(Node& on, Vec2 corner, std::string name, Ptr<Texture> texture) {
        // The frame's name is what a finding calls the picture by, as in "lies under reset.png".
        SpriteFrame frame = SpriteFrame::of(std::move(texture));
        frame.name = std::move(name);
        return *on.place(ui::anchored(make<Sprite>(std::move(frame)), anchor::kBottomLeft), corner);
    }
    // A picture solid all over, so its ink reaches exactly to its edges: {300, 220, 100, 40} spans
    // 300 to 400 across and 220 to 260 up.
    static Sprite& board(Node& on, const Rect& where, std::string name) {
        return picture(on, where.origin(), std::move(name),
                       plainTexture(static_cast<int>(where.width), static_cast<int>(where.height), kBrown));
    }
    /// A picture of `size` that is solid within `solid`, counted from its bottom-left, and of `alpha` elsewhere.
    static Ptr<Texture> framed(Size size, const Rect& solid, uint8_t alpha) {
        Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
        // Runs from the top row down because the image stores its top row first, while `solid`
        // counts from the bottom.
        for (int row = image.height - 1; row >= 0; --row)
            for (int column = 0; column < image.width; ++column) {
                // Tests the pixel's middle, so whole figures part the pixels cleanly: with a solid
                // part from 100 to 200, column 99 (99.5) is out, 100 (100.5) and 199 (199.5) are
                // in. An empty rectangle makes no pixel solid.
                const Vec2 pixel(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
                image.pixels.insert(image.pixels.end(),
                                    {kBrown.r, kBrown.g, kBrown.b, solid.contains(pixel) ? uint8_t{255} : alpha});
            }
        return Texture::create(image);
    }

    static TextViewFT& words(Node& on, std::string_view text, Vec2 middle) {
        return *on.place(ui::label(text, 20), middle);
    }
    static TextViewFT& wordsFrom(Node& on, std::string_view text, Vec2 left) {
        return *on.place(ui::anchored(ui::label(text, 20), anchor::kLeft), left);
    }
    // The box of the words as drawn, in world coordinates. It fits as a place on a screen from
    // screen(), which is neither moved nor scaled.
    static Rect boxOf(const TextViewFT& label) { return label.GetRenderSprite()->worldBox(); }
    /// What the check finds, each line without its figures.
    static std::vector<std::string> findings() {
        std::vector<std::string> found = crowdedWords();
        // Cuts at the earlier of the two marks. A mark that is missing gives npos, the largest
        // value, so the other wins, and a line with neither, such as "lies under reset.png", stays
        // whole. Words tested through this must not hold " over " or " by " themselves, or they
        // would be cut there.
        for (std::string& line : found)
            line = line.substr(0, std::min(line.rfind(" over "), line.rfind(" by ")));
        return found;
    }
};

// Builds the same meeting of words twice. The first time both lie on one screen and are reported;
// the second time a window's board comes between them and hides the end of the first words.
TEST_F(Crowding, WordsThatOverlapRunIntoEachOtherUnlessAWindowBetweenCoversTheOverlap) {
    Node& first = screen();
    const TextViewFT& left = words(first, "Northern gate", {300, 240});
    // The middle is only 40 points past the end of the first words, less than half the width of
    // these, so they reach back over them.
    words(first, "Southern gate", {boxOf(left).right() + 40, 240});
    EXPECT_THAT(crowdedWords(), ElementsAre(StartsWith("\"Northern gate\" runs into \"Southern gate\" over ")));

    Node& second = screen();
    const float right = boxOf(words(second, "Northern gate", {300, 240})).right();
    // A window over the end of the first words, with words of its own where the others lay.
    Node& window = *second.place(make<Layer>(), {right - 40, 200});
    board(window, {0, 0, 300, 80}, "window.png");
    words(window, "Southern gate", {80, 40});
    EXPECT_THAT(crowdedWords(), IsEmpty());
}

// One and the same button covers the words in each case; only what it hangs on differs. On the
// words' own screen that is a mistake of layout, while a dialog or popup is meant to cover what
// lies beneath.
TEST_F(Crowding, WordsUnderALaterPictureOfTheirOwnWindowAreFoundButNotUnderAWindowOverThem) {
    enum class Over { Screen, Dialog, Popup };
    struct Case {
        const char* what;
        Over over;
        std::vector<std::string> found;
    };
    for (const Case& each :
         {Case{"under a button of the same screen", Over::Screen, {"\"20 gold\" lies under reset.png"}},
          Case{"under a dialog over the screen", Over::Dialog, {}},
          Case{"under a popup drawn on a window's board", Over::Popup, {}}}) {
        SCOPED_TRACE(each.what);
        Node& at = screen();
        words(at, "20 gold", {400, 240});
        // Starts as the screen itself, which is the first case; the other two put a node of their
        // own in its place.
        Node* over = &at;
        if (each.over == Over::Dialog)
            over = at.addChild(make<Layer>()).get();
        // A plain node this time, not a layer, so only the board drawn beneath the button marks it
        // as a window.
        if (each.over == Over::Popup) {
            over = at.addChild(make<Node>()).get();
            board(*over, {300, 200, 200, 80}, "base_splice_bg_0_corner.png");
        }
        // The button spans 340 to 460 and 220 to 260, with the price in its middle at (400, 240).
        // "Reset" lies at that same point, yet the only finding is the covered price, not two
        // words running into each other.
        words(board(*over, {340, 220, 120, 40}, "reset.png"), "Reset", {60, 20});
        EXPECT_EQ(findings(), each.found);
    }
}

TEST_F(Crowding, WordsCrossTheEdgeOfTheBoardTheyStandOnButNotOfAnIconBesideThem) {
    Node& plated = screen();
    // The plate runs from 300 to 400 and the words are centred at 350, so they stick out on both
    // sides and each edge gets a line of its own.
    words(board(plated, {300, 220, 100, 40}, "plate.png"), "Far too long for its plate", {50, 20});
    EXPECT_THAT(crowdedWords(),
                ElementsAre(StartsWith("\"Far too long for its plate\" crosses the left edge of plate.png by"),
                            StartsWith("\"Far too long for its plate\" crosses the right edge of plate.png by")));

    Node& iconed = screen();
    // Ten points square beneath type of size 20: the words run well past it on each side, yet it
    // does not count as their board.
    board(iconed, {390, 235, 10, 10}, "icon.png");
    words(iconed, "Words over an icon", {400, 240});
    // Set by their left end on the edge of a coin as tall as they are.
    board(iconed, {370, 135, 30, 30}, "coin.png");
    // The words begin at 400, just where the coin ends (370 + 30), so they stand beside it and not
    // on it.
    wordsFrom(iconed, "5000K", {400, 150});
    EXPECT_THAT(crowdedWords(), IsEmpty());
}

TEST_F(Crowding, ThePlateIsTheOneUnderTheWordsAnchorHoweverFarTheyRunPastIt) {
    Node& at = screen();
    board(at, {300, 220, 100, 40}, "plate.png");
    // The left end is at 310, ten points inside the plate, which ends at 400.
    const TextViewFT& long_ = wordsFrom(at, "Set on the plate and run far past it", {310, 240});
    // Guards the set-up: only if the middle of the words lies past the plate does the test tell
    // the anchor's point from the middle.
    ASSERT_GT(boxOf(long_).centre().x, 400);
    EXPECT_THAT(crowdedWords(), ElementsAre(StartsWith("\"Set on the plate and run far past it\" crosses the right "
                                                       "edge of plate.png by")));
}

// Built without screen(), whose ground would lie beneath all the words and leave none standing on
// nothing.
TEST_F(Crowding, ABoardOfTwoHalvesIsOneAndWordsOnNothingStandOnTheScreen) {
    scene().removeAllChildren();
    Node& bare = *scene().addChild(make<Layer>());
    board(bare, {300, 220, 60, 40}, "half.png");
    board(bare, {360, 220, 60, 40}, "half.png");
    // Centred at 355, the words cross the seam at 360 but stay within the joined board of 300 to
    // 420. Measured against the first half alone, they would stick out.
    words(bare, "Across", {355, 240});
    // Centred on the screen's right edge at 800, so half of them is off it.
    words(bare, "Off the edge", {800, 100});
    EXPECT_THAT(crowdedWords(), ElementsAre(StartsWith("\"Off the edge\" crosses the right edge of the screen by")));
}

TEST_F(Crowding, TheScreensEdgeIsCrossedAlsoOnAPictureThatRunsPastIt) {
    Node& at = screen();
    // The board reaches from 600 to 1000, and the words' middle is at 600 + 200 = 800. They fit on
    // the board with room to spare, yet half of them is off the screen.
    words(board(at, {600, 200, 400, 80}, "wide.png"), "Past the screen", {200, 40});
    EXPECT_THAT(crowdedWords(), ElementsAre(StartsWith("\"Past the screen\" crosses the right edge of the screen by")));
}

TEST_F(Crowding, WordsWhollyOffTheScreenAreNotRead) {
    Node& at = screen();
    // Far enough to the left that no part shows. Words cut by the edge are reported, but these are
    // out of sight altogether.
    words(at, "Scrolled away", {-300, 240});
    EXPECT_THAT(crowdedWords(), IsEmpty());
}

TEST_F(Crowding, WordsAndPicturesThatAreNotSeenAreNotRead) {
    Node& at = screen();
    words(at, "Shown", {400, 240});
    // Only 20 points from the middle of "Shown", so the two would run into each other if opacity
    // were not heeded.
    words(at, "Faded out", {420, 240}).setOpacity(0);
    // Comes later than "Shown" and lies over it, so it too would give a finding if it were
    // counted.
    board(at, {380, 230, 60, 20}, "faded.png").setOpacity(0);
    EXPECT_THAT(crowdedWords(), IsEmpty());
}

TEST_F(Crowding, OnlyInkAtLeastHalfOpaqueIsAPlate) {
    struct Case {
        const char* what;
        Size size;
        Rect solid;
        std::vector<std::string> found;
    };
    const std::string kWords = "Wider than the plate";
    for (const Case& each :
         {Case{"a plate with a wide faint margin",
               {300, 80},
               {100, 20, 100, 40},
               {'"' + kWords + "\" crosses the left edge of margin.png",
                '"' + kWords + "\" crosses the right edge of margin.png"}},
          Case{"a faint seal, narrower than the words and nowhere half opaque", {120, 80}, {}, {}}}) {
        SCOPED_TRACE(each.what);
        Node& at = screen();
        // The alpha of 100 is under half of 255. In the first case the solid part lies at 350 to
        // 450 around the words' middle at 400, and its edges are crossed although the whole
        // picture, 250 to 550, has room. In the second nothing is solid, so the words stand on the
        // ground behind.
        words(picture(at, {250, 200}, "margin.png", framed(each.size, each.solid, 100)), kWords, each.size.centre());
        EXPECT_EQ(findings(), each.found);
    }
}

TEST_F(Crowding, AFlippedPictureIsMeasuredAsItIsDrawn) {
    Node& at = screen();
    // Solid on its left half only, and drawn mirrored: the words lie on its ink, which is narrower than they are.
    Sprite& flipped = picture(at, {300, 220}, "flipped.png", framed({200, 40}, {0, 0, 100, 40}, 0));
    flipped.setFlippedX(true);
    words(at, "On the mirrored half", {450, 240});
    EXPECT_THAT(crowdedWords(),
                ElementsAre(StartsWith("\"On the mirrored half\" crosses the left edge of flipped.png"),
                            StartsWith("\"On the mirrored half\" crosses the right edge of flipped.png")));
}

TEST_F(Crowding, AClipUnderAScaledParentFollowsOnlyItsOwnScaleAsTheRendererDoes) {
    Node& at = screen();
    board(at, {350, 200, 100, 80}, "plate.png");
    Node& scaled = *at.addChild(make<Node>());
    scaled.setScale(2);
    // The parent's scale of 2 takes the place (200, 120) to (400, 240) in the world.
    Node& clip = *scaled.place(make<ClipNode>(Size(100, 40)), {200, 120});
    words(clip, "Clipped on both sides", {});
    // The place is doubled but the size is not: 100 by 40 around (400, 240) gives a corner of
    // (350, 220). The plate is just as wide, 350 to 450, so what is left of the words fits it.
    EXPECT_EQ(clipOf(clip), Rect(350, 220, 100, 40));
    EXPECT_THAT(crowdedWords(), IsEmpty());
}

TEST_F(Crowding, AnAllowedMeetingGoesNoFurtherThanItsFigure) {
    struct Case {
        const char* what;
        float noteShift;
        size_t found;
    };
    // The hunt's gold tip and VIP note, at size 19 and set as the hunt sets them.
    for (const Case& each : {Case{"where the hunt sets them", 0, 0}, Case{"the note moved 60 points left", -60, 1}}) {
        SCOPED_TRACE(each.what);
        Node& at = screen();
        const TextStyle style{.fontSize = 19, .stroke = {1, kBlack}};
        at.place(TextViewFT::create("2 gold, 10 left", style), {300, 200});
        // The second case puts the note at 435 - 60 = 375, deeper into the tip. The meeting that
        // is let pass at 435 must then be reported.
        at.place(TextViewFT::create("VIP 2+: 10 a day", style), {435 + each.noteShift, 220});
        EXPECT_EQ(crowdedWords().size(), each.found);
    }
}

TEST_F(Crowding, AnAllowedCrossingGoesNoFurtherThanItsFigureNorPastTheScreen) {
    struct Case {
        const char* what;
        std::string count;
        float basketLeft;
        bool found;
    };
    // The garden's count across its basket, once as the garden words it and once longer than any count.
    for (const Case& each : {Case{"a count across its basket", "1990/20000", 500, false},
                             Case{"words that run off the screen", "1990/20000 peaches in all", 680, true}}) {
        SCOPED_TRACE(each.what);
        Node& at = screen();
        board(at, {each.basketLeft, 92, 100, 112}, "ui_xiantao_lanzikong.png");
        // Centred on the basket, which is 100 wide. In the second case the middle is at 730, so
        // the longer words run past the screen's edge at 800 as well as past the basket's left
        // edge at 680.
        at.place(TextViewFT::create(each.count, {.fontSize = 22}), {each.basketLeft + 50, 172});
        const auto found = crowdedWords();
        if (!each.found) {
            EXPECT_THAT(found, IsEmpty());
            continue;
        }
        const std::string words = '"' + each.count + '"';
        // Looks for these two lines among whatever else is found, since words this long may cross
        // other edges too.
        EXPECT_THAT(found, Contains(StartsWith(words + " crosses the right edge of the screen by")));
        EXPECT_THAT(found, Contains(StartsWith(words + " crosses the left edge of ui_xiantao_lanzikong.png by")));
    }
}

} // namespace
} // namespace support
