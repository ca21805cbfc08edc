#include "features/city/missions/MissionController.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudSteps.h"
#include "journeys/QuestSteps.h"
#include "screens/battle/campaign/SweepPrompt.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/battle/replay/Battle.h"
#include "screens/city/GameWorld.h"
#include "screens/city/guide/GuideLayer.h"

namespace support {
namespace {

/// A player who knows nothing of the game: reads what is shown, presses what is offered, and else follows the tracker.
class Walkthrough : public Journey {
protected:
    void takeATurn() {
        if (director.isChangingScene())
            return;
        if (sees(node<Story>()) || sees(node<GuideLayer>()))
            return tap({400, 300});
        if (sees(node<Battle>())) {
            m_hasFought = true;
            return tapFirstOf({caption("Cmn_OK"_key)});
        }
        if (sees(node<Embattle>()))
            return seatAPet();
        if (sees(node<SweepPrompt>()))
            return tap(caption("onhookBattle"_key));
        if (sees(node<MissionDialog>()))
            return tapFirstOf(
                {picture("ui_mainwindows_quest_talkbutton.png").nth(0), picture("main_close_0_normal.png")});
        if (m_hasFought && (sees(node<BattleMap>()) || sees(node<Sandtable>())))
            return tapFirstOf({tracker(), leaveButton()});
        m_hasFought = false;
        if (sees(node<BattleMap>()))
            return tapFirstOf({enemy(missionController().way.guideTargetId),
                               node<EnemyButton>().nearest(kDesignSize.at(anchor::kRight))});
        if (sees(node<Sandtable>()))
            return tapFirstOf(
                {dungeon(missionController().way.guideMapId), dungeon(missionController().way.guideMapId - 1)});
        if (missionController().newPlayerStage == NewPlayerStage::Underway)
            return tapFirstOf({hudIcon(FunctionId::Formation), picture("main_base_function_switcher.png")});
        tapFirstOf({tracker()});
    }

private:
    void tapFirstOf(std::initializer_list<Finder> choices) {
        if (const auto choice = std::ranges::find_if(choices, sees); choice != choices.end())
            tap(*pointOnScreen(*choice->find()));
    }

    void seatAPet() {
        tap(Embattle::positionOf(1));
        run(0.2f);
        drag(Embattle::positionOf(Formation::kSeats), Embattle::positionOf(1));
        run(0.2f);
        tap(picture("main_close_0_normal.png"));
    }

    bool m_hasFought = false;
};

TEST_F(Walkthrough, ANewcomerIsLedFromTheFirstMissionToTheSecondCity) {
    constexpr int kRoadToHighfell = 120629, kSpottedCap = 2001;
    logIn("newcomer");
    for (int turn = 0; turn < 900 && !server.player("newcomer").hasCompleted(kRoadToHighfell); ++turn) {
        takeATurn();
        run(1.5f);
    }
    const devserver::Player player = server.player("newcomer");
    EXPECT_THAT(player.completedMissions, testing::Contains(kRoadToHighfell));
    EXPECT_EQ(std::ranges::count(player.bag, kSpottedCap, &devserver::Grid::itemId), 0) << "sent for more than needed";
}

} // namespace
} // namespace support
