// The check of words on screens built by hand: what it finds, and what it lets be.
#include "journeys/harness/Crowding.h"

#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "support/Folders.h"
#include "support/Stage.h"
#include "ui/Builders.h"
#include "ui/text/Font.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class Crowding : public Stage, public testing::Test {
protected:
    Crowding() {
        Files::setAssetRoot(assetsDir());
        GlobalFreeType::InitFreeTypeHelper();
    }

    /// A plain board with its bottom-left corner at the point.
    Node& board(Node& on, const Rect& where, std::string name) {
        SpriteFrame frame = SpriteFrame::of(
            plainTexture(static_cast<int>(where.width), static_cast<int>(where.height), {90, 60, 30, 255}));
        frame.name = std::move(name);
        return *on.place(ui::anchored(make<Sprite>(std::move(frame)), anchor::kBottomLeft), where.origin());
    }
    static TextViewFT& words(Node& on, std::string_view text, Vec2 middle) {
        return *on.place(ui::label(text, 20), middle);
    }
    static Rect boxOf(const TextViewFT& label) { return label.GetRenderSprite()->worldBox(); }
};

TEST_F(Crowding, WordsThatOverlapRunIntoEachOtherUnlessAPictureBetweenCoversTheOverlap) {
    Node& screen = scene();
    board(screen, {0, 0, 800, 480}, "ground.png");
    const TextViewFT& left = words(screen, "Northern gate", {300, 240});
    words(screen, "Southern gate", {boxOf(left).right() + 40, 240});
    EXPECT_THAT(crowdedWords(), ElementsAre("\"Northern gate\" runs into \"Southern gate\""));

    screen.removeAllChildren();
    board(screen, {0, 0, 800, 480}, "ground.png");
    const float right = boxOf(words(screen, "Northern gate", {300, 240})).right();
    // A window over the end of the first words, with words of its own where the others lay.
    Node& window = board(screen, {right - 40, 200, 300, 80}, "window.png");
    words(window, "Southern gate", {80, 40});
    EXPECT_THAT(crowdedWords(), IsEmpty());
}

TEST_F(Crowding, WordsCrossTheEdgeOfTheBoardTheyStandOnButNotOfAnIconBesideThem) {
    Node& screen = scene();
    board(screen, {0, 0, 800, 480}, "ground.png");
    Node& plate = board(screen, {300, 220, 100, 40}, "plate.png");
    words(plate, "Far too long for its plate", {50, 20});
    EXPECT_THAT(crowdedWords(), ElementsAre(testing::StartsWith("\"Far too long for its plate\" crosses the left edge "
                                                                "of plate.png by"),
                                            testing::StartsWith("\"Far too long for its plate\" crosses the right "
                                                                "edge of plate.png by")));

    screen.removeAllChildren();
    board(screen, {0, 0, 800, 480}, "ground.png");
    board(screen, {390, 235, 10, 10}, "icon.png");
    words(screen, "Words over an icon", {400, 240});
    EXPECT_THAT(crowdedWords(), IsEmpty());
}

TEST_F(Crowding, ABoardOfTwoHalvesIsOneAndWordsOnNothingStandOnTheScreen) {
    Node& screen = scene();
    board(screen, {300, 220, 60, 40}, "half.png");
    board(screen, {360, 220, 60, 40}, "half.png");
    words(screen, "Across", {355, 240});
    words(screen, "Off the edge", {800, 100});
    EXPECT_THAT(crowdedWords(),
                ElementsAre(testing::StartsWith("\"Off the edge\" crosses the right edge of the screen by")));
}

} // namespace
} // namespace support
