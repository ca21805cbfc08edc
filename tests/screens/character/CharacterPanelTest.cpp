/*
 * Drives the character panel with taps, swipes and server replies, and compares what it draws with
 * the player state. The fixture fills that state with the veteran before it makes the scene, and
 * open() then places the panel in the wanted mode, hooks up the recording listener and loads the
 * list. From there a test reads the panel through its slots and labels, and the state through
 * wornBy(). Details, dialogs and toasts are looked for in the global layers, not under the panel.
 */
#include "data/adapters/HoroscopeAdapter.h"
#include "data/items/HoroscopeBag.h"
#include "data/rules/PlayerRules.h"
#include "engine/base/Missing.h"
#include "features/character/FightPower.h"
#include "features/character/FighttingVimController.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "screens/ScreenFixture.h"
#include "screens/character/FirstHoroscope.h"
#include "screens/character/panel/CharacterModeHoroscopeLayer.h"
#include "screens/character/panel/CharacterModeNormalLayer.h"
#include "screens/character/panel/CharactorPropertyTips.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogLayer.h"
#include "ui/text/Font.h"
#include "ui/widgets/UIUtil.h"

namespace game {
namespace {

using namespace protocol;
using testing::Contains;
using testing::Field;
using testing::Not;

// The touch points below are offsets from here, taken as the middle of the panel. With the size
// below it covers 15 to 375 across and 15 to 415 upwards, so an offset of -200 is its bottom edge.
constexpr Vec2 kPanelAt{195, 215};
constexpr Size kPanelSize{360, 400};

// Keeps the list index at the time of each switch, so a test can check the order as well as the
// number of switches.
struct Switches final : CharacterModeListener {
    std::vector<int> shown;
    void CharacterMode_CharacterSwitch(CharacterModeLayer& panel) override {
        shown.push_back(panel.GetCharacterListIndex());
    }
};

// Stands in for the owner of the panel. The answer it gives to a slot touch decides whether the
// panel goes on to show the item's popup.
struct EquipHost final : CharacterModeNormalListener {
    bool handles = false;
    int begins = 0;
    bool CharacterModeNormal_SlotNode_Equip_TouchBegin(CharacterModeNormalLayer&, SlotNode&, const Touch&) override {
        ++begins;
        return handles;
    }
};

/// The ready-made account "veteran": a level-60 hero in the best that fits, four companions, the first following.
class CharacterPanel : public ScreenFixture {
protected:
    CharacterPanel() {
        makeVeteran();
        scene();
    }

