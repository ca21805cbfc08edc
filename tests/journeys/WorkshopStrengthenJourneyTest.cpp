/*
 * Follows a strengthening or an upgrade from the button to its last effect. A test puts a weapon
 * into a module, presses, and then compares the request that the server received, the piece held
 * by the client, the money and the texts on the panel. The pointer to the piece is taken once
 * before the press and read again afterwards, so the tests rely on replies changing that object in
 * place. An upgrade may fail by chance: one test allows three tries, and a fixture with a chosen
 * seed makes the first try fail.
 */
#include "app/util/MathUtil.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Sprite.h"
#include "features/character/FighttingVimController.h"
#include "journeys/WorkshopSteps.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/character/FighttingVim.h"
#include "screens/city/hud/PlayerInfo.h"
#include "ui/dialogs/CustomDialog.h"
#include "ui/widgets/SingleDisplayView.h"

namespace support {
namespace {

using namespace protocol;
using WorkshopStrengthenJourney = Journey;

/// Waits for one banner to play out, and sees that no second follows.
void seeTheEffectOnce(Journey& journey) {
    // The banner must be seen before its end is awaited, since waitGone alone would pass before it
    // had even started. The second that follows is time for a repeated banner to show.
    journey.waitFor(effect());
    journey.waitGone(effect());
    journey.run(1);
    EXPECT_FALSE(Journey::sees(effect()));
}

/// The veteran's upgrade module, with the hero's weapon set in it.
EquipUpgradeNode& openUpgradeOnTheWeapon(Journey& journey) {
    // Logs in by itself, so edits of the player that the login should bring along have to come
    // before this call. The returned panel is a reference into the open workshop.
    journey.logIn("veteran");
    openWorkshop(journey);
    journey.tap(tab(SubFunctionId::Upgrade));
    auto& panel = journey.waitFor<EquipUpgradeNode>();
    journey.drag(wornSlot(kWeapon), node(panel));
    return panel;
}

/// Turns the character panel's carousel to the next character.
void showNextCharacter(Journey& journey) {
    auto& characters = journey.waitFor<CharacterModeNormalLayer>();
    // The index is read before the swipe, so the check asks for exactly one step from wherever the
    // carousel stood. A failed assertion ends only this helper, not the test that called it.
    const int shown = characters.GetCharacterListIndex();
    journey.dragBy(node<SingleDisplayView>(), {-140, 0});
    journey.run(1);
    ASSERT_EQ(characters.GetCharacterListIndex(), shown + 1);
}

TEST_F(WorkshopStrengthenJourney, TheHerosWeaponThenAPetsAreStrengthenedAndStopAtThePlayersLevel) {
    server.editPlayer("veteran", [](devserver::Player& player) { player.vip.level = 1; });
    logIn("veteran");
    openWorkshop(*this);
    auto& panel = waitFor<EquipStrengthenNode>();
    drag(wornSlot(kWeapon), node(panel));
    const PropsEquipAdapter* weapon = panel.GetStrengthenEquip();
    ASSERT_NE(weapon, nullptr);
    // Copied as a number, because the object behind the pointer takes the new level with the
    // reply.
    const int level = weapon->getStrengthenLevel();
    const uint32_t money = server.player("veteran").money;

    tap(caption("Cmn_Strengthen"_key).in(node(panel)));
    seeTheEffectOnce(*this);
    auto& rise = waitFor<FighttingVim>();
    // The figure on the screen counts up over time, so it is polled until it reaches the value
    // that the controller calculates.
    waitUntil([&] { return rise.shownValue() == FighttingVimController::calculateCurrentFightVim(); },
              "the fight power counted up");
    screenshot("workshop-fight-power-rise");
    const auto sentForHero = server.received<EquipStrengthenRequest>();
    ASSERT_EQ(sentForHero.size(), 1u);
    // A hero's piece goes out with pet id 0 and slot 12. The pet's request further down carries
    // the pet's own id and the position in the panel instead.
    EXPECT_EQ(std::tuple(sentForHero[0].petDbId, sentForHero[0].slot, sentForHero[0].full), std::tuple(0, 12, false));
    EXPECT_EQ(weapon->getStrengthenLevel(), level + 1);
    // The price is taken from the server and not written here. With 1000 before and 900 after, 100
    // was spent and the panel must show the text for 900.
    const uint32_t spent = money - server.player("veteran").money;
    EXPECT_GT(spent, 0u);
    EXPECT_TRUE(sees(caption(weapon->getStrengthenLevelTxt(0, true)).in(node(panel))));
    EXPECT_TRUE(sees(caption(MathUtil::getNumWithSymbolWanLimit(money - spent)).in(node(panel))));
    screenshot("workshop-strengthen-hero");

    // The pet's weapon is two levels short of the player's level 60: one auto strengthening takes it there.
    showNextCharacter(*this);
    EXPECT_EQ(panel.GetStrengthenEquip(), nullptr) << "a new character empties the panel";
    drag(wornSlot(kWeapon), node(panel));
    const PropsEquipAdapter* petsWeapon = panel.GetStrengthenEquip();
    ASSERT_NE(petsWeapon, nullptr);
    // Shows that the button worked before, which gives its being off at the limit a meaning.
    EXPECT_TRUE(buttonOn(panel, EquipStrengthenNode::kFullMenu));
    tap(caption("VIP_OneStepStrengthFull"_key).in(node(panel)));
    seeTheEffectOnce(*this);
    // The list still holds the hero's request, so the pet's is the last one.
    const auto sentForPet = server.received<EquipStrengthenRequest>().back();
    const int petDbId = server.player("veteran").pets.front().dbId;
    EXPECT_EQ(std::tuple(sentForPet.petDbId, sentForPet.slot, sentForPet.full), std::tuple(petDbId, kWeapon, true));
    EXPECT_EQ(petsWeapon->getStrengthenLevel(), 60);
    EXPECT_FALSE(buttonOn(panel, EquipStrengthenNode::kMenu));
    EXPECT_FALSE(buttonOn(panel, EquipStrengthenNode::kFullMenu));
    EXPECT_TRUE(sees(caption("(" + text("Cmn_LevelLimit"_key) + ")")));
    screenshot("workshop-strengthen-pet-at-limit");
}

TEST_F(WorkshopStrengthenJourney, AnUpgradeKeepsTheLevelWhenTickedAndTheLastOfAChainLeavesNothingToPress) {
    auto& panel = openUpgradeOnTheWeapon(*this);
    const PropsEquipAdapter* weapon = panel.GetCurrentUpgradeEquipAdapter();
    ASSERT_NE(weapon, nullptr);
    // Kept as a number: once the upgrade succeeds, the weapon itself has this id and its own
    // destination is another.
    const int next = weapon->getComposeDestID();
    // An adapter with nothing but an id, used to look up the name of the item to come.
    PropsEquipAdapter product;
    product.setDataID(next);
    EXPECT_TRUE(sees(caption(product.getName()).in(node(panel)))) << "the preview shows the next item";
    const int keep = weapon->getUpgradeKeepOriginalLevelCostGold();
    const int level = weapon->getStrengthenLevel();
    // At level 0, a kept level and a lost one would look the same.
    ASSERT_GT(level, 0);
    screenshot("workshop-upgrade-preview");

    // A try may fail; the veteran has the materials three times over.
    for (int attempt = 0; attempt < 3 && weapon->getID() != next; ++attempt) {
        tap(caption("Cmn_Upgrade"_key).in(node(panel)));
        auto& dialog = waitFor<CustomDialog>();
        tap(picture("main_check_box_0_off.png").in(node(dialog)));
        if (attempt == 0)
            screenshot("workshop-upgrade-keep-level");
        tap(caption("Cmn_EquipeUpgrages_ButtonTip"_key).in(node(dialog)));
        waitGone(node<CustomDialog>());
        // Lets the reply change the piece before the loop's condition reads its id.
        run(0.2f);
        // The price of keeping the level sits above the lowest eight bits: a price of 10 is sent
        // as 2560.
        EXPECT_EQ(server.received<ItemMakeRequest>().back().flags, keep * 256);
    }
    ASSERT_EQ(weapon->getID(), next);
    seeTheEffectOnce(*this);
    const auto request = server.received<ItemMakeRequest>().back();
    // The hero is -1 in this request, where the strengthening request has 0.
    EXPECT_EQ(std::tuple(request.petDbId, request.productId, request.index), std::tuple(-1, next, 100012));
    EXPECT_EQ(weapon->getStrengthenLevel(), level) << "kept";

    EXPECT_FALSE(sees(caption(product.getName()).in(node(panel)))) << "nothing follows the end of the chain";
    EXPECT_FALSE(buttonOn(panel, EquipUpgradeNode::kMenu));
    EXPECT_FALSE(buttonOn(panel, EquipUpgradeNode::kGoldMenu));
    EXPECT_TRUE(sees(caption("(" + text("EquipUpgrade_EndOfChain"_key) + ")")));
    screenshot("workshop-upgrade-end-of-chain");
}

/// The veteran's weapon, whose first upgrade this seed fails.
class FailedUpgradeJourney : public Journey {
protected:
    // Whether a try fails depends on the server's random draws, so a change in what it draws
    // beforehand may call for another seed. The assertion on the unchanged id reports that.
    static constexpr uint32_t kFailingSeed = 3;

