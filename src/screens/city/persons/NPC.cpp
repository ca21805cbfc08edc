/*
 * Stands an actor on the map with a sign overhead, and turns a touch on it into the missions'
 * current NPC. Both ways of creating one end in the same constructor, which stops early when the
 * figure can't be loaded, and the half-built node is then dropped for a null. Afterwards the sign
 * is redone on notification, and a touch fills in the mission controller before it posts the NPC's
 * id.
 */
#include "screens/city/persons/NPC.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "features/city/missions/MissionController.h"
#include "features/city/missions/MissionRules.h"
#include "features/shop/BlackMarketController.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/figure/SkeletalFigure.h"

namespace game {

namespace {

// A height of 1 in the actor table counts as not set, and create() puts 170 in its place.
constexpr int kUnsetHeight = 1, kUsualHeight = 170;
constexpr Color kNpcName{255, 200, 14}, kBossName{255, 0, 0};

/// Empty for no sign.
std::string_view signPicture(const SActorData& actor) {
    switch (MissionRules::signOf(actor)) {
    case MissionSign::Complete: return "main_mission_symbol_complete.png";
    case MissionSign::Available: return "main_mission_symbol_accept.png";
    case MissionSign::InProgress: return "main_mission_symbol_uncomplete.png";
    case MissionSign::None: break;
    }
    // A mission's sign goes before the shop's, which is looked at only when there is none.
    return BlackMarketController::isOfferedBy(actor) ? "texture/blackMarket/ui_mibaoshagnren_mibaotubiao.png" : "";
}

} // namespace

Ptr<NPC> NPC::create(int id) {
    const SActorData& actor = DataTools::getInstance().getActorDataById(id);
    const int height = static_cast<int>(actor.height);
    return create(id, "role/city/" + (actor.figureName.empty() ? "npc_0" : actor.figureName), actor.name,
                  height == kUnsetHeight ? kUsualHeight : height);
}

Ptr<NPC> NPC::create(int id, std::string_view figure, std::string_view name, int headHeight) {
    auto npc = make<NPC>(id, figure, name, headHeight);
    return npc->getCurFigure() ? npc : nullptr;
}

NPC::NPC(int id, std::string_view figure, std::string_view name, int headHeight)
    : Person(kAmpleWidth, headHeight), m_id(id) {
    // Everything below needs the figure. Returning here also means that a failed NPC never listens
    // or takes touches.
    if (!initFigure(figure))
        return;
    addShadow();
    getCurFigure()->setFlipX(id == kWorldBossId);
    setHeadName(name, id == kWorldBossId ? kBossName : kNpcName);
    if (id == kStatueId)
        place(ui::anchored(ui::sprite("itemIcon/npc_icon_guwu.png"), anchor::kBottom), {0, headHeight + 20});
    updateMissionSign();
    listen(notify::kUpdateNpcMissionSign, [this] { updateMissionSign(); });
    takeTouches(TouchPriority::kNpc, Claims::Own);
}

bool NPC::onTouchBegan(const Touch& touch) {
    // A hidden NPC or a touch beside it leaves the touch to others. The area is in the NPC's own
    // points, hence the conversion.
    if (!isShown() || !touchArea().contains(toLocal(touch.location)))
        return false;
    post(kPlayerInput);
    // The controller is filled in before the post, so that listeners find this NPC there.
    missionController().way.npcId = m_id;
    missionController().npcTouched = true;
    post(notify::kUpdateNpcState, IntPayload(m_id));
    return true;
}

void NPC::updateMissionSign() {
    // The member is emptied along with the removal, so it stays null when no new sign follows.
    if (const auto old = std::exchange(m_sign, nullptr))
        old->removeFromParent();
    const std::string_view picture = signPicture(DataTools::getInstance().getActorDataById(m_id));
    if (!picture.empty())
        m_sign = place(ui::anchored(ui::sprite(picture), anchor::kBottom), {0, headNameHeight() + 18});
}

} // namespace game
