/*
 * Draws an enemy in one of two guises within the same menu item. becomeTarget fills m_target with
 * a moving figure and a taunt and makes the still picture transparent; standDown empties m_target
 * and brings the picture back. becomeTarget does not clear m_target itself, so standDown has to
 * come between two calls, as BattleMap::updateEnemies sees to.
 */
#include "screens/battle/campaign/EnemyButton.h"

#include "data/DataTools.h"
#include "engine/base/Random.h"
#include "features/battle/BattleController.h"
#include "ui/figure/SkeletalFigure.h"
#include "ui/images/Effects.h"

namespace game {
namespace {

constexpr std::array enemyTalkId{11733, 11734, 11735, 11736, 11737, 11738, 11739, 11740, 11741, 11742,
                                 12558, 12559, 12560, 12561, 12562, 12563, 12564, 12565, 12566, 12567};
constexpr Color kNameColor{247, 255, 29};

Ptr<Node> createTaunt() {
    auto bubble = ui::anchored(ui::sprite("ui_battle_talkback.png"), anchor::kBottom);
    // With 20 ids the upper bound is 19, so the subscript stays inside the array.
    const int textId = enemyTalkId[Random::between(0, static_cast<int>(enemyTalkId.size()) - 1)];
    // Lines hang from their top edge and step down by 18: 53, 35, 17.
    float y = 53;
    for (const std::string& line : BattleController::cutText(DataTools::getInstance().getStringById(textId), 90, 16)) {
        bubble->place(ui::anchored(ui::caption(line, 16, ui::kInk), anchor::kTopLeft), {59, y});
        y -= 18;
    }
    return bubble;
}

// Falls back on a stock figure when the actor names none or its own cannot be created.
Ptr<SkeletalFigure> createFigure(const SActorData& actor) {
    auto figure = actor.figureName.empty() ? nullptr : ImageResource::createSpriteX("role/battle/" + actor.figureName);
    return figure ? figure : ImageResource::createSpriteX("role/battle/role_255_battle");
}

} // namespace

EnemyButton::EnemyButton(const MapSpot& spot, int actorId, Callback callback)
    : MenuItem(ui::sprite(spot.frame), ui::sprite(spot.frame), std::move(callback)), m_actorId(actorId) {
    selectedPicture()->setColor(ui::kPressed);
    const Vec2 feet{contentSize().width / 2, 0};
    place(ui::sprite("ui_battleselect_halo.png"), feet, -1);
    m_target = place(make<Node>(), feet);

    m_killedMark = place(ui::sprite("ui_battle_killed_0.png"), {feet.x, contentSize().height});
    m_killedMark->runAction(
        action::repeatForever(action::animate(AnimationUtil::framesOf("ui_battle_killed_%d.png", 0, 4), 0.2f)));
    m_killedMark->setVisible(false);
}

void EnemyButton::showName(std::string_view name) {
    m_name = addChild(ui::anchored(ui::caption(name, 20, kNameColor), anchor::kBottom), 1);
    placeName(contentSize().height);
}

void EnemyButton::becomeTarget() {
    const SActorData& actor = DataTools::getInstance().getActorDataById(m_actorId);
    const auto figure = m_target->addChild(createFigure(actor));
    // Returning before the opacity changes keeps the still picture visible when there is no figure
    // to replace it.
    if (!figure)
        return;
    figure->setFlipX(true);
    figure->start();
    setOpacity(0);
    setKilledMark(false);
    m_target->place(createTaunt(), {0, actor.height});
    // The name sits a little below the taunt: a height of 120 puts it at 102 and the bubble at
    // 120.
    placeName(0.85f * actor.height);
}

void EnemyButton::standDown() {
    m_target->removeAllChildren();
    setOpacity(255);
    placeName(contentSize().height);
}

void EnemyButton::placeName(float height) {
    // There is no name unless showName was called, yet both changes of guise come through here.
    if (m_name)
        m_name->setPosition({contentSize().width / 2, height});
}

} // namespace game