    FailedUpgradeJourney() : Journey([](devserver::Options& options) { options.seed = kFailingSeed; }) {}
};

TEST_F(FailedUpgradeJourney, AFailedTryLeavesTheMoneyThatTheServerKeptOnThePanelAndTheHud) {
    auto& panel = openUpgradeOnTheWeapon(*this);
    const PropsEquipAdapter* weapon = panel.GetCurrentUpgradeEquipAdapter();
    ASSERT_NE(weapon, nullptr);
    const int before = weapon->getID();
    const uint32_t money = server.player("veteran").money;

    tap(caption("Cmn_Upgrade"_key).in(node(panel)));
    tap(caption("Cmn_EquipeUpgrages_ButtonTip"_key).in(node<CustomDialog>()));
    waitUntil([&] { return server.received<ItemMakeRequest>().size() == 1; }, "the upgrade sent");
    // A failure leaves the piece as it was, so there is no change of id to wait for.
    run(1);
    ASSERT_EQ(weapon->getID(), before) << "The seed no longer fails the first try.";
    waitForToast("EquipUpgrade_Fail"_key);
    // The server's figure is the measure for the client's state, the panel and, once the workshop
    // is closed, the HUD.
    const uint32_t kept = server.player("veteran").money;
    EXPECT_LT(kept, money) << "a failed try spends the recipe's money";
    EXPECT_EQ(playerState().getMoney(), kept);
    EXPECT_TRUE(sees(caption(MathUtil::getNumWithSymbolWanLimit(kept)).in(node(panel))));
    screenshot("workshop-upgrade-failed");

    tap(picture("main_close_0_normal.png"));
    waitGone(node<EquipLayer>());
    waitFor(caption(MathUtil::getNumWithSymbolWanLimit(kept)).in(node<PlayerInfo>()));
}

} // namespace
} // namespace support
