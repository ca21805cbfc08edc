/*
 * Checks what the money tree, worship and treasure hunt windows show and when a tap on them
 * reaches the server. The fixture sets the clock to one moment, so that a VIP expiry can lie
 * before or after it, and resets the shared dig counts, so that no test sees those of another. A
 * test sets the state or receives a reply, opens the window, and then reads its words, its
 * pictures and the messages sent. A window opened inside a loop is off the scene again before the
 * next one opens.
 */
#include "features/shop/TreasureDigs.h"
#include "net/time/GameClock.h"
#include "protocol/community/RewardMessages.h"
#include "screens/items/BagFixture.h"
#include "screens/shop/fortune/MoneyTreeLayer.h"
#include "screens/shop/fortune/TreasureHunt.h"
#include "screens/shop/fortune/WealthLayer.h"

namespace game {
namespace {

using namespace protocol;

constexpr SCommunityTimeInfo kNow{20240131, 120000};

const Node* findPicture(const Node& root, std::string_view name) {
    // Names are compared by their end, so a caller may leave out the folders in front.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&root); sprite && sprite->frame().name.ends_with(name))
        return sprite;
    for (const Ptr<Node>& child : root.children())
        if (const Node* found = findPicture(*child, name))
            return found;
    return nullptr;
}

class FortuneScreens : public BagFixture {
protected:
    FortuneScreens() {
        CGameClock::sharedGameClock().Clear();
        CGameClock::sharedGameClock().SetServerTime(kNow);
        TreasureDigs::getInstance() = {};
    }
    // The counts are shared and outlive the fixture, so they are emptied for whatever test runs
    // next.
    ~FortuneScreens() override { TreasureDigs::getInstance() = {}; }

