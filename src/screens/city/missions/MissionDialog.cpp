/*
 * Builds the talk window from the top down, with m_area shrinking to the space still free. The
 * statue gets the victor's words and an InspirePanel; other NPCs get their words, a row for each
 * listed mission and at most one service row. Choosing a mission replaces the rows with its text,
 * its rewards and one button, which closes the window and then acts on the mission's current
 * stage.
 */
#include "screens/city/missions/MissionDialog.h"

#include "app/Notify.h"
#include "app/util/MathUtil.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/city/missions/MissionRules.h"
#include "features/shop/BlackMarketController.h"
#include "screens/activities/boss/InspirePanel.h"
#include "screens/city/Portraits.h"
#include "screens/city/missions/MissionParts.h"
#include "screens/city/persons/NPC.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Effects.h"

namespace game {

namespace {

using Mission = SMissionData_Usual;

constexpr int kRowFontSize = 20;
constexpr float kRowStep = 38, kGap = 5;
constexpr Color kNameColor{248, 255, 61}, kMissionTextColor{104, 33, 0};

/// How a mission looks at one stage of its life.
struct Look {
    std::string_view icon;
    TextKey state;
    Color stateColor;
    TextKey action;
};

// The stages are tested in the same order as in act(), so the caption names what the button will
// do; change both together.
Look lookOf(const Mission& mission) {
    const MissionController& missions = missionController();
    if (!missions.isAccepted(mission.id))
        return {"ui_mainwindows_quest_receiveicon.png", "missionNoAlready"_key, kGreen, "missionNowAccept"_key};
    if (missions.canHandIn(mission))
        return {"ui_mainwindows_quest_completeicon.png", "missionAlready"_key, kGreen, "bossGetAward"_key};
    // A new-player mission whose goal is met, still waiting for the server's word, is told in the green of one done.
    const Color stateColor = missions.isCanComplete(mission) ? kGreen : kWhite;
    return {"ui_mainwindows_quest_uncompleteicon.png", "missionUnfinish"_key, stateColor, "missionNowgo"_key};
}

// Only the two steps taken in this window are pointed at, accepting and handing in, not the time
// between.
bool wantsPointer(const Mission& mission) {
    return mission.kind == MissionKind::BattleGuide &&
           (!missionController().isAccepted(mission.id) || missionController().canHandIn(mission));
}

struct Service {
    TextKey caption;
    notify::Name notification;
};

std::optional<Service> serviceOf(const SActorData& npc) {
    const MissionController& missions = missionController();
    // A recruiter whose recruit mission is neither accepted nor completed falls through to the
    // later tests.
    if (npc.service == NpcService::Recruiter &&
        (missions.isAccepted(kRecruitMission) || missions.isCompleted(kRecruitMission)))
        return Service{"recruit"_key, notify::kShowRecruit};
    if (BlackMarketController::isOfferedBy(npc))
        return Service{"BlackMall_Mistery_tip"_key, notify::kShowBlackMarketLayer};
    if (npc.service == NpcService::GiftCode)
        return Service{"missionActivationCode"_key, notify::kShowActivationCode};
    return {};
}

/// Sets a part on a row's middle line, and gives the x at which the next one starts.
float append(Node& row, float x, Ptr<Node> part) {
    row.place(ui::anchored(part, anchor::kLeft), {x, row.contentSize().height / 2});
    // With a part 30 wide at x 5, the next starts at 40.
    return x + part->contentSize().width + kGap;
}

} // namespace

Ptr<MissionDialog> MissionDialog::create(int npcId) {
    return playerState().getCharacterPlayer() ? make<MissionDialog>(npcId) : nullptr;
}

MissionDialog::MissionDialog(int npcId)
    : Panel(TouchPriority::kMissions, Menu::kDefaultPriority), m_page(addChild(make<Menu>(), 1)) {
    // In both branches buildWindow() sets m_area, buildWords() takes its share from the top, and
    // what follows fills the rest, so the order is fixed.
    if (npcId == NPC::kStatueId) {
        const protocol::SWorldBossInfo& victor = battleController().worldBoss.boss;
        buildWindow(heroPortrait(victor.kind, victor.sex));
        buildWords(text("bossWorldFirst1"_key) + victor.name + text("bossWorldFirst2"_key));
        addChild(make<InspirePanel>(m_area));
    } else {
        const SActorData& npc = DataTools::getInstance().getActorDataById(npcId);
        const std::string& words = DataTools::getInstance().getStringById(npc.talkTextId);
        buildWindow(actorPortrait(npc, "icon_npc_50.jpg"));
        buildWords(words.empty() ? text("missionNpcDesc"_key) : words);
        buildRows(npc);
    }
    post(notify::kHideMissionItemGuide);
}

// Pairs with the notice at the end of the constructor, so the window must be closed through here
// for the opposite notice to go out.
void MissionDialog::close() {
    removeFromParent();
    post(notify::kShowMissionItemGuide);
}

void MissionDialog::buildWindow(Ptr<Sprite> portrait) {
    const auto background = place(ui::sprite("ui_mainwindows_quest_background.png"), kDesignSize.at({0.5, 0.39}));
    // Stretched before it is measured, so that everything placed by sheet fits the doubled width.
    background->setScaleX(2);
    const Rect sheet = background->boundingBox();
    const float middle = sheet.centre().y;

    place(ui::sprite("ui_mainwindows_quest_talkdecoration.png"), {sheet.x, middle});
    const auto roller = place(ui::sprite("ui_mainwindows_quest_talkdecoration.png"), {sheet.right(), middle});
    roller->setFlippedX(true);
    addCloseButton({sheet.right(), roller->boundingBox().top()})->setAnchorPoint(anchor::kTop);

    const auto frame = ui::anchored(ui::sprite("ui_mainwindows_quest_iconback.png"), anchor::kLeft);
    place(frame, {sheet.x + 19, middle})->place(std::move(portrait), {78, 98});

    const float left = frame->boundingBox().right();
    // The strip between the portrait frame and the right roller, 20 in from top and bottom: a
    // sheet 200 high leaves 160.
    m_area = {left, sheet.y + 20, roller->boundingBox().x - left, sheet.height - 40};
}

void MissionDialog::buildWords(std::string_view words) {
    const auto label = ui::anchored(ui::paragraph(words, 16, kBlack, m_area.width, 3), anchor::kTopLeft);
    place(label, {m_area.x, m_area.top()});
    // The y axis points up, so a smaller height lowers the top and leaves the bottom in place:
    // with y 120 and height 160, a label 45 high moves the top from 280 to 230.
    m_area.height -= label->contentSize().height + kGap;
    place(ui::sprite("ui_mainwindows_quest_decorationline.png"), {m_area.centre().x, m_area.top()});
}

void MissionDialog::buildRows(const SActorData& npc) {
    Vec2 corner(m_area.x, m_area.top() - kGap);
    for (const Mission* mission : MissionRules::listedBy(npc)) {
        addMissionRow(*mission, corner);
        corner.y -= kRowStep;
    }
    // The corner has already moved past the last mission, so after two missions the service row
    // sits 76 below the first row.
    addServiceRow(npc, corner);
}

void MissionDialog::addMissionRow(const Mission& mission, Vec2 corner) {
    const Look look = lookOf(mission);
    // A mission above the player's level is still listed, but its row is disabled and names the
    // level needed.
    const bool tooEarly = playerState().getMainPlayerLevel() < mission.minLevel;
    // The callback holds a reference, so the mission must outlive the row.
    MenuItem& row = addRow(corner, [this, &mission] { updateContent(mission); });
    row.setEnabled(!tooEarly);

    float x = append(row, kGap, ui::sprite(look.icon));
    x = append(row, x, ui::caption(missionKindText(mission.kind), kRowFontSize, kYellow));
    x = append(row, x, ui::caption(mission.name, kRowFontSize, kNameColor));
    append(row, x,
           tooEarly ? ui::caption(formatText("missionNLevelAccept"_key, mission.minLevel), kRowFontSize, kRed)
                    : ui::caption(text(look.state), kRowFontSize, look.stateColor));
    if (wantsPointer(mission))
        addPointer({row.boundingBox().right(), row.boundingBox().centre().y});
}

void MissionDialog::addServiceRow(const SActorData& npc, Vec2 corner) {
    const auto service = serviceOf(npc);
    if (!service)
        return;
    // The name is copied because service ends with this method, before any press.
    MenuItem& row = addRow(corner, [this, name = service->notification] {
        close();
        // While marketOpen is set, a press on the black market row only closes the window.
        if (name != notify::kShowBlackMarketLayer || !BlackMarketController::sharedBlackMarketController().marketOpen)
            post(name);
    });
    append(row, kGap, ui::caption(text(service->caption), kRowFontSize, kYellow));

    const MissionController& missions = missionController();
    if (npc.service == NpcService::Recruiter && missions.featureGuides.recruit &&
        missions.newPlayerStage == NewPlayerStage::Underway)
        addPointer({row.boundingBox().right(), row.boundingBox().centre().y});
}

MenuItem& MissionDialog::addRow(Vec2 corner, MenuItem::Callback callback) {
    const auto row = ui::button("ui_mainwindows_quest_talkbutton.png", std::move(callback));
    return *m_page->place(ui::anchored(row, anchor::kTopLeft), corner);
}

void MissionDialog::addPointer(Vec2 tip) {
    m_page->place(ui::anchored(ImageResource::createGuidePointer(GuidePointer::TouchLeft), anchor::kLeft), tip, 2);
}

void MissionDialog::updateContent(const Mission& mission) {
    // Takes the rows and their pointers away for good; m_page itself stays and receives the
    // button.
    m_page->removeAllChildren();
    MenuItem& button = addRow({m_area.x, m_area.top() - kGap}, [this, &mission] { act(mission); });
    append(button, kGap, ui::caption(text(lookOf(mission).action), kRowFontSize, kNameColor));
    const Rect box = button.boundingBox();
    if (wantsPointer(mission))
        addPointer(box.centre());

    // An accepted mission shows its completion words only once it can be handed in; until then it
    // keeps its description.
    const int textId = missionController().canHandIn(mission) ? mission.completionTextId : mission.descriptionTextId;
    const std::string& words = DataTools::getInstance().getStringById(textId);
    m_page->place(ui::anchored(ui::paragraph(words, 14, kMissionTextColor, m_area.width, 5), anchor::kTopLeft),
                  {box.x, box.y - 3});
    m_page->place(createMissionRewards(mission, MathUtil::getNumWithSymbolWanLimit(mission.rewardExp)),
                  {m_area.x, m_area.y + 15});
}

// The window leaves the screen first, and from then on only the mission and the controllers are
// used, no member.
void MissionDialog::act(const Mission& mission) {
    close();
    MissionController& missions = missionController();
    if (!missions.isAccepted(mission.id)) {
        // At the limit nothing is sent, and a toast says so.
        if (missions.accepted.size() < MissionRules::kMaxAccepted)
            missions.sendAcceptMission(mission.id);
        else
            globalUi().showSimpleTextToastByConfigTxt("missionMax"_key, kRed);
    } else if (missions.canHandIn(mission)) {
        missions.sendCompleteMission(mission.id);
    } else if (!missions.isCanComplete(mission) && !missions.requestPending) {
        // Reached only while the goal is unmet and no request is pending; with the goal met but
        // not yet ready to hand in, a press just closes the window.
        missions.findWay(MissionRules::targetOf(mission));
    }
}

} // namespace game
