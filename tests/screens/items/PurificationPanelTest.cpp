/*
 * Plays the equipment purification panel as a player would, by tapping its words and slots, then
 * reads the requests it sends and feeds back the server's answers by hand. The fixture gives the
 * player just enough stones for one roll and builds the panel; a test puts a piece in with
 * SetPurificationEquip, presses a button, confirms any dialog and calls answerRoll. A roll stays
 * pending in the panel until it is thrown away or saved, and the piece's stored values change on a
 * successful save reply. The bag and the warehouse are shared between tests, so the fixture
 * empties the grids it filled.
 */
#include "data/items/ItemBags.h"
#include "engine/base/Missing.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "features/character/CharacterSlots.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NotifyObjects.h"
#include "net/time/GameClock.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/ScreenFixture.h"
#include "screens/items/workshop/EquipPurificationNode.h"
#include "ui/dialogs/DialogLayer.h"
#include "ui/text/Font.h"
#include "ui/toasts/Toast.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/UIUtil.h"

namespace game {
namespace {

using namespace protocol;
using support::findShownLabel;
using testing::ElementsAre;
using testing::IsEmpty;

/// A grade-3 cap, which costs 2000 silver or 10 gold and five Rain Meltstones a roll.
constexpr int kCap = 1083, kRainStone = 531, kCapPosition = 3, kCapGrid = 3;
/// Where the workshop puts the module, by its centre.
constexpr Vec2 kModulePlace{590, 215};

/// Attack, Defence and Hit, with values of quality 3.
const SCommunityEquipInfo kWorn{.quality = 3, .addedValues = {120, 30, 80}, .addedTypes = {1, 2, 7}};
// Differs from kWorn in the first and third lines and keeps the second (type 2, value 30), as a
// roll with Defence locked would. The tests tell new from old by "Magic Attack" and "+176".
const SCommunityEquipInfo kRolled{.quality = 3, .addedValues = {176, 30, 100}, .addedTypes = {3, 2, 8}};

/// What the workshop hears of the panel's slots.
struct Workshop final : EquipPurificationNodeListener {
    // Presses and releases share one list, so a test can check their order as well as the slot's
    // tag.
    std::vector<std::string> heard;

    void EquipPurificationNode_SlotNode_TouchBegin(EquipPurificationNode&, SlotNode& slot, const Touch&) override {
        heard.push_back(format("begin %d", slot.tag()));
    }
    void EquipPurificationNode_SlotNode_TouchEnded(EquipPurificationNode&, SlotNode& slot, const Touch&) override {
        heard.push_back(format("ended %d", slot.tag()));
    }
};

/// A level-60 VIP who wears the cap, with stones in the bag and the warehouse, and the panel beside it.
class PurificationPanel : public ScreenFixture {
protected:
    PurificationPanel() {
        state.getCharacterPlayer()->setAttribInfo({.nickname = "Aldric", .dbId = kPlayerId, .level = 60});
        state.baseInfo.money = 50'000;
        state.baseInfo.gold = 500;
        // The expiry lies years after the server time set on the next line, so the membership is
        // current whatever day the test runs on.
        state.vip = {.level = 6, .expiry = {20360101}};
        CGameClock::sharedGameClock().SetServerTime({20261229, 1200});
        state.getCharacterPlayer()->SetEquip(kCapGrid, {kCap, 1, kWorn});
        // Three stones here and two in the warehouse make exactly the five that one roll costs, so
        // the panel has to add up both stores.
        bag.updatePropsDataByIndex(0, {kRainStone, 3, {}});
        warehouse.updateDataItemByIndex(5, {kRainStone, 2, {}});
        GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::Purification, false);
        scene();
        panel = make<EquipPurificationNode>();
        panel->SetEquipPurificationNodeListener(&workshop);
        scene().place(panel, kModulePlace);
        step();
    }
    // The two stores outlive the fixture; stones left in them would be counted by later tests.
    ~PurificationPanel() override {
        bag.updatePropsDataByIndex(0, {});
        warehouse.updateDataItemByIndex(5, {});
    }

