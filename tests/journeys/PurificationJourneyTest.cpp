#include "data/player/GamePlayNetController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/character/panel/CharacterModeNormalLayer.h"
#include "screens/items/workshop/EquipPurificationNode.h"
#include "screens/workshop/EquipLayer.h"
#include "ui/widgets/SingleDisplayView.h"

namespace support {
namespace {

using protocol::EquipPurificationRequest;
using protocol::PurifyOp;

/// The veteran's hat, whose three added properties are Attack, Magic Defence and Critical.
constexpr int kHatPosition = 3, kHatGrid = 3;

Finder purificationTab() {
    return node<MenuToggle>([](const MenuToggle& toggle) {
        return toggle.tag() == static_cast<int>(SubFunctionId::Purification) && toggle.parent() &&
               toggle.parent()->tag() == EquipLayer::kTabMenu;
    });
}

Finder strengthenTab() {
    return node<MenuToggle>([](const MenuToggle& toggle) {
        return toggle.tag() == static_cast<int>(SubFunctionId::Strengthen) && toggle.parent() &&
               toggle.parent()->tag() == EquipLayer::kTabMenu;
    });
}

Finder wornHat() {
    return node<SlotNode>([](const SlotNode& slot) {
        return slot.GetSlotType() == CharacterModeNormalLayer::kEquipSlotType && slot.GetSlotIndex() == kHatPosition;
    });
}

/// The five line entries of a request: the line, or -1 for one that stays.
std::vector<int> entriesOf(const EquipPurificationRequest& request) {
    std::vector<int> entries;
    for (size_t line = 0; line < request.locked.size(); ++line)
        entries.push_back(request.locked[line] ? -1 : static_cast<int>(line));
    return entries;
}

class Purifying : public Journey {
protected:
    /// The added properties, by line, as the client and the server hold them.
    static auto valuesOf(const SCommunityEquipInfo& equip) { return std::pair(equip.addedTypes, equip.addedValues); }
    auto clientHat() const {
        return valuesOf(playerState().getCharacterPlayer()->GetEquipItemGridInfoByIndex(kHatGrid)->equip);
    }
    auto serverHat() const { return valuesOf(server.player("veteran").equipment[kHatGrid].equip); }

    /// Purifies by silver, with the lock confirmed, and waits for the roll. The question is pictured when named.
    void roll(EquipPurificationNode& panel, const std::string& question = {}) {
        const size_t before = server.received<EquipPurificationRequest>().size();
        tap(caption("Cmn_PurificationByMoney"_key).in(node(panel)));
        if (!question.empty()) {
            waitFor(caption("Cmn_OK"_key));
            screenshot(question);
        }
        tap(caption("Cmn_OK"_key));
        waitUntil([&] { return panel.IsRollPending(); }, "the roll");
        const auto sent = server.received<EquipPurificationRequest>();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().petDbId, 0);
        EXPECT_EQ(sent.back().op, PurifyOp::ByMoney);
        EXPECT_EQ(sent.back().index, protocol::kWornIndexOffset + kHatGrid);
        EXPECT_THAT(entriesOf(sent.back()), testing::ElementsAre(0, -1, 2, -1, -1));
    }
    /// The save confirmation is up, and the workshop stayed where it was.
    void expectAskedToSave(const EquipLayer& workshop) {
        waitFor(caption("EquipPurificationSaveConfirm"_key));
        EXPECT_EQ(workshop.module(), SubFunctionId::Purification);
    }
};

TEST_F(Purifying, ARollIsAskedAboutBeforeLeavingAndIsKeptOnlyWhenSaved) {
    logIn("veteran");
    tap(hudIcon(FunctionId::Workshop));
    auto& workshop = waitFor<EquipLayer>();
    run(0.5f);
    tap(purificationTab());
    auto& panel = waitFor<EquipPurificationNode>();
    auto& hero = waitFor<CharacterModeNormalLayer>();
    drag(wornHat(), node(panel));
    ASSERT_NE(panel.GetCurrentPurificationEquip(), nullptr);
    const auto old = clientHat();
    ASSERT_EQ(old, serverHat());

    // Line 1 of three stays as it is.
    tap(caption("EquipAddAttrib_TypeName4"_key).in(node(panel)));
    EXPECT_TRUE(sees(picture("equip_purification_lock.png").in(node(panel))));
    roll(panel, "purification-lock-question");
    screenshot("purification-roll");

    // A tab asks; Cancel throws the roll away.
    tap(strengthenTab());
    expectAskedToSave(workshop);
    screenshot("purification-ask-to-save");
    tap(caption("Cmn_CANCEL"_key));
    waitGone(caption("EquipPurificationSaveConfirm"_key));
    EXPECT_FALSE(panel.IsRollPending());
    EXPECT_EQ(clientHat(), old);
    EXPECT_EQ(serverHat(), old);
    screenshot("purification-discarded");

    // The close button asks; OK keeps the roll.
    roll(panel);
    tap(picture("main_close_0_normal.png"));
    expectAskedToSave(workshop);
    tap(caption("Cmn_OK"_key));
    waitUntil([&] { return !panel.IsRollPending(); }, "the save");
    EXPECT_EQ(server.received<EquipPurificationRequest>().back().op, PurifyOp::Save);
    EXPECT_THAT(entriesOf(server.received<EquipPurificationRequest>().back()), testing::ElementsAre(0, -1, 2, -1, -1));
    const auto kept = serverHat();
    EXPECT_EQ(clientHat(), kept);
    EXPECT_EQ(kept.first[1], old.first[1]) << "the locked line stays";
    EXPECT_EQ(kept.second[1], old.second[1]);
    screenshot("purification-saved");

    // The carousel asks too, and does not turn.
    roll(panel);
    dragBy(node<SingleDisplayView>().in(node(hero)), {-120, 0});
    expectAskedToSave(workshop);
    EXPECT_EQ(hero.GetCharacterListIndex(), 0);
    tap(caption("Cmn_CANCEL"_key));
    waitGone(caption("EquipPurificationSaveConfirm"_key));
    EXPECT_EQ(clientHat(), kept);
    EXPECT_EQ(serverHat(), kept);

    // With nothing to keep, the close button closes.
    tap(picture("main_close_0_normal.png"));
    waitGone(node<EquipLayer>());
}

} // namespace
} // namespace support
