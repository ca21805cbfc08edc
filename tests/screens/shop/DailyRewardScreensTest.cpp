/*
 * Opens the logon gift, vitality and gift code windows in a test scene and checks what they draw,
 * what they send and how they take the server's answers. Where a test needs data, it puts it in
 * place first, through the shared logon data or a received notice, then adds the window, steps the
 * scene and reads the node tree. The fixture's helpers search that tree depth first, by words, tag
 * or size. An answer that should change an open window is followed by a step before the tree is
 * read again.
 */
#include "app/Notify.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TableView.h"
#include "features/character/UserLogonBonusData.h"
#include "protocol/community/RewardMessages.h"
#include "screens/items/BagFixture.h"
#include "screens/shop/gift/ActivationCode.h"
#include "screens/shop/gift/GiftLayer.h"
#include "screens/shop/vitality/Vitality.h"
#include "ui/text/EditTextFT.h"
#include "ui/text/TextViewFT.h"

namespace game {
namespace {

using namespace protocol;
using State = GiftLayer::DayState;

class DailyRewardScreens : public BagFixture {
protected:
    static void setLogon(uint32_t days, uint32_t receivedBits) {
        // Bit n stands for the gift of day n counted from 0, while days counts from 1, so today's
        // gift is bit days - 1.
        UserLogonBonusData::sharedUserLogonBonusData().UpdateLogonBonusInfo({{}, days, receivedBits});
    }
    template <class Screen>
    Screen& show(Ptr<Screen> screen) {
        scene().addChild(screen);
        step();
        // The reference stays good only while something holds the screen: the scene does, and
        // after a removal only a pointer that the caller kept.
        return *screen;
    }
    /// The words of every label under the node.
    static std::vector<std::string> labels(const Node& node) {
        std::vector<std::string> found;
        if (const auto* label = dynamic_cast<const TextViewFT*>(&node))
            found.push_back(label->GetText());
        for (const auto& child : node.children())
            std::ranges::move(labels(*child), std::back_inserter(found));
        return found;
    }
    /// In the order of the tree.
    static std::vector<const TextViewFT*> labelsWith(const Node& node, std::string_view words) {
        std::vector<const TextViewFT*> found;
        if (const auto* label = dynamic_cast<const TextViewFT*>(&node); label && label->GetText() == words)
            found.push_back(label);
        // A label comes before those beneath it and siblings keep their order, so the nth hits of
        // two searches can be paired when the rows are built alike.
        for (const auto& child : node.children())
            std::ranges::move(labelsWith(*child, words), std::back_inserter(found));
        return found;
    }
    static const TextViewFT* labelWith(const Node& node, std::string_view words) {
        const auto found = labelsWith(node, words);
        return found.empty() ? nullptr : found.front();
    }
    static MenuItem* findItem(Node& node, int tag) {
        // The cast comes first because nodes that are no menu items may carry the same tag.
        if (auto* item = dynamic_cast<MenuItem*>(&node); item && item->tag() == tag)
            return item;
        for (const auto& child : node.children())
            if (MenuItem* found = findItem(*child, tag))
                return found;
        return nullptr;
    }
    /// The width of the bar's filling: the one nine-slice that is 18 points high.
    static std::optional<float> barLength(const Node& node) {
        if (dynamic_cast<const NineSlice*>(&node) && node.contentSize().height == 18)
            return node.contentSize().width;
        for (const auto& child : node.children())
            if (auto length = barLength(*child))
                return length;
        // Nothing found means that no filling is drawn at all, which is not the same as a filling
        // of width 0.
        return std::nullopt;
    }
};

TEST_F(DailyRewardScreens, EachLogonDayShowsWhetherItIsTodaysTakenOrOutOfReach) {
    constexpr State O = State::Receivable, R = State::Received, X = State::Unavailable;
    // With 3 days and bits 0b010, day 0 was missed and is out of reach, day 1 is taken, day 2 is
    // today's and open, and days 3 and 4 are still to come. On day 6 today lies past the five
    // gifts, so nothing is open.
    const struct {
        uint32_t days, bits;
        std::array<State, 5> states;
    } cases[] = {
        {3, 0b011, {R, R, O, X, X}},
        {3, 0b010, {X, R, O, X, X}},
        {1, 0b001, {R, X, X, X, X}},
        {6, 0b10101, {R, X, R, X, R}},
    };
    for (const auto& [days, bits, states] : cases) {
        setLogon(days, bits);
        // Keeps the window alive through the checks even if the scene lets go of it.
        const Ptr<GiftLayer> held = GiftLayer::create();
        GiftLayer& gifts = show(held);
        // A redraw, which would close the window if today's gift were taken.
        if (days <= 5 && !(bits >> (days - 1) & 1))
            post(notify::kUpdateLogonData);
        for (int day = 0; day < 5; ++day) {
            SCOPED_TRACE(testing::Message() << days << " days, bits " << bits << ", day " << day);
            EXPECT_EQ(GiftLayer::dayState(day, static_cast<int>(days)), states[day]);
            const MenuItem& button = gifts.receiveButton(day);
            EXPECT_EQ(button.isEnabled(), states[day] == O);
            EXPECT_EQ(button.isSelected(), states[day] == X);
            EXPECT_EQ(gifts.childByTag(GiftLayer::kCaptionsTag)->childByTag(day)->isVisible(), states[day] != R);
            // Red is for days still to come, orange for today's open gift and the pressed colour
            // for the rest. With 3 days, days 3 and 4 are red, but a missed day 0 is not, although
            // its state is Unavailable as well.
            const Color title = day > static_cast<int>(days) - 1 ? kRed
                                : states[day] == O               ? Color{255, 150, 0}
                                                                 : ui::kPressed;
            EXPECT_EQ(gifts.childByTag(GiftLayer::kDayTitleTag + day)->color(), title);
            // The sparks go round today's open button only, and only once however often it is redrawn.
            EXPECT_EQ(std::ranges::count(button.children(), 1, &Node::tag), states[day] == O ? 1 : 0);
        }
        gifts.removeFromParent();
    }
}

TEST_F(DailyRewardScreens, TheGiftWindowRedrawsOnARefusalAndClosesOnceTodaysGiftIsTaken) {
    setLogon(2, 0b01);
    GiftLayer& gifts = show(GiftLayer::create());
    // Once closed, nothing holds the window.
    const Weak<GiftLayer> window{&gifts};
    gifts.receiveButton(1).activate();
    EXPECT_EQ(sent.last<LogonHortationRequest>()->day, 1u);
    // The refusal carries bits that mark day 1 as taken, yet the button must stay open: the data
    // of a failed answer does not count.
    receive(UpdateLogonDataNotice{-5, {{}, 2, 0b11}});
    step();
    EXPECT_TRUE(gifts.receiveButton(1).isEnabled());
    EXPECT_NE(gifts.parent(), nullptr);
    // The same data with success closes the window, so gifts must not be used from here on; only
    // the weak pointer may be asked.
    receive(UpdateLogonDataNotice{kSuccess, {{}, 2, 0b11}});
    step();
    EXPECT_FALSE(window);
}

TEST_F(DailyRewardScreens, TheVitalityBarIsMeasuredAgainstTheVipLevelsMaximum) {
    // The maximum is 150 at VIP 0 and 1000 at VIP 12, so 149 fills about 385 or about 58 of the
    // 388 points of width. 2000 stops at the full width and 0 draws no filling. The lengths are
    // compared exactly, so the expected value divides before it multiplies.
    const struct {
        uint32_t points, vipLevel;
        std::optional<float> length;
    } cases[] = {{149, 0, 149.f / 150 * 388}, {149, 12, 149.f / 1000 * 388}, {2000, 0, 388.f}, {0, 0, std::nullopt}};
    for (const auto& [points, vipLevel, length] : cases) {
        state.vip.level = vipLevel;
        receive(VitalityInfoNotice{.points = points});
        Vitality& window = show(make<Vitality>());
        EXPECT_EQ(barLength(window), length) << points << " points at VIP " << vipLevel;
        window.removeFromParent();
    }
}

TEST_F(DailyRewardScreens, ATierShowsHowFarItIsItsClaimOrThatItWasTakenAndAnOpenWindowKeepsTheNumbersItOpenedWith) {
    receive(VitalityInfoNotice{.points = 120, .taskCounts = {3, 0, 0, 0, 15}});
    Vitality& first = show(Vitality::createVitality());
    // While a window is open, createVitality hands back that one instead of a second.
    EXPECT_EQ(&*Vitality::createVitality(), &first);
    std::vector<std::string> words = labels(first);
    // Three of the first task bring +30 and fifteen of the fifth bring +150, while 120 points
    // leave the tiers at 150 and 200 ahead. Each entry must be the whole text of a label, not a
    // part of it.
    for (const std::string& shown :
         std::vector<std::string>{"+30", "3/3", "15/15", "+150", "0/2", "120", text("vitalityTo"_key) + "150",
                                  text("vitalityTo"_key) + "200", format("(VIP%d%s)", 1, text("Cmn_CanReceive"_key)),
                                  text("vitalityUnfinal"_key) + "(15)"})
        EXPECT_THAT(words, testing::Contains(shown));
    EXPECT_THAT(words, testing::Not(testing::Contains("+0")));
    // The points and what each task brought are in the green of gains.
    for (const std::string_view gain : {"120", "+30", "+150"}) {
        const TextViewFT* label = labelWith(first, gain);
        ASSERT_TRUE(label) << gain;
        EXPECT_EQ(label->style().color, Color(0, 204, 0)) << gain;
    }

    receive(VitalityInfoNotice{.awardedBits = 0b1, .points = 300});
    step();
    EXPECT_THAT(labels(first), testing::Contains("120"));
    EXPECT_THAT(labels(first), testing::Not(testing::Contains("300")));
    // The old window has to go first, or createVitality would return it with its 120 points.
    first.removeFromParent();
    Vitality& window = show(Vitality::createVitality());
    words = labels(window);
    EXPECT_THAT(words, testing::Contains("300"));
    EXPECT_EQ(std::ranges::count(words, text("battleSandtableGetAwarded"_key)), 1);
    // Tiers 1 to 5 can be claimed; tier 5 sends its number.
    EXPECT_EQ(std::ranges::count(words, text("battleSandtableAward"_key)), 5);
    // The claim button's tag is its tier. Only the right table is searched, so an item elsewhere
    // with the tag 5 cannot be taken for it.
    MenuItem* claim = findItem(window.rightTable(), 5);
    ASSERT_NE(claim, nullptr);
    claim->activate();
    EXPECT_EQ(sent.last<VitalityAwardRequest>()->tier, 5u);

    // Bits 0 and 5 are set, so two tiers read as taken. Unlike the notice above, this answer does
    // reach the open window.
    receive(VitalityAwardReply{kSuccess, 0b100001});
    step();
    EXPECT_EQ(std::ranges::count(labels(window), text("battleSandtableGetAwarded"_key)), 2);
    receive(VitalityAwardReply{2});
    EXPECT_THAT(takeToasts(), testing::ElementsAre(red("vitalityNotEnough"_key)));
}

TEST_F(DailyRewardScreens, ATakenTiersWordStandsClearOfItsPieces) {
    constexpr float kSpace = 8;
    // The twenty low bits are set, one for each tier, so that each row shows the word for taken.
    receive(VitalityInfoNotice{.awardedBits = (1u << 20) - 1, .points = 1000});
    Vitality& window = show(make<Vitality>());
    const auto taken = labelsWith(window.rightTable(), text("battleSandtableGetAwarded"_key));
    const auto pieces = labelsWith(window.rightTable(), format("%d%s", 5, text("vitalityGe"_key)));
    ASSERT_EQ(taken.size(), 20u);
    ASSERT_EQ(pieces.size(), 20u);
    // Both lists run in the order of the rows, so entry n of each belongs to the same tier. The
    // size checks above also keep the index in range.
    for (size_t tier = 0; tier < taken.size(); ++tier) {
        const Rect word = taken[tier]->GetRenderSprite()->worldBox(),
                   before = pieces[tier]->GetRenderSprite()->worldBox();
        EXPECT_NEAR(word.centre().y, before.centre().y, 1) << tier;
        EXPECT_GT(word.x, before.right() + kSpace) << tier;
    }
}

TEST_F(DailyRewardScreens, AGiftCodeIsTypedInPlainWhiteAt22) {
    const ActivationCode& dialog = show(make<ActivationCode>());
    const TextStyle& typed = dialog.field().GetInputNode().style();
    EXPECT_EQ(typed.fontSize, 22);
    EXPECT_EQ(typed.color, kWhite);
    EXPECT_EQ(typed.stroke.size, 0);
}

} // namespace
} // namespace game