    // The adapters are indexed by position on the character, whereas SetEquip and capNow take a
    // grid index. Both are 3 for the cap, but the amulet has position 2 and grid 16, so the two
    // must not be swapped.
    Ptr<PropsEquipAdapter> wornCap() const { return CharacterSlots::equipmentAdapters(state)[kCapPosition]; }
    // Reads the player's own data and not the panel, so a test can tell what was stored from what
    // is merely drawn.
    const SCommunityEquipInfo& capNow() const {
        return state.getCharacterPlayer()->GetEquipItemGridInfoByIndex(kCapGrid)->equip;
    }

    const TextViewFT* findShown(std::string_view words) { return findShownLabel(scene(), words); }
    bool sees(std::string_view words) { return findShown(words) != nullptr; }
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
    // without the tap. The run afterwards gives the screen 0.6 seconds to react before the next
    // check.
    void tapWords(std::string_view words) {
        const TextViewFT* label = findShown(words);
        ASSERT_TRUE(label) << words;
        tap(label->GetRenderSprite()->worldBox().centre());
        run(0.6f);
    }
    // The tag must belong to a direct child of the panel, as the result is dereferenced at once.
    void tapSlot(int tag) {
        tap(UIUtil::getNodePositionInWorld(*panel->childByTag(tag)));
        run(0.6f);
    }

    /// Beside the panel, in the screen that holds it.
    DialogLayer* dialog(int id) { return panel->parent()->childByTag<DialogLayer>(id); }
    // A button's enum value doubles as the tag of its menu item, which is how the item is found.
    void answer(int id, DialogButton button) {
        DialogLayer* shown = dialog(id);
        ASSERT_TRUE(shown) << "dialog " << id;
        tap(shown->GetMenu().childByTag(static_cast<int>(button))->worldBox().centre());
        run(0.6f);
    }

