/*
 * Seats two pets beside the hero, checks the line-up on the server, on the panel and in a battle,
 * and covers a reset that is refused. The first test is one long chain: the battle at its end is
 * fought with the line-up that was dragged together at its start. The server's player is edited
 * before the login, so that the client starts from a known line-up, level and VIP.
 */
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/FighttingVimController.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudSteps.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/battle/replay/Battle.h"
#include "support/Styles.h"

namespace support {
namespace {

using FormationJourney = Journey;

TEST_F(FormationJourney, TwoPetsAreSeatedFormACombinationAndFightFromThere) {
    // Positions past the last seat belong to the list, so the number of seats is also the position
    // of the first listed pet.
    constexpr int kHeroSeat = 4, kFirstListed = Formation::kSeats;
    // A line-up holds one id for each seat, with 0 for an empty one. Here the hero is alone on
    // seat 4.
    server.editPlayer("veteran", [](devserver::Player& player) { player.lineup = {0, 0, 0, 0, player.dbId}; });
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::Formation));
    run(0.5f);

    for (const int seat : {0, 8}) {
        tap(Embattle::positionOf(seat));
        tap(caption("Cmn_OK"_key));
        run(0.1f);
        // Both passes drag from the first place of the list. Once the first pet is seated the
        // second has moved up there, which is why pets 0 and 1 end on seats 0 and 8.
        drag(Embattle::positionOf(kFirstListed), Embattle::positionOf(seat));
        run(0.1f);
    }
    const devserver::Player player = server.player("veteran");
    // Pets stand in a line-up with an offset added to their id, while the hero's id is used as it
    // is.
    const auto petId = [&](size_t index) { return player.pets[index].dbId + protocol::kLineupPetOffset; };
    EXPECT_EQ(player.lineup, (protocol::Lineup{petId(0), 0, 0, 0, player.dbId, 0, 0, 0, petId(1)}));
    waitFor(captionWith(text("embattleCombinationHp"_key)));
    // The panel's power is the one that the HUD counts, for the new line-up.
    const uint32_t power = FighttingVimController::calculateCurrentFightVim();
    waitFor(caption(text("embattleAttackValue"_key) + std::to_string(power)).in(node<Embattle>()));
    for (const size_t index : {0u, 1u}) {
        const std::string name = playerState().getCharacterPetByDBID(petId(index))->name();
        // The cast is unchecked: it relies on captions being TextViewFT nodes.
        EXPECT_EQ(static_cast<TextViewFT&>(waitFor(caption(name).in(node<Embattle>()))).style().fontSize, 18) << name;
    }
    run(4);
    screenshot("formation");
    // The panel's dark lines are plain; every other word, the tips' included, has the captions' outline.
    const std::map<std::string, Outline, std::less<>> inkOnTheBoard = {
        {format("%s %d/8", text("embattleList"_key), Formation::current().list.size()), kNoOutline},
        {labelled(text("battleArenaRrestige"_key), playerState().baseInfo.prestige), kNoOutline},
        {text("embattleCombination"_key), kNoOutline},
        {text("embattleResetDesc"_key), kNoOutline},
    };
    const Embattle& screen = waitFor<Embattle>();
    EXPECT_THAT(outlinesAmiss(screen, inkOnTheBoard), testing::IsEmpty());
    EXPECT_THAT(heldTintsAmiss(screen), testing::IsEmpty());
    // Held down until the lift below, so that the tips are on the board while the outlines are
    // checked a second time.
    press(Embattle::positionOf(8));
    screenshot("formation-tips");
    waitFor(picture("main_tips_bg.png"));
    EXPECT_THAT(outlinesAmiss(screen, inkOnTheBoard), testing::IsEmpty()) << "with the tips";
    lift(Embattle::positionOf(8));

    // The last point lies outside the seats. Pets may leave the board but the hero may not, so the
    // toast must come and the server's line-up must stay as it was.
    drag(Embattle::positionOf(kHeroSeat), Embattle::positionOf(Formation::kPoints - 1));
    waitForToast("commonMessagePlayerCanNotOutFormation"_key);
    EXPECT_EQ(server.player("veteran").lineup, player.lineup);

    tap(picture("main_close_0_normal.png"));
    waitGone(node<Embattle>());
    openChapterMap(*this);
    enterDungeon(*this, 1);
    tap(enemy(1));
    tap(caption("onhookBattle"_key));
    std::vector<int> ownSeats;
    // The field's roles include the enemy's, which are left out by their position. The comparison
    // below also depends on order, so the roles must come in rising seat order.
    for (const auto& [seat, role] : waitFor<Battle>().field().roles())
        if (Formation::isSeat(seat))
            ownSeats.push_back(seat);
    EXPECT_THAT(ownSeats, testing::ElementsAre(0, kHeroSeat, 8));
}

TEST_F(FormationJourney, ARefusedResetIsToldAboveTheSeats) {
    // A low level and no VIP are what the refusal rests on; the veteran's own would not do.
    server.editPlayer("veteran", [](devserver::Player& player) {
        player.level = 4;
        player.vip = {};
    });
    logIn("veteran");
    // Opens the board by its notification instead of the HUD icon, so this test does not depend on
    // the bar being unfolded.
    post(game::notify::kOpenEmbattle);
    waitFor<Embattle>();
    run(0.5f);
    tap(caption("embattleReset"_key));
    waitForToast("embattleNoReset"_key);
    run(0.3f);
    screenshot("formation-no-reset");
}

} // namespace
} // namespace support