    template <class Screen>
    Screen& open() {
        auto screen = scene().addChild(make<Screen>());
        step();
        return *screen;
    }
    void setVip(int level, bool expired) {
        state.vip.level = level;
        // The first date lies before the fixture's 31 January 2024 and the second far behind it,
        // so only the first has run out.
        state.vip.expiry = expired ? SCommunityTimeInfo{20240101, 0} : SCommunityTimeInfo{20991231, 0};
    }
    static bool shows(const Node& screen, std::string_view words) {
        return std::ranges::count(wordsOn(screen), words) > 0;
    }
};

TEST_F(FortuneScreens, TheTreeShakesOnlyWhileItsRestIsUnderHalfAnHourAndAHighVipNeverWaits) {
    struct Case {
        MoneyTreeCooldown rest;
        int vipLevel;
        bool expired;
        const char* shown;
        bool shakes;
    };
    // The limit lies between 29:59, which shakes, and 30:00, which does not. VIP 4 reads 00:00 in
    // spite of a rest of 40 minutes, but once expired it has to wait. A rest with seconds in it
    // has already lost one when it is read: 29:59 shows as 29:58.
    for (const Case& c : {Case{{29, 59}, 0, false, "29:58", true}, Case{{30, 0}, 0, false, "30:00", false},
                          Case{{0, 1}, 3, false, "00:00", true}, Case{{5, 0}, 0, false, "05:00", true},
                          Case{{40, 0}, 4, false, "00:00", true}, Case{{40, 0}, 4, true, "40:00", false}}) {
        SCOPED_TRACE(c.shown);
        setVip(c.vipLevel, c.expired);
        state.moneyTreeCooldown = c.rest;
        MoneyTreeLayer& tree = open<MoneyTreeLayer>();
        run(0.2f);
        EXPECT_TRUE(shows(tree, c.shown));
        EXPECT_EQ(tree.treeButton().isEnabled(), c.shakes);
        EXPECT_EQ(tree.treeButton().normalPicture()->color(), c.shakes ? kWhite : ui::kPressed);
        EXPECT_EQ(tree.treeButton().selectedPicture()->color(), ui::kPressed);

        // Cleared after the window has opened, so that only what the tap sends is counted.
        sent.clear();
        tap(tree.treeButton().toWorld(tree.treeButton().contentSize().centre()));
        EXPECT_EQ(sent.ids().size(), c.shakes ? 1u : 0u);
        tree.removeFromParent();
    }
}

// The pointers do not own the buttons, so the caller has to keep the root alive while it uses
// them.
void collectButtons(Node& root, std::vector<MenuItem*>& buttons) {
    if (auto* item = dynamic_cast<MenuItem*>(&root))
        buttons.push_back(item);
    for (const Ptr<Node>& child : root.children())
        collectButtons(*child, buttons);
}

TEST_F(FortuneScreens, EveryButtonOfTheTreeAndTheWorshipHoldsOffTheSitTheCloseAmongThem) {
    // The tree shakes, and no question of the clear covers the close.
    setVip(0, false);
    state.moneyTreeCooldown = {};
    for (const bool tree : {true, false}) {
        SCOPED_TRACE(tree ? "money tree" : "worship");
        // Both arms must have one pointer type, hence the casts. Holding the window here also
        // keeps the collected buttons and the parent check valid after the close has taken it off
        // the scene.
        const Ptr<Node> window = tree ? Ptr<Node>(make<MoneyTreeLayer>()) : Ptr<Node>(make<WealthLayer>());
        scene().addChild(window);
        step();
        std::vector<MenuItem*> buttons;
        collectButtons(*window, buttons);
        // The close goes last, as it takes the window away.
        const auto isClose = [](const MenuItem* item) { return findPicture(*item, "main_close_0_normal.png"); };
        // Moves the close to the back and leaves the others in the order of the tree.
        std::ranges::stable_partition(buttons, [&](const MenuItem* item) { return !isClose(item); });
        ASSERT_GE(buttons.size(), 2u);
        ASSERT_TRUE(isClose(buttons.back()));
        for (size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(i);
            // Set again before each tap, so that each button has to clear the idle time and both
            // sit flags by itself.
            state.idle.idleMilliseconds = 5000;
            state.idle.sitRequested = state.idle.sitRefused = true;
            tap(buttons[i]->worldBox().centre());
            EXPECT_EQ(state.idle.idleMilliseconds, 0);
            EXPECT_FALSE(state.idle.sitRequested || state.idle.sitRefused);
        }
        EXPECT_FALSE(window->parent()) << "closed";
        // Drops the messages these taps raised, so that they do not carry over to the second
        // window.
        takeToasts();
    }
}

TEST_F(FortuneScreens, TheTreeCountsShakesAgainstFiftyWhateverTheVipLevel) {
    setVip(6, false);
    state.baseInfo.moneyTreeShakesLeft = 18;
    EXPECT_TRUE(shows(open<MoneyTreeLayer>(), "18/50"));
}

TEST_F(FortuneScreens, TheGoldTipCountsDownToTheLimitOfTheVipLevelAndThenMovesAsideOnce) {
    setVip(2, true); // The limit goes by the level, expired or not.
    // One free dig and 9 gold digs are used. VIP 2 allows 10 gold digs, so 1 is left and it costs
    // 20; of the 3 free digs 2 remain.
    receive(TreasureHuntReply{kSuccess, 1, 9, 0});
    TreasureHunt& hunt = open<TreasureHunt>();
    TextViewFT& gold = hunt.tip(TreasureHunt::kGoldTipTag);
    EXPECT_EQ(gold.GetText(), formatText("Treasure_gold"_key, 20, 1));
    EXPECT_EQ(hunt.tip(TreasureHunt::kFreeTipTag).GetText(), formatText("Treasure_free"_key, 2));
    // The place before the move. Both stones below are measured against it, so a second shift
    // would show as 100 instead of 50.
    const Vec2 at = gold.position();

    // A dig without a stone changes the counts but redraws nothing.
    receive(TreasureHuntReply{kSuccess, 1, 10, 0});
    EXPECT_EQ(gold.GetText(), formatText("Treasure_gold"_key, 20, 1));

    for (int32_t stone : {550, 554}) {
        receive(TreasureHuntReply{kSuccess, 1, 10, stone});
        // With no gold dig left, the gold tip takes the words of the free tip with a count of 0.
        EXPECT_EQ(gold.GetText(), formatText("Treasure_free"_key, 0));
        EXPECT_EQ(gold.position(), at - Vec2(50, 0));
        EXPECT_TRUE(hunt.childByTag(TreasureHunt::kStoneTag));
    }
    run(2);
    EXPECT_FALSE(hunt.childByTag(TreasureHunt::kStoneTag));
}

/// Pixels that differ by more than blending at a faded edge does.
int differences(const Pixels& seen, const Pixels& expected) {
    constexpr int kTolerance = 8;
    int count = 0;
    for (size_t row = 0; row < seen.size(); ++row)
        for (size_t column = 0; column < seen[row].size(); ++column) {
            const Rgba a = seen[row][column], b = expected.at(row).at(column);
            // The largest of the three differences decides: 9 in blue alone counts, 8 in all three
            // does not. Transparency is not compared.
            count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kTolerance;
        }
    return count;
}

TEST_F(FortuneScreens, TheHuntsTitleLiesOnThePlainBarAndItsTipsOnBareGround) {
    // Must come before the window is opened, since the free tip stays hidden until a successful
    // reply has given the counts.
    receive(TreasureHuntReply{kSuccess, 1, 0, 0});
    TreasureHunt& hunt = open<TreasureHunt>();
    TextViewFT* title = labelShowing(hunt, text("Treasure_title"_key));
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->GetRenderSprite()->worldBox().centre().x, kDesignSize.centre().x, 0.5f)
        << "in the middle, as every full-screen title";
    EXPECT_EQ(unevenRows(pixelsUnder(*title)), 0) << "an ornament of the title bar";

