#include "data/DataTools.h"
#include "features/city/guide/GuideDefine.h"
#include "features/city/missions/MissionController.h"
#include "journeys/CampaignSteps.h"
#include "journeys/QuestSteps.h"
#include "journeys/WorkshopSteps.h"
#include "screens/battle/campaign/SweepPrompt.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/battle/replay/Battle.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/GameWorld.h"
#include "screens/city/guide/GuideLayer.h"
#include "screens/city/hud/BaseBar.h"
#include "screens/city/worldmap/WorldMapLayer.h"

namespace support {
namespace {

Finder arrowIn(const Finder& holder) {
    return picture("main_guide_arrow.png").in(holder);
}

/// The HUD's icon that a guide points at.
Finder pointedIcon() {
    return node<HudIcon>([](const HudIcon& icon) { return Journey::sees(arrowIn(node(const_cast<HudIcon&>(icon)))); });
}

/// The folded base bar's switcher, while an arrow points at it in place of an icon behind it.
Finder pointedSwitcher() {
    const auto isPointedAt = [](const BaseBar& bar) {
        return std::ranges::any_of(arrowIn(node(const_cast<BaseBar&>(bar))).all(), [](const Node* arrow) {
            for (const Node* holder = arrow; holder; holder = holder->parent())
                if (dynamic_cast<const HudIcon*>(holder))
                    return false;
            return true;
        });
    };
    return picture("main_base_function_switcher.png").in(node<BaseBar>(isPointedAt));
}

Finder close(const Finder& screen) {
    return picture("main_close_0_normal.png").in(screen);
}

/// A player who knows nothing of the game: reads what is shown, presses what is offered, and else follows the tracker.
/// When a guide brings a new icon to the HUD, the player opens it once and closes it again; the training that a guide
/// points to in the hero's window is looked at on the way.
class Walkthrough : public Journey {
protected:
    void takeATurn() {
        if (director.isChangingScene())
            return;
        if (sees(node<GuideFunctionLayer>()))
            return readTheGuide();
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
        if (sees(node<EquipLayer>()))
            return strengthenOnce();
        if (sees(node<Recruit>()))
            return recruitOnce();
        if (m_isInNewScreen)
            return leaveTheNewScreen();
        if (sees(node<MissionDialog>()) && isRecruiting())
            return tap(caption("recruit"_key).in(node<MissionDialog>()));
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
            return enterTheWayToTheTarget();
        if (sees(node<WorldMapLayer>()))
            return travelOn();
        if (m_toOpen)
            return openTheNewIcon();
        if (!sees(tracker()) && !sees(pointedIcon()) && !sees(pointedSwitcher()))
            return lookForWork();
        tapFirstOf({pointedIcon(), pointedSwitcher(), tracker()});
    }

    /// Of each icon that a guide brought, how often its screen was opened.
    std::map<int, int> opened;

private:
    static bool isRecruiting() {
        const SPlayerMissionData* recruiting = missionController().progressOf(kRecruitMission);
        return recruiting && recruiting->state == 0;
    }

    void tapFirstOf(std::initializer_list<Finder> choices) {
        if (const auto choice = std::ranges::find_if(choices, sees); choice != choices.end())
            tap(*pointOnScreen(*choice->find()));
    }

    /// A touch flies the icon to the HUD, where the next touch finds it pointed at.
    void readTheGuide() {
        if (const Node* icon = pointedIcon().find())
            m_toOpen = icon->tag();
        else if (sees(pointedSwitcher()))
            m_toOpen = m_toOpen.value_or(kBehindTheBar);
        tap({400, 300});
    }

    /// An icon behind the folded bar is pointed at once the bar unfolds.
    void openTheNewIcon() {
        const bool isBarUnfolded = sees(hudIcon(FunctionId::Character));
        if (*m_toOpen == kBehindTheBar && !isBarUnfolded)
            return switchBaseBar(*this);
        if (*m_toOpen == kBehindTheBar) {
            const Node* icon = pointedIcon().find();
            m_toOpen = icon ? std::optional(icon->tag()) : std::nullopt;
            return;
        }
        const Finder icon = hudIcon(static_cast<FunctionId>(*m_toOpen));
        if (!sees(icon))
            return switchBaseBar(*this);
        ++opened[*std::exchange(m_toOpen, std::nullopt)];
        m_isInNewScreen = true;
        tap(icon);
    }

    void leaveTheNewScreen() {
        if (sees(node<CharacterGrowingLayer>()) && !std::exchange(m_hasTrained, true))
            return tap(node<MenuToggle>().holding(caption("Cmn_Train"_key)).in(node<CharacterGrowingLayer>()));
        if (!sees(picture("main_close_0_normal.png")) && !sees(leaveButton()))
            m_isInNewScreen = false;
        tapFirstOf({picture("main_close_0_normal.png"), leaveButton()});
    }