    // The order matters: the hero is dressed first because the last companion borrows one of his
    // pieces, and the companions are flushed before their attributes are read back for the
    // follower and the skill.
    void makeVeteran() {
        GameCharacterPlayer& hero = *state.getCharacterPlayer();
        hero.setAttribInfo({.nickname = "Aldric",
                            .dbId = kPlayerId,
                            .occupation = 0,
                            .level = 60,
                            .experience = PlayerRules::experienceNeeded(60) / 100 * 45,
                            .physical = 90,
                            .magic = 75,
                            .supernatural = 62,
                            .hp = 5400,
                            .physicalAttack = 610,
                            .physicalDefence = 420,
                            .divineAttack = 95,
                            .divineDefence = 70,
                            .magicAttack = 380,
                            .magicDefence = 300,
                            .ratings = {12, 9, 30, 8, 5, 4}});
        // Leaves the best quality that fits in each slot. The comparison is strict, so among
        // equals the first in the table stays: qualities 2, 4, 4 end with the second item.
        for (const auto& [id, item] : DataTools::getInstance().tables().items) {
            const int slot = static_cast<int>(item.equipType);
            const bool better =
                !hero.GetEquipItemGridInfoByIndex(slot) ||
                item.quality > DataTools::getInstance().getItemDataById(hero.GetEquipItemIDByIndex(slot))->quality;
            if (item.IsEquip() && hero.IsValidEquipIndex(slot) && item.IsInOcc(0) && item.IsInLevel(60) && better)
                hero.SetEquip(slot, {id, 1});
        }
        // The first four pets in table order become companions 0 to 3 with database ids 700 to
        // 703. Once slot reaches 4 the remaining actors are passed over.
        int slot = 0;
        for (const auto& [id, actor] : DataTools::getInstance().tables().actors) {
            if (!actor.IsPet() || slot == 4)
                continue;
            // The companion has to be added before the next line, which dereferences the pet at
            // that slot.
            state.addCharacter(slot, 700 + slot);
            GameCharacterPet& pet = *state.getCharacterPet(slot);
            pet.setAttribInfo({.dbId = 700 + slot,
                               .libId = id,
                               .level = 40,
                               .physical = 60,
                               .magic = 55,
                               .supernatural = 50,
                               .hp = 2000,
                               .physicalAttack = 200});
            // The flush gets the current slot, and the increment then moves on to the next
            // companion.
            state.flushCharacterAttrib(slot++);
        }
        // Only the last companion wears something, in its fourth position.
        state.getCharacterPet(3)->SetEquip(3, hero.GetEquipItemGridInfoByIndex(hero.equipSlotAt(3))
                                                  ? *hero.GetEquipItemGridInfoByIndex(hero.equipSlotAt(3))
                                                  : SCommunityEquipGridInfo{});
        // Reads the flushed attributes of companion 0, so this has to follow the loop above. The
        // skill on the next line comes from the same companion.
        state.baseInfo.followPetLibId = state.characterAttrib(0).libId;
        state.playerSkillId = DataTools::getInstance().getActorDataById(state.characterAttrib(0).libId).skillId;
        // Flushed here rather than right after setAttribInfo, so that it comes after the hero's
        // equipment is in place.
        state.flushCharacterAttrib(kPlayerSlot);
        state.lineup = {kPlayerId};
    }

    template <class Panel>
    Ptr<Panel> open() {
        auto panel = scene().place(make<Panel>(-52, kPanelSize), kPanelAt);
        // The listener goes in before the reload, because the reload itself reports a switch to
        // index 0 and the carousel test counts on seeing it.
        panel->SetModeListener(&switches);
        panel->ReloadCharacterList();
        step();
        return panel;
    }

    void swipeToNextCharacter() {
        // A drag of 120 points to the left, from x 245 to x 125, moves on by one character. The
        // run after it gives the panel time to settle before a test reads the index.
        drag(kPanelAt + Vec2(50, 40), kPanelAt + Vec2(-70, 40));
        run(0.3f);
    }

    void tapNode(const Node& node) { tap(UIUtil::getNodePositionInWorld(node)); }

    /// The item id in each of the six slots.
    static std::vector<int> worn(const CharacterModeNormalLayer& panel) {
        std::vector<int> ids;
        for (int position = 0; position < 6; ++position) {
            // Each of the six slots must have a data node bound, even an empty one, as the node is
            // dereferenced below.
            const DataNode* item = panel.GetEquipSlotNodeByIndex(position)->GetBindedDataNode();
            const auto* adapter = dynamic_cast<const DataItemAdapter*>(item->GetDataObject().get());
            // Data of another kind gives -100 instead of being left out, so the list keeps six
            // entries and a mismatch shows at its own position.
            ids.push_back(adapter ? adapter->getID() : -100);
        }
        return ids;
    }

    // The same list as worn() gives, but taken from the player state. A position without a grid
    // becomes kNoId, which is also what the panel's empty slots report, so the two can be compared
    // directly.
    static std::vector<int> wornBy(int slot) {
        std::vector<int> ids;
        for (int position = 0; position < 6; ++position) {
            const ItemGridRef grid = playerState().getItemGridInfoByEquipPos(position, slot);
            ids.push_back(grid ? grid->itemId : kNoId);
        }
        return ids;
    }