    // Under the tips as they would be without the hammers, the stones and the pointers over the ground.
    Node& ground = *hunt.childByTag(TreasureHunt::kGroundTag);
    const Node& window = *hunt.children().front();
    // Hides what lies directly under the hunt and the ground, except the ground, the hunt's first
    // child and the labels, takes the pixels under the tip and shows the nodes again. Only nodes
    // that were visible are noted, so one that was hidden before stays hidden.
    const auto groundAlone = [&](TextViewFT& tip) {
        std::vector<Node*> shown;
        for (Node* parent : {static_cast<Node*>(&hunt), &ground})
            for (const Ptr<Node>& child : parent->children())
                if (child.get() != &ground && child.get() != &window && !dynamic_cast<TextViewFT*>(child.get()) &&
                    child->isVisible()) {
                    child->setVisible(false);
                    shown.push_back(child.get());
                }
        Pixels pixels = pixelsUnder(tip);
        for (Node* node : shown)
            node->setVisible(true);
        return pixels;
    };
    for (const int tag : {+TreasureHunt::kFreeTipTag, +TreasureHunt::kGoldTipTag, +TreasureHunt::kVipNoteTag}) {
        TextViewFT& tip = hunt.tip(tag);
        // A hidden tip has no place on the screen worth comparing, so the test stops here.
        ASSERT_TRUE(tip.isShown()) << tip.GetText();
        // Everything is visible again when this returns, so the second set of pixels below has the
        // pictures back in it. A hammer or stone that reaches under the tip then shows up as a
        // difference.
        const Pixels under = groundAlone(tip);
        EXPECT_EQ(differences(pixelsUnder(tip), under), 0) << "a picture under " << tip.GetText();
        // The ground is brown, red above blue, wherever it is bare; the crystals and their glow are cyan.
        int blue = 0;
        for (const auto& row : under)
            blue += static_cast<int>(std::ranges::count_if(row, [](Rgba pixel) { return pixel.b > pixel.r; }));
        EXPECT_EQ(blue, 0) << "a crystal under " << tip.GetText();
    }
    screenshot("treasure-hunt-ground");
}

TEST_F(FortuneScreens, TheShovelsAskTheServerOnlyWithinTheDaysDigsAndTheGold) {
    struct Case {
        const char* what;
        int vipLevel;
        TreasureHuntReply counts; ///< Before the taps; none for the counts of before any reply.
        uint32_t gold;
        bool silverSent, goldSent;
    };
    // Free digs end at 3, gold digs at 5 for VIP 1 and later for VIP 2. The price rises with the
    // gold digs: 2 gold pays for the first, 3 is too little for the second and 12 is enough for
    // the sixth. Before a reply neither shovel asks, even with 100 gold at hand.
    for (const Case& c : {
             Case{"unknown", 5, {}, 100, false, false},
             Case{"fresh", 0, {kSuccess, 0, 0, 0}, 2, true, true},
             Case{"gold short of the price", 0, {kSuccess, 3, 1, 0}, 3, false, false},
             Case{"at the limit of VIP 1", 1, {kSuccess, 2, 5, 0}, 100, true, false},
             Case{"below the limit of VIP 2", 2, {kSuccess, 2, 5, 0}, 12, true, true},
         }) {
        SCOPED_TRACE(c.what);
        TreasureDigs::getInstance() = {};
        // The reply made from empty braces does not carry success, so the first case receives
        // nothing and its counts stay unknown.
        if (c.counts.result == kSuccess)
            receive(c.counts);
        setVip(c.vipLevel, false);
        state.baseInfo.gold = c.gold;
        TreasureHunt& hunt = open<TreasureHunt>();
        EXPECT_EQ(hunt.tip(TreasureHunt::kFreeTipTag).isVisible(), c.counts.result == kSuccess);
        for (const auto& [hammer, expected] : {std::pair{"texture/huntTreasure/silver_hammer.png", c.silverSent},
                                               std::pair{"texture/huntTreasure/gold_hammer.png", c.goldSent}}) {
            sent.clear();
            takeToasts();
            const Node& item = *findPicture(hunt, hammer);
            tap(item.toWorld(item.contentSize().centre()));
            EXPECT_EQ(sent.ids().size(), expected ? 1u : 0u) << hammer;
            // A tap either sends one request or raises a message, so the messages are empty
            // exactly when a request was expected.
            EXPECT_EQ(takeToasts().empty(), expected) << hammer;
        }
        hunt.removeFromParent();
    }
}

} // namespace
} // namespace game
