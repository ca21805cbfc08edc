/*
 * Drives the contest screen through taps and checks what it draws and which requests it sends. The
 * tests write contest state straight into the controller first, and then call showResult(), post a
 * notification or add a child panel so that something is drawn from it. Nodes are looked up in the
 * live scene tree by type, tag, caption or picture name, and taps go to world positions worked out
 * from them. Pointers found this way own nothing, so a look-up is repeated after a tap that may
 * close a panel.
 */
#include "screens/activities/contest/Cross.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "screens/activities/contest/CrossGuess.h"
#include "screens/activities/contest/CrossHof.h"
#include "screens/battle/ReplayFixture.h"
#include "screens/battle/results/StagePanels.h"
#include "ui/Panel.h"

namespace game {
namespace {

using namespace protocol;

// Searches depth first: a matching child is returned before its own descendants, and those come
// before the child's later siblings. The root itself is never tested, and without a predicate the
// first node of type T is taken. Gives null when nothing matches.
template <class T>
T* find(const Node& root, const std::function<bool(const T&)>& matches = nullptr) {
    for (const Ptr<Node>& child : root.children()) {
        // The check for an empty std::function has to come before the call, because calling an
        // empty one throws. The cast also lets classes derived from T through.
        if (auto* found = dynamic_cast<T*>(child.get()); found && (!matches || matches(*found)))
            return found;
        if (T* deeper = find<T>(*child, matches))
            return deeper;
    }
    return nullptr;
}

struct CrossScreen : ReplayFixture {
    CrossScreen() {
        // A fatal assertion cannot stand in a constructor, so a failed push is only recorded here
        // and the test body still runs.
        EXPECT_EQ(director.SafePushScene(ui::sceneOf(make<Cross>(), Cross::kSceneTag)), 0);
        run(0.5f);
    }
    // Dereferences without a check, so it relies on the constructor's push having put the screen
    // on the scene.
    Cross& screen() { return *find<Cross>(scene()); }
    // Works out the centre in the item's own coordinates and maps it to the world, so it holds
    // wherever the holder stands. A failed ASSERT leaves only this helper; the test that called it
    // goes on.
    void tapItem(const Node& holder, int tag) {
        const auto* item = holder.childByTag<MenuItem>(tag);
        ASSERT_TRUE(item) << tag;
        tap(item->toWorld(item->contentSize().centre()));
    }
    // The button is recognised by its x of exactly 10 within its parent, so moving it on the
    // screen, or giving an earlier item the same x, breaks this look-up.
    void tapHallButton() {
        const auto* hall = find<MenuItem>(screen(), [](const MenuItem& item) { return item.position().x == 10; });
        ASSERT_TRUE(hall);
        tap(hall->toWorld(hall->contentSize().centre()));
    }
    // A running count over what has been sent so far; callers compare two readings instead of
    // expecting a fixed number.
    long hallRequests() { return std::ranges::count(sent.ids(), HofInfoRequest::kId); }
};

// The value 7 is run beside Lost to show that the lose panel is also the fallback. Each pass must
// end with the panel closed, or the next one would find the old panel and a locked hall button.
TEST_F(CrossScreen, AnOutcomeWithoutAPanelOfItsOwnShowsTheLosePanelWhoseOkFreesTheScreen) {
    for (const auto outcome : {BattleOutcome::Lost, static_cast<BattleOutcome>(7)}) {
        controller.contest.result = {.header = {.outcome = outcome}, .experience = 5};
        screen().showResult();
        run(0.1f);
        const auto* panel = find<LosePanel>(screen());
        ASSERT_TRUE(panel) << static_cast<int>(outcome);
        screenshot("contest-lose-panel");
        const long asked = hallRequests();
        tapHallButton();
        EXPECT_EQ(hallRequests(), asked) << "locked under the panel";

        // Searched for inside the panel, not the whole screen, so that the OK which is tapped is
        // the panel's own.
        const auto* ok = find<MenuItem>(*panel, [](const MenuItem& item) {
            const TextViewFT* words = ui::captionOf(item);
            return words && words->GetText() == text("Cmn_OK"_key);
        });
        ASSERT_TRUE(ok);
        tap(ok->toWorld(ok->contentSize().centre()));
        // The tree is searched again because the panel and its OK may no longer exist once the tap
        // has been handled.
        EXPECT_FALSE(find<LosePanel>(screen()));
        tapHallButton();
        EXPECT_EQ(hallRequests(), asked + 1);
    }
}

TEST_F(CrossScreen, ALossWritesItsWordsAndAdviceWithTheOutline) {
    controller.contest.result = {.header = {.outcome = BattleOutcome::Lost}};
    screen().showResult();
    run(0.1f);
    // Only the first pair names its type; the element type of the list is deduced from it, and the
    // second pair's braces follow.
    for (const auto& [key, fontSize] : {std::pair{"battleLoseDesc"_key, 20}, {"battleLoseRole"_key, 18}}) {
        const auto* words =
            find<TextViewFT>(screen(), [key](const TextViewFT& label) { return label.GetText() == text(key); });
        ASSERT_TRUE(words) << text(key);
        EXPECT_EQ(words->style().fontSize, fontSize) << text(key);
        EXPECT_EQ(words->style().stroke.size, 1) << text(key);
        EXPECT_EQ(words->style().stroke.color, Color(59, 45, 4)) << text(key);
    }
    const auto* ok =
        find<TextViewFT>(screen(), [](const TextViewFT& label) { return label.GetText() == text("Cmn_OK"_key); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->style().color, Color(255, 255, 212));
}

// Gains of zero are left out and the rest close up to the left. For 5 money, 0 experience and 7
// prestige the prestige icon stands second, at 125 + 110 = 235, and not third at 345. With no gain
// at all a single picture takes the first place.
TEST_F(CrossScreen, AWinShowsOnlyTheGainsItBroughtFromTheFirstPlaceOn) {
    struct Case {
        uint32_t money, experience, prestige;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {0, 0, 0, {"ui_battle_notrophy.png"}},
        {0, 0, 7, {"main_prestige_icon.png"}},
        {5, 0, 7, {"main_money_icon.png", "main_prestige_icon.png"}},
        {5, 6, 7, {"main_money_icon.png", "main_exp_icon.png", "main_prestige_icon.png"}},
    };
    for (const Case& c : cases) {
        controller.contest.result = {.header = {.outcome = BattleOutcome::Won},
                                     .money = c.money,
                                     .experience = c.experience,
                                     .prestige = c.prestige};
        screen().showResult();
        // Earlier win panels are not tapped away between cases, so the strip found here has to
        // belong to the latest result for the pictures to agree.
        const auto* strip = find<Sprite>(
            screen(), [](const Sprite& sprite) { return sprite.frame().name.ends_with("ui_battle_trophybg.png"); });
        ASSERT_TRUE(strip);
        std::vector<std::pair<std::string, float>> shown;
        // Only direct children count as gains, and the one picture on the strip that stands for no
        // gain is passed over by name.
        for (const Ptr<Node>& child : strip->children())
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                sprite && !sprite->frame().name.ends_with("ui_battle_booty.png"))
                shown.emplace_back(sprite->frame().name, sprite->position().x);
        // Fatal, because the loop below indexes both lists by the same i.
        ASSERT_EQ(shown.size(), c.pictures.size()) << c.money << " " << c.experience << " " << c.prestige;
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i].first.ends_with(c.pictures[i])) << shown[i].first;
            // Exact comparison is sound here: 125, 235 and 345 are whole numbers that a float
            // holds exactly.
            EXPECT_EQ(shown[i].second, 125 + 110 * static_cast<float>(i)) << shown[i].first;
        }
    }
}

