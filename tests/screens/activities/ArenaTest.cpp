/*
 * Opens the arena screen on prepared battle state and checks the outline of its captions and the
 * places of its pictures and figures. The fixture fills in opponents and one ranking row before it
 * pushes the scene; the tests then call initRank or showResult to bring up the board or the
 * result, and search the node tree by text or by frame name.
 */
#include "screens/activities/arena/Arena.h"

#include "app/files/SheetHandle.h"
#include "engine/scene/Sprite.h"
#include "features/battle/BattleController.h"
#include "screens/ScreenFixture.h"
#include "ui/Panel.h"

namespace game {
namespace {

// Searches depth first and gives the first match, or null. The root itself is not tested, and T
// has to be named in the call because a lambda does not let it be deduced.
template <class T>
const T* find(const Node& root, const std::function<bool(const T&)>& matches) {
    for (const Ptr<Node>& child : root.children()) {
        if (const auto* found = dynamic_cast<const T*>(child.get()); found && matches(*found))
            return found;
        if (const T* deeper = find<T>(*child, matches))
            return deeper;
    }
    return nullptr;
}

void forEachLabel(const Node& root, const std::function<void(const TextViewFT&)>& visit) {
    for (const Ptr<Node>& child : root.children()) {
        if (const auto* label = dynamic_cast<const TextViewFT*>(child.get()))
            visit(*label);
        // Goes on below labels too, so a label inside another is also visited.
        forEachLabel(*child, visit);
    }
}

struct ArenaScreen : ScreenFixture {
    ArenaScreen() {
        ArenaState& arena = battleController().arena;
        // The five names run from Rival 0 to Rival 4 and the ranks fall from 30 to 26.
        for (uint32_t i = 0; i < arena.opponents.size(); ++i)
            arena.opponents[i] = {.id = int32_t(i + 1), .level = 20, .rank = 30 - i, .name = format("Rival %u", i)};
        // A rise from rank 9 to 3 is what makes the board show its upward arrow.
        arena.ranking[0] = {
            .playerId = 7, .level = 40, .rank = 3, .previousRank = 9, .name = "Maple", .gangName = "Oak"};
        // The state above has to be ready before the screen is made. EXPECT is used since ASSERT
        // cannot return from a constructor.
        EXPECT_EQ(director.SafePushScene(ui::sceneOf(make<Arena>(), Arena::kSceneTag)), 0);
        run(0.5f);
    }
    Arena& screen() {
        // Dereferenced unchecked, so it may be called only while an Arena is in the scene.
        return *const_cast<Arena*>(find<Arena>(scene(), [](const Arena&) { return true; }));
    }

    // Members are initialised before the constructor's body, so the sheet handle exists when the
    // screen is built.
    SheetHandle mainSheet{"texture/package/main.plist"};
};

void expectOutlined(const Node& root, const std::vector<std::string>& words) {
    for (const std::string& each : words) {
        const TextViewFT* label = nullptr;
        forEachLabel(root, [&](const TextViewFT& shown) {
            // The text must match whole, and of several equal labels the last one visited is
            // checked.
            if (shown.GetText() == each)
                label = &shown;
        });
        // A missing word ends this helper but not the test that called it.
        ASSERT_TRUE(label) << each;
        EXPECT_EQ(label->style().stroke.size, 1) << each;
        EXPECT_EQ(label->style().stroke.color, Color(59, 45, 4)) << each;
    }
}

TEST_F(ArenaScreen, TheCardsAndTheRankBoardCarryTheCaptionsOutline) {
    expectOutlined(screen(), {"Rival 0", "Rival 4"});
    screen().initRank();
    expectOutlined(screen(), {text("battleArenaName"_key), text("battleArenaLastRank"_key), "Maple", "Oak", "3", "9"});
}

TEST_F(ArenaScreen, TheRankBoardHangsFifteenBelowItsTitle) {
    screen().initRank();
    const auto picture = [this](std::string_view name) {
        // Only the end of the frame name is compared, so a path in front of it does not matter.
        return find<Sprite>(screen(), [name](const Sprite& sprite) { return sprite.frame().name.ends_with(name); });
    };
    const Sprite* title = picture("ui_function_arena_toptitle.png");
    const Sprite* board = picture("ui_function_rank_background.png");
    ASSERT_TRUE(title && board);
    // A box's y is its lower edge, so the gap runs from the bottom of the title to the top of the
    // board.
    EXPECT_FLOAT_EQ(board->boundingBox().top(), title->boundingBox().y - 15);
}

TEST_F(ArenaScreen, ALossWritesItsWordsAndShortcutsAsCaptions) {
    // An untouched result counts as a loss.
    battleController().arena.result = {};
    screen().showResult();
    expectOutlined(screen(), {text("battleLoseDesc"_key), text("battleLoseRole"_key), text("battleLoseEquip"_key)});
}

TEST_F(ArenaScreen, ARankBoardArrowStartsWhereTheCurrentRankEnds) {
    screen().initRank();
    const auto* rank = find<TextViewFT>(screen(), [](const TextViewFT& label) { return label.GetText() == "3"; });
    const auto* arrow = find<Sprite>(
        screen(), [](const Sprite& sprite) { return sprite.frame().name.ends_with("ui_function_arena_up.png"); });
    ASSERT_TRUE(rank && arrow);
    EXPECT_FLOAT_EQ(arrow->boundingBox().x, rank->position().x);
    EXPECT_FLOAT_EQ(arrow->boundingBox().centre().y, rank->position().y);
}

TEST_F(ArenaScreen, ALossStartsEachFigureWhereItsIconEnds) {
    // Three different figures let each label be found by its text; the outcome is left unset, so
    // this is a loss too.
    battleController().arena.result = {.money = 11, .experience = 22, .prestige = 33};
    screen().showResult();
    const struct {
        std::string_view icon, figure;
        float x;
    } row[] = {{"main_money_icon.png", "11", kDesignSize.width / 2 - 120},
               {"main_exp_icon.png", "22", kDesignSize.width / 2},
               {"main_prestige_icon.png", "33", kDesignSize.width / 2 + 120}};
    for (const auto& [icon, figure, x] : row) {
        const auto* label =
            find<TextViewFT>(screen(), [&](const TextViewFT& shown) { return shown.GetText() == figure; });
        ASSERT_TRUE(label) << figure;
        // Searching from the label's parent finds the icon in the same row, not an equal one
        // elsewhere on the screen.
        const auto* picture =
            find<Sprite>(*label->parent(), [&](const Sprite& sprite) { return sprite.frame().name.ends_with(icon); });
        ASSERT_TRUE(picture) << icon;
        // Icon and figure meet at x: one ends there and the other begins.
        EXPECT_FLOAT_EQ(picture->boundingBox().right(), x) << icon;
        EXPECT_FLOAT_EQ(label->boundingBox().x, x) << figure;
    }
}

} // namespace
} // namespace game