    /// With nothing on the tracker, someone may still have work: the player walks the street from end to end for a
    /// sign overhead, and else travels to a city not yet searched.
    void lookForWork() {
        if (const Node* sign = picture("main_mission_symbol_accept.png").find()) {
            m_searched.clear();
            m_endsReached = 0;
            return talkTo(*this, dynamic_cast<const NPC&>(*sign->parent()).getNpcId());
        }
        if (m_endsReached == 2) {
            m_searched.insert(battleController().currentSceneId);
            m_endsReached = 0;
            if (!sees(hudIcon(FunctionId::WorldMap)))
                switchBaseBar(*this);
            return tap(hudIcon(FunctionId::WorldMap));
        }
        const float before = waitForCity().sceneMap()->crowd().mainPlayer()->position().x;
        // Short of the HUD's columns.
        tap({m_heading > 0 ? 550 : 250, 120});
        run(1.5f);
        if (waitForCity().sceneMap()->crowd().mainPlayer()->position().x == before) {
            m_heading = -m_heading;
            ++m_endsReached;
        }
    }

    void travelOn() {
        const Finder unsearched = node<MenuItem>([this](const MenuItem& city) {
            const Finder picture = support::picture(format("map_world_city_%d.png", city.tag()));
            return !m_searched.contains(city.tag()) && sees(picture.in(node(const_cast<MenuItem&>(city))));
        });
        tapFirstOf({unsearched, leaveButton()});
    }

    /// The target's map, else the furthest map open before it.
    void enterTheWayToTheTarget() {
        for (int map = missionController().way.guideMapId; map > 0; --map)
            if (sees(dungeon(map)))
                return tap(dungeon(map));
    }

    void seatAPet() {
        tap(Embattle::positionOf(1));
        run(0.2f);
        drag(Embattle::positionOf(Formation::kSeats), Embattle::positionOf(1));
        run(0.2f);
        tap(picture("main_close_0_normal.png"));
    }

    /// The workshop's hand shows the weapon dragged onto the panel, and its arrow the button.
    void strengthenOnce() {
        auto& panel = waitFor<EquipStrengthenNode>();
        if (missionController().newPlayerStage == NewPlayerStage::Underway && !panel.GetStrengthenEquip())
            return drag(wornSlot(kWeapon), node(panel));
        if (missionController().newPlayerStage == NewPlayerStage::Underway)
            return tap(caption("Cmn_Strengthen"_key).in(node<EquipStrengthenNode>()));
        tap(close(node<EquipLayer>()));
    }

    /// The tamer's arrow points at a card and then at the invitation; done, at the close button.
    void recruitOnce() {
        if (missionController().newPlayerStage != NewPlayerStage::Underway)
            return tap(close(node<Recruit>()).nearest(kDesignSize.at(anchor::kTopRight)));
        const Finder arrow = arrowIn(node<Recruit>());
        if (!sees(caption("recruitPetInfo"_key)))
            return tap(locate(arrow) - Vec2(waitFor(arrow).worldBox().width / 2 + 15, 0)); // It points left.
        const Finder invite = caption("recruitInvite"_key), leave = close(node<Recruit>()).nearest(arrow);
        const auto distance = [&](const Finder& button) { return (locate(button) - locate(arrow)).length(); };
        tap(distance(invite) < distance(leave) ? invite : leave);
    }

    static constexpr int kBehindTheBar = -1;
    bool m_hasFought = false, m_isInNewScreen = false, m_hasTrained = false;
    std::set<int> m_searched;
    int m_heading = 1, m_endsReached = 0;
    std::optional<int> m_toOpen;
};

/// The icons that the guides of the levels from the second to this one point at, each to be opened once.
std::map<int, int> iconsGuidedUpTo(uint32_t level) {
    std::map<int, int> icons;
    for (uint32_t reached = 2; reached <= level; ++reached)
        for (const GuideDefine& guide : guidesForLevel(reached, [](FunctionId) { return true; }))
            if (!guide.isBanner() && guide.subject != GuideDefine{FunctionId::EliteMission}.subject)
                icons[static_cast<int>(std::holds_alternative<SubFunctionId>(guide.subject)
                                           ? FunctionId::Character // training, in the hero's window
                                           : std::get<FunctionId>(guide.subject))] = 1;
    return icons;
}

TEST_F(Walkthrough, ANewcomerIsLedFromTheFirstMissionToTheEndOfTheChain) {
    logIn("newcomer");
    std::vector<int> everyMission;
    for (const auto& [id, mission] : DataTools::getInstance().tables().missions)
        everyMission.push_back(id);
    ASSERT_FALSE(everyMission.empty());
    const auto hasDoneAll = [&] {
        return server.player("newcomer").completedMissions.size() >= everyMission.size() &&
               missionController().accepted.empty();
    };
    for (int turn = 0; turn < 1500 && !hasDoneAll(); ++turn) {
        takeATurn();
        run(1.5f);
    }
    run(1);
    screenshot("walkthrough-end");
    const devserver::Player player = server.player("newcomer");
    EXPECT_THAT(player.completedMissions, testing::UnorderedElementsAreArray(everyMission)) << "each once";
    EXPECT_TRUE(player.missions.empty());
    EXPECT_FALSE(sees(tracker())) << "nothing is left to offer";
    EXPECT_FALSE(sees(picture("main_mission_symbol_accept.png")));

    EXPECT_FALSE(opened.empty());
    EXPECT_EQ(opened, iconsGuidedUpTo(player.level));
    std::vector<int> companions;
    for (const devserver::Pet& pet : player.pets)
        companions.push_back(pet.libId);
    EXPECT_EQ(std::set(companions.begin(), companions.end()).size(), companions.size()) << "a companion given twice";
}

} // namespace
} // namespace support