/// The scrolls' tops stand at h - (h - their height) x 0.6, 411 for the win's 365 and 399 for the loss's 345, and OK
/// stands on their lower edge; a pet of no known quality is named in green.
TEST_F(CrossScreen, TheResultScrollsStandBelowTheMiddleWithOkOnTheirFootAndAnUnknownPetInGreen) {
    GamePlayNetController& player = playerState();
    player.addCharacter(kPlayerSlot, 900);
    player.addCharacter(0, 77);
    GameCharacterPet& pet = *player.getCharacterPet(0);
    // This id is meant to match no pet record, which leaves the quality unknown; the name is set
    // by hand so that the label can be found.
    pet.attrib.libId = 987654;
    pet.attrib.name = "Nobody's Pet";
    // The line-up is emptied first so that just these two stand in it. The player is entered by
    // plain id, a pet by its id plus kLineupPetOffset.
    player.lineup = {};
    player.lineup[0] = 900;
    player.lineup[4] = kLineupPetOffset + 77;

    // A scroll's lower edge is its top less its height: 411 - 365 = 46 and 399 - 345 = 54. The
    // tops follow from a screen height of 480, as in 480 - 115 x 0.6 = 411.
    const struct {
        BattleOutcome outcome;
        float okBottom;
    } cases[] = {{BattleOutcome::Won, 411 - 365}, {BattleOutcome::Lost, 399 - 345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        controller.contest.result = {.header = {.outcome = c.outcome}, .experience = 5};
        screen().showResult();
        run(0.1f);
        const auto* ok = find<MenuItem>(screen(), [](const MenuItem& item) {
            const TextViewFT* words = ui::captionOf(item);
            return words && words->GetText() == text("Cmn_OK"_key);
        });
        ASSERT_TRUE(ok);
        // The item's own origin is its lower left corner, so its world y is the bottom edge. The
        // 0.6 factor has no exact float value, hence the tolerant comparison.
        EXPECT_FLOAT_EQ(ok->toWorld({0, 0}).y, c.okBottom);
        EXPECT_FLOAT_EQ(ok->toWorld(ok->contentSize().centre()).x, 400);
        if (c.outcome == BattleOutcome::Won) {
            const auto* name =
                find<TextViewFT>(screen(), [](const TextViewFT& label) { return label.GetText() == "Nobody's Pet"; });
            ASSERT_TRUE(name);
            EXPECT_EQ(name->style().color, Color(0, 255, 0));
            screenshot("contest-win-panel");
        } else {
            screenshot("contest-lose-panel-placed");
        }
        // Closes the panel, so that the next pass cannot find this one's OK.
        tap(ok->toWorld(ok->contentSize().centre()));
    }
}

// Stage 1 has a champion and stage 0 has none. The opponent is filled in beforehand as if left
// from an earlier challenge, to see which of the two taps clears it.
TEST_F(CrossScreen, InTheBattlePhaseAnEmptyStageIsFoughtAtOnceAndAHeldOneAskedAboutFirst) {
    ContestState& contest = controller.contest;
    contest.champions[1] = SCrossServerInfo{.serverId = 3, .level = 41, .name = "Isolde"};
    contest.opponent = SCrossServerInfo{.serverId = 4, .level = 90, .name = "Corwin"};
    contest.battlePhase = true;
    post(notify::kCrossUpdateChampion);
    // Scrolls the table to a known offset, as the tap positions below hold for that offset alone.
    find<TableView>(screen())->setContentOffset({0, 0});
    run(0.1f);
    // The first three stages stand side by side from x = 25, each 150 wide.
    const float stage0 = 100, stage1 = 250;

    // The tap positions are stage centres: 25 + 75 = 100 for the first and 25 + 150 + 75 = 250 for
    // the second.
    tap({stage0, 380});
    EXPECT_TRUE(sent.ids().empty()) << "a tap on the top edge of the stages";

    // The held stage goes first: its tap must leave the old opponent in place, so that the
    // clearing seen after the next tap can only come from the empty stage.
    tap({stage1, 200});
    ASSERT_TRUE(sent.last<ChampionInfoRequest>());
    EXPECT_EQ(sent.last<ChampionInfoRequest>()->stage, 1);
    EXPECT_FALSE(sent.last<CrossBattleRequest>()) << "the cost is shown first";
    EXPECT_EQ(contest.opponent.name, "Corwin");

    tap({stage0, 200});
    ASSERT_TRUE(sent.last<CrossBattleRequest>());
    EXPECT_EQ(sent.last<CrossBattleRequest>()->stage, 0);
    EXPECT_FALSE(ContestState::hasChampion(contest.opponent)) << "no name left over from the last challenge";
}

/// The words of the notes panel, a line for each note, its parts joined as they stand side by side.
std::vector<std::string> noteLines(const Cross& screen) {
    // Keyed by y in descending order, and y grows upwards, so the top line comes out first. Parts
    // join one line only if their y values are exactly equal.
    std::map<float, std::string, std::greater<>> lines;
    const Node* panel = screen.childByTag(16);
    if (!panel)
        return {};
    std::vector<const TextViewFT*> parts;
    for (const Ptr<Node>& child : panel->children())
        if (const auto* part = dynamic_cast<const TextViewFT*>(child.get()))
            parts.push_back(part);
    // Sorting by x before the parts are appended is what puts each sentence together from left to
    // right.
    std::ranges::sort(parts, {}, [](const TextViewFT* part) { return part->position().x; });
    for (const TextViewFT* part : parts)
        lines[part->position().y] += part->GetText();
    std::vector<std::string> words;
    for (const auto& [y, line] : lines)
        words.push_back(line);
    return words;
}

// Result 0 reads as won and 1 as lost, and stage 2 is named by its level, 50. An empty name must
// drop out without leaving a double space.
TEST_F(CrossScreen, AChallengeNoteReadsAsASentenceWithTheChampionNamedOrWithNoOne) {
    using Type = SCrossBattleLog::Type;
    controller.contest.notes = {{.type = Type::Challenged, .stage = 2, .result = 0, .name = ""},
                                {.type = Type::Challenged, .stage = 2, .result = 1, .name = "Isolde"},
                                {.type = Type::HallOfFame, .stage = 2}};
    post(notify::kCrossUpdateChampion);
    EXPECT_THAT(noteLines(screen()), testing::ElementsAre("You challenged the 50 Lv. champion and won!",
                                                          "You challenged the 50 Lv. champion Isolde and lost.",
                                                          "You entered the hall of fame of the 50 Lv. stage."));
    screenshot("contest-notes");
}

TEST_F(CrossScreen, TheBetFrameHoldsItsStageAndCurrencyUntilItCloses) {
    controller.contest.bets[0] = SCrossGuessInfo{.championLevel = 40, .name = "Bo"};
    screen().addChild(make<CrossGuess>());
    run(0.1f);
    const auto& guess = *find<CrossGuess>(screen());
    const Node& buttons = *guess.childByTag(3);
    tapItem(buttons, 4);
    ASSERT_TRUE(guess.childByTag(19));
    const auto* frame = guess.childByTag(19);
    tapItem(buttons, 5);
    // Compares the node itself, not just its tag: a frame replaced by a new one would carry the
    // same tag.
    EXPECT_EQ(guess.childByTag(19), frame) << "no second frame, in gold";
    EXPECT_FALSE(find<TextViewFT>(
        guess, [](const TextViewFT& label) { return label.GetText() == text("crossGuessGoldDesc"_key); }));

    const auto* rule = find<TextViewFT>(
        guess, [](const TextViewFT& label) { return label.GetText() == text("crossGuessGoldBetDesc"_key); });
    ASSERT_TRUE(rule);
    // A wrap width of 0 means no wrapping, so the width measured next is that of the whole
    // sentence on one line.
    EXPECT_EQ(rule->style().wrapWidth, 0) << "one line";
    EXPECT_LE(rule->GetRenderSprite()->worldBox().width, 448) << "the box's width";

    tapItem(*find<Menu>(*frame), 20);
    EXPECT_FALSE(guess.childByTag(19));
    // The button that was ignored under the open frame works once the frame is closed, and now
    // brings the gold wording.
    tapItem(buttons, 5);
    EXPECT_TRUE(find<TextViewFT>(
        guess, [](const TextViewFT& label) { return label.GetText() == text("crossGuessGoldDesc"_key); }));
}

TEST_F(CrossScreen, AnEmptyHallCardSaysSoOnOneOutlinedLineWithinTheCard) {
    controller.contest.hallOfFame.clear();
    // The hall is created in answer to this notification, so the list has to be emptied before it
    // is posted.
    post(notify::kCrossCreateHof);
    run(0.1f);
    const auto* hall = find<CrossHof>(screen());
    ASSERT_TRUE(hall);
    const auto* words =
        find<TextViewFT>(*hall, [](const TextViewFT& label) { return label.GetText() == text("crossHofDesc"_key); });
    ASSERT_TRUE(words);
    EXPECT_EQ(words->style().fontSize, 15);
    EXPECT_EQ(words->style().color, Color(255, 255, 212));
    EXPECT_EQ(words->style().stroke.size, 1);
    EXPECT_EQ(words->style().wrapWidth, 0) << "one line";
    EXPECT_LE(words->GetRenderSprite()->worldBox().width, 260) << "the card's width";
}

} // namespace
} // namespace game