    // Looks through the direct children of the toast node and gives null when no details are open,
    // so it serves for checking both the opening and the closing.
    static const CharactorPropertyTips* shownTips() {
        for (const auto& child : globalUi().getGlobalToastNode().children())
            if (const auto* tips = dynamic_cast<const CharactorPropertyTips*>(child.get()))
                return tips;
        return nullptr;
    }

    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
    SheetHandle horoscopeSheet{"texture/package/horoscope.plist"};
    Switches switches;
};

TEST_F(CharacterPanel, ShowsEveryCharacterOfTheCarouselInItsOwnSixSlots) {
    const auto panel = open<CharacterModeNormalLayer>();
    // The hero and his four companions.
    ASSERT_EQ(state.getCharacterCount(), 5);
    EXPECT_EQ(worn(*panel), wornBy(kPlayerSlot));
    EXPECT_EQ(std::ranges::count(worn(*panel), kNoId), 0) << "the veteran wears all six";
    screenshot("character-panel-hero");

    for (int position = 1; position < 5; ++position) {
        swipeToNextCharacter();
        ASSERT_EQ(panel->GetCharacterListIndex(), position);
        // A place in the carousel is not a character slot, so it is translated before the state is
        // asked.
        EXPECT_EQ(worn(*panel), wornBy(state.getCharacterIndexByArrayIndex(position))) << position;
        EXPECT_EQ(panel->GetDBID(), state.characterAttrib(state.getCharacterIndexByArrayIndex(position)).dbId);
    }
    // The loop ends on the last companion, who wears the hero's own piece in position 3. This
    // proves that a pet's slot can show an item and not just emptiness.
    EXPECT_EQ(worn(*panel)[3], wornBy(kPlayerSlot)[3]);
    screenshot("character-panel-pet");
    // One entry from the first load and one from each of the four swipes.
    EXPECT_EQ(switches.shown, (std::vector{0, 1, 2, 3, 4}));
}

TEST_F(CharacterPanel, TheNameHangsFromTheTopAndTheLevelIsCentredBelowIt) {
    const auto panel = open<CharacterModeNormalLayer>();
    const float top = kPanelSize.height / 2;
    const TextViewFT* level = support::findShownLabel(*panel, labelled(text("Cmn_Level"_key), 60));
    ASSERT_TRUE(level);
    // The search starts at the level's parent so that both labels are found under the same node,
    // whose points the comparison below uses.
    const TextViewFT* name = support::findShownLabel(*level->parent(), playerState().getMainPlayerNickName());
    ASSERT_TRUE(name);
    // Both in the panel's own points, from its centre.
    const auto at = [](const TextViewFT& label, Vec2 fraction) {
        return label.position() + label.GetAnchorPosition(fraction);
    };
    // With a panel 400 high, top is 200: the name's upper edge belongs at 185 and the middle of
    // the level at 160.
    EXPECT_EQ(at(*name, anchor::kTop), Vec2(0, top - 15));
    EXPECT_EQ(at(*level, anchor::kCentre), Vec2(0, top - 40));
}

TEST_F(CharacterPanel, APositionThatWasNeverSentShowsWhatThePetPutsOn) {
    const auto panel = open<CharacterModeNormalLayer>();
    swipeToNextCharacter();
    const int petDbId = panel->GetDBID();
    // The hero's weapon serves as an item that surely exists. The companion shown here has been
    // given no equipment, so after the reply the other five positions must still read kNoId.
    const int sword = state.getCharacterPlayer()->GetEquipItemIDByIndex(state.getCharacterPlayer()->equipSlotAt(1));
    receive(PetEquipOnReply{{kSuccess, petDbId, 1, 0, {sword, 1}, {}}});
    EXPECT_EQ(worn(*panel), (std::vector{kNoId, sword, kNoId, kNoId, kNoId, kNoId}));
}

TEST_F(CharacterPanel, AHostThatHandlesASlotTouchKeepsThePanelFromIt) {
    const auto panel = open<CharacterModeNormalLayer>();
    EquipHost host;
    panel->SetModeNormalListener(&host);
    const SlotNode& weapon = *panel->GetEquipSlotNodeByIndex(1);
    // The popup is recognised by words appearing beneath the slot's item node, which has none
    // while the popup is closed.
    const auto popupShown = [&] { return !wordsOn(*weapon.GetBindedDataNode()).empty(); };
    for (const bool handles : {false, true}) {
        host.handles = handles;
        press(UIUtil::getNodePositionInWorld(weapon));
        step();
        EXPECT_EQ(popupShown(), !handles);
        if (!handles)
            screenshot("character-panel-item");
        lift(UIUtil::getNodePositionInWorld(weapon));
        step();
        EXPECT_FALSE(popupShown());
        run(1); // Not a double tap.
    }
    // The host is asked on both touches, whatever it answers.
    EXPECT_EQ(host.begins, 2);
}

TEST_F(CharacterPanel, TheDetailsShowFourteenValuesAndTheFightPowerOfTheHud) {
    open<CharacterModeNormalLayer>();
    // Comes to the screen point (100, 29), near the bottom edge. The skill row is tapped 22 points
    // higher.
    tap(kPanelAt + Vec2(-95, -200 + 68 - 10 - 44));
    const auto* tips = shownTips();
    ASSERT_TRUE(tips);
    const std::vector<std::string> words = wordsOn(*tips);
    EXPECT_THAT(words, Contains(format("Fight power: %u", FighttingVimController::calculateCurrentFightVim())));
    for (int value = 1; value <= 14; ++value)
        EXPECT_THAT(words, Contains(text(TextKey(format("Character_Detial%d", value)))));
    // The hero's hp as set in makeVeteran(), so the details hold his real values and not just the
    // captions.
    EXPECT_THAT(words, Contains("5400"));
    screenshot("character-panel-details");

    tap({20, 20});
    EXPECT_FALSE(shownTips());
}

/// The details lie among the toasts, over a rest that begins while they are open, so the tap that closes them is
/// theirs.
TEST_F(CharacterPanel, TheDetailsCloseOnATapOverARestThatBeganBeneathThem) {
    // Takes every touch that reaches it and counts it, so the count tells whether the details let
    // a tap through.
    struct Rest : Layer {
        explicit Rest(int& taps) : m_taps(&taps) { takeTouches(TouchPriority::kRestingBox, Claims::Every); }
        bool onTouchBegan(const Touch&) override { return ++*m_taps, true; }
        int* m_taps;
    };
    open<CharacterModeNormalLayer>();
    tap(kPanelAt + Vec2(-95, -200 + 68 - 10 - 44));
    ASSERT_TRUE(shownTips());
    int restTaps = 0;
    Node& restLayer = globalUi().getGlobalSitDialogNode();
    restLayer.setVisible(true);
    // Added after the details have opened, since a layer that starts listening later is the case
    // under test.
    const auto rest = restLayer.addChild(make<Rest>(restTaps));

    tap(kDesignSize.centre());
    EXPECT_FALSE(shownTips());
    EXPECT_EQ(restTaps, 0);
    tap(kDesignSize.centre());
    EXPECT_EQ(restTaps, 1) << "the rest answers once the details are gone";
    // The layer points at the local count and hangs on a global node, so it must go before the
    // test returns.
    rest->removeFromParent();
}

TEST_F(CharacterPanel, TheSkillRowDescribesTheSkillUntilTheNextTouchOnThePanel) {
    const auto panel = open<CharacterModeNormalLayer>();
    // The skill is that of the companion who follows, as set up in makeVeteran().
    const SQTESkillData& skill = *DataTools::getInstance().getSkillDataById(state.playerSkillId);
    tap(kPanelAt + Vec2(-95, -200 + 68 - 10 - 22));
    EXPECT_THAT(wordsOn(panel->GetModeContentRootNode()), Contains(skill.description));
    screenshot("character-panel-skill");
    // The point (195, 365) lies in the upper part of the panel, well away from the skill row at y
    // 51.
    tap(kPanelAt + Vec2(0, 150));
    EXPECT_THAT(wordsOn(panel->GetModeContentRootNode()), Not(Contains(skill.description)));
}

TEST_F(CharacterPanel, ADismissalQueuesThePetShownAndARefusalRebuildsTheList) {
    const auto panel = open<CharacterModeNormalLayer>();
    swipeToNextCharacter();
    swipeToNextCharacter();
    // Two swipes lead to place 2, the second companion. The reference stays useful after the reply
    // because a refusal leaves the pet in the state.
    const SCharacterAttrib& pet = state.characterAttrib(state.getCharacterIndexByArrayIndex(2));
    tap(kPanelAt + Vec2(0, -70));
    auto* dialog = globalUi().getGlobalDialogNode().childByTag<DialogLayer>(20000);
    ASSERT_TRUE(dialog);
    EXPECT_THAT(wordsOn(*dialog), Contains(formatText("recruitDequeueDesc"_key, pet.name)));
    screenshot("character-panel-dismiss");
    tapNode(*dialog->GetMenu().childByTag(static_cast<int>(DialogButton::Ok)));

    const auto request = sent.last<PetAdoptRequest>();
    ASSERT_TRUE(request);
    // The request names the pet by its library id, not by the database id that equipment replies
    // use.
    EXPECT_EQ(std::pair(request->libId, request->mode), std::pair(pet.libId, PetAdoptMode::Dismiss));
    // A result of 0 is the refusal here.
    receive(PetAdoptReply{0, pet.libId, PetAdoptMode::Dismiss});
    // Taking from the queue must yield nothing, as the reply has already used up the entry that
    // the request put there.
    EXPECT_FALSE(state.takePetDismissal()) << "the refusal took the queued id";
    EXPECT_EQ(panel->GetCharacterListIndex(), 0);
}

TEST_F(CharacterPanel, TheHoroscopeModeLocksTheSlotsNotYetOpen) {
    HoroscopeBag& bag = HoroscopeBag::sharedHoroscopeBag();
    const int firstHoroscope = firstOrdinaryHoroscope();
    // Slots 0 to 4 are open and 5 to 7 locked, with one horoscope worn in slot 0. That makes slot
    // 5 the first locked one, which the checks below use.
    for (int slot = 0; slot < 8; ++slot)
        bag.updatePlayerEquipedItemData({.itemId = slot == 0 ? firstHoroscope : kNoId, .opened = slot < 5}, slot);
    const auto panel = open<CharacterModeHoroscopeLayer>();
    EXPECT_TRUE(panel->GetHoroscopeSlotNode(5)->IsLocked());
    EXPECT_FALSE(panel->GetHoroscopeSlotNode(0)->IsLocked());
    screenshot("character-panel-horoscope");

    receive(HoroscopeEquipOnReply{{kSuccess, 1, 0, {.itemId = firstHoroscope}, {}}});
    EXPECT_EQ(panel->GetHoroscopeSlotNode(1)->GetBindedDataNode()->GetDataObjectAs<HoroscopeAdapter>()->getID(),
              firstHoroscope);
    // The reply puts a second copy of the same horoscope in slot 1, so the total is twice the
    // value of one.
    const int total = 2 * panel->GetHoroscopeDataItem(0)->getValue();
    EXPECT_THAT(wordsOn(*panel), Contains(format("Aldric(Horoscope: %d)", total)));

    // A long name is made smaller rather than run over the ornaments on each side of it, 64 wide and 20 in.
    state.getCharacterPlayer()->setAttribInfo({.nickname = "Ember Fox of the Far Reeds", .dbId = kPlayerId});
    receive(HoroscopeEquipOnReply{{kSuccess, 2, 0, {.itemId = firstHoroscope}, {}}});
    const TextViewFT* title =
        support::findShownLabel(*panel, format("Ember Fox of the Far Reeds(Horoscope: %d)", total / 2 * 3));
    ASSERT_NE(title, nullptr);
    // Both margins together take 168 points, which leaves 192 for the title on a panel 360 wide.
    EXPECT_LE(title->worldBox().width, panel->contentSize().width - 2 * (20 + 64));

    tapNode(*panel->GetHoroscopeSlotNode(5));
    EXPECT_THAT(takeToasts(),
                Contains(Field(&support::ShownText::words, format("Reach level %d to open this slot",
                                                                  HoroscopeAdapter::get_unlock_equip_slot_level(5)))));
}

} // namespace
} // namespace game