    /// The five line entries of the last purification request.
    std::vector<int> sentEntries() const {
        const auto request = sent.last<EquipPurificationRequest>().value();
        std::vector<int> entries;
        // A free line gives its own index and a locked one -1. The cap has three lines, yet the
        // request has five: with Defence locked the result is 0, -1, 2, -1, -1, so the two absent
        // lines count as locked.
        for (size_t line = 0; line < request.locked.size(); ++line)
            entries.push_back(request.locked[line] ? -1 : static_cast<int>(line));
        return entries;
    }
    // The default amounts fit a silver roll with one lock: 50'000 - 2000 = 48'000 silver and 500 -
    // 10 = 490 gold.
    void answerRoll(PurifyOp op = PurifyOp::ByMoney) {
        receive(EquipPurificationReply{
            .result = 1, .index = 100003, .money = 48'000, .gold = 490, .op = op, .roll = kRolled});
        run(0.6f);
    }

    static support::ShownText failure(std::string words) {
        return {std::move(words), MutiToastDisplayController::findColor(ToastKind::Failure)};
    }

    Ptr<EquipPurificationNode> panel;
    Workshop workshop;
    PropsBag& bag = PropsBag::sharedPropsBag();
    Warehouse& warehouse = Warehouse::sharedWarehouse();
    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
};

TEST_F(PurificationPanel, APieceShowsItsLinesPricesAndStonesAndTheLastFreeLineCannotBeLocked) {
    // Taken by reference before the piece goes in and read again after later steps, so it has to
    // follow the newest notice: first operateId 5, then a true value once the purify button is
    // pressed.
    const auto& guide = payloadOf<NotifyGuideOperateObject>(notify::kGuideEquipPurification);
    const auto& byMoney =
        *panel->childByTag(EquipPurificationNode::kMenu)->childByTag<MenuItem>(EquipPurificationNode::kByMoney);
    EXPECT_FALSE(byMoney.isEnabled()) << "nothing to purify yet";
    panel->SetPurificationEquip(wornCap());
    step();
    EXPECT_TRUE(byMoney.isEnabled());
    ASSERT_TRUE(guide.has_value());
    EXPECT_EQ(guide->operateId, 5) << "point at the purify button";
    for (const char* words : {"Attack", "+120", "Defence", "Hit", "2000", "10", "Rain Meltstone", "5/5", "50K"})
        EXPECT_TRUE(sees(words)) << words;
    // The piece's name is small beside its slot; the stone's name has the usual size.
    EXPECT_EQ(findShown("Rain Meltstone")->style().fontSize, 18);
    screenshot("purification-piece");

    tapSlot(EquipPurificationNode::kEquipSlot);
    EXPECT_THAT(workshop.heard, ElementsAre("begin 21", "ended 21"));

    // Tapping a line's name toggles its lock. With Defence and Attack locked, Hit is the last free
    // line and its lock is refused.
    tapWords("Defence");
    tapWords("Attack");
    tapWords("Hit");
    EXPECT_THAT(takeToasts(), ElementsAre(red("EquipPurification_CannotLockAll"_key)));
    // The second tap frees Attack again. Defence remains the one locked line, which explains both
    // the 10 gold in the dialog and the single -1 among the first three entries.
    tapWords("Attack");
    tapWords("By Silver");
    EXPECT_TRUE(guide->value) << "the tutorial is done";
    ASSERT_TRUE(dialog(EquipPurificationNode::kLockConfirm));
    EXPECT_TRUE(sees("The locks cost 10 gold.\nPurify now?"));
    screenshot("purification-lock-confirm");
    answer(EquipPurificationNode::kLockConfirm, DialogButton::Ok);
    const auto request = sent.last<EquipPurificationRequest>().value();
    EXPECT_EQ(request.petDbId, 0);
    EXPECT_EQ(request.op, PurifyOp::ByMoney);
    EXPECT_EQ(request.index, 100003);
    EXPECT_THAT(sentEntries(), ElementsAre(0, -1, 2, -1, -1));
}

TEST_F(PurificationPanel, ARollWaitsBesideTheOldValuesUntilThrownAwayOrSaved) {
    panel->SetPurificationEquip(wornCap());
    tapWords("Defence");
    tapWords("By Silver");
    answer(EquipPurificationNode::kLockConfirm, DialogButton::Ok);
    answerRoll();
    EXPECT_TRUE(panel->IsRollPending());
    EXPECT_TRUE(sees("Magic Attack") && sees("+176") && sees("Attack")) << "old and new side by side";
    screenshot("purification-roll");

    tapWords("Keep roll");
    screenshot("purification-save-confirm");
    // Cancel throws the roll away; it does not lead back to the choice between old and new.
    answer(EquipPurificationNode::kSaveConfirm, DialogButton::Cancel);
    EXPECT_FALSE(panel->IsRollPending());
    EXPECT_FALSE(sees("Magic Attack"));
    EXPECT_TRUE(sees("Attack") && sees("+120"));
    EXPECT_EQ(capNow(), kWorn);

    // The lock on Defence outlives the discarded roll: the confirm dialog comes up again without
    // another tap on the line.
    tapWords("By Silver");
    answer(EquipPurificationNode::kLockConfirm, DialogButton::Ok);
    answerRoll();
    tapWords("Keep roll");
    answer(EquipPurificationNode::kSaveConfirm, DialogButton::Ok);
    EXPECT_EQ(sent.last<EquipPurificationRequest>()->op, PurifyOp::Save);
    EXPECT_THAT(sentEntries(), ElementsAre(0, -1, 2, -1, -1)) << "the same lines as the roll";
    // The piece takes over the rolled values when this reply arrives, not when the save request
    // goes out.
    receive(EquipPurificationReply{.result = EquipPurificationReply::kWornDone,
                                   .petDbId = -1,
                                   .index = 100003,
                                   .money = 48'000,
                                   .gold = 490,
                                   .op = PurifyOp::Save,
                                   .roll = kRolled});
    run(0.6f);
    EXPECT_FALSE(panel->IsRollPending());
    EXPECT_EQ(capNow(), kRolled);
    EXPECT_TRUE(sees("Magic Attack") && sees("+176")) << "the kept roll is the current one";
    EXPECT_FALSE(sees("+120"));
}

/// Each roll is paid for, and only the last one stays shown: a press before the last roll has come would pay for one
/// that the player never sees.
TEST_F(PurificationPanel, APressWaitsForTheLastRollsAnswer) {
    const auto rolls = [&] { return std::ranges::count(sent.ids(), EquipPurificationRequest::kId); };
    panel->SetPurificationEquip(wornCap());
    tapWords("By Silver");
    tapWords("By Silver");
    EXPECT_EQ(rolls(), 1);
    answerRoll();
    // A roll that is still on show does not block the next one; an unanswered request does.
    tapWords("By Silver");
    EXPECT_EQ(rolls(), 2);
}

TEST_F(PurificationPanel, ARefusedSaveLeavesThePieceAsItWas) {
    panel->SetPurificationEquip(wornCap());
    tapWords("By Silver");
    EXPECT_FALSE(dialog(EquipPurificationNode::kLockConfirm)) << "no lock, nothing to confirm";
    answerRoll();
    panel->ShowDialogSaveConfirm();
    answer(EquipPurificationNode::kSaveConfirm, DialogButton::Ok);
    // The refusal still carries the rolled values, so the checks below prove that the panel goes
    // by the result and not by the presence of a roll.
    receive(EquipPurificationReply{.result = 0, .petDbId = -1, .index = 100003, .op = PurifyOp::Save, .roll = kRolled});
    run(0.6f);
    EXPECT_FALSE(panel->IsRollPending());
    EXPECT_EQ(capNow(), kWorn);
    EXPECT_TRUE(sees("+120"));
    EXPECT_FALSE(sees("Magic Attack"));
}

TEST_F(PurificationPanel, ARollThatComesAfterAnotherPieceWasPutInIsNotThatPiecesRoll) {
    constexpr int kAmuletPosition = 2, kAmuletGrid = 16;
    // The second piece has the same item id and the same values as the cap, so only its place
    // tells the two apart.
    state.getCharacterPlayer()->SetEquip(kAmuletGrid, {kCap, 1, kWorn});
    panel->SetPurificationEquip(wornCap());
    tapWords("By Silver");
    panel->SetPurificationEquip(CharacterSlots::equipmentAdapters(state)[kAmuletPosition]);
    answerRoll();
    EXPECT_FALSE(panel->IsRollPending());
    EXPECT_FALSE(sees("Magic Attack"));
}

TEST_F(PurificationPanel, NothingIsSentThatThePlayerCannotPayFor) {
    panel->SetPurificationEquip(wornCap());
    struct Case {
        const char* change;
        std::function<void()> setUp;
        const char* button;
        support::ShownText toast;
    };
    // The shortages are one unit each: 1999 of 2000 silver, 3 + 1 = 4 of 5 stones, and 19 gold
    // where a gold roll with one lock costs 10 + 10 = 20.
    const Case cases[] = {
        {"no VIP", [&] { state.vip.level = 0; }, "By Gold", failure(formatText("VIP_NoPowerTip"_key, 1))},
        {"little silver", [&] { state.baseInfo.money = 1999; }, "By Silver", red("Cmn_NotEnough_Money"_key)},
        {"four stones",
         [&] {
             warehouse.updateDataItemByIndex(5, {kRainStone, 1, {}});
         },
         "By Silver", red("Cmn_NotEnough_MeltingStone"_key)},
        {"gold for the price only", [&] { state.baseInfo.gold = 19; }, "By Gold", red("Cmn_NotEnough_Gold"_key)},
    };
    tapWords("Attack");
    for (const Case& each : cases) {
        const auto saved = std::tuple(state.vip, state.baseInfo.money, state.baseInfo.gold);
        each.setUp();
        tapWords(each.button);
        // A refusal may come before or after the lock dialog, so the dialog is answered only if it
        // is there.
        if (dialog(EquipPurificationNode::kLockConfirm))
            answer(EquipPurificationNode::kLockConfirm, DialogButton::Ok);
        auto toasts = takeToasts();
        ASSERT_FALSE(toasts.empty()) << each.change;
        EXPECT_EQ(toasts.back(), each.toast) << each.change;
        // Puts everything back so that the next case lacks one thing alone. The warehouse is
        // outside the saved tuple and is refilled separately.
        std::tie(state.vip, state.baseInfo.money, state.baseInfo.gold) = saved;
        warehouse.updateDataItemByIndex(5, {kRainStone, 2, {}});
    }
    EXPECT_THAT(sent.ids(), IsEmpty());
}

} // namespace
} // namespace game
