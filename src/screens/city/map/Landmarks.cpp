/*
 * Turns the entries of the map file's "npc_object" group into figures: those of type "npc" become
 * NPCs, and the first of type "transfer" becomes the portal. In the world boss city the portal is
 * hidden and the boss stands at its centre. Removing the figures keeps the entries, so
 * addNPCtoMap() can build them again. The entries are only a view, so the map must outlive this
 * object.
 */
#include "screens/city/map/Landmarks.h"

#include "app/text/Text.h"
#include "data/rules/Lookup.h"
#include "engine/base/Log.h"
#include "features/battle/BattleController.h"
#include "screens/city/persons/Player.h"

namespace game {

namespace {

struct Look {
    std::string_view figure;
    int headHeight;
};

constexpr Look kUnknownLook{"role/city/role_school3_incity", 150};
constexpr Look kBossLooks[] = {
    {"boss/role_119_battle", 220}, {"boss/role_120_battle", 170}, {"boss/role_121_battle", 200}};
constexpr int kShortSchool = 1;

Ptr<NPC> createStatue() {
    const protocol::SWorldBossInfo& victor = battleController().worldBoss.boss;
    const HeroLook* hero = HeroLook::of(victor.kind, victor.sex);
    // A known hero of kind 1 gets height 120, the others 150.
    const Look look = hero ? Look{hero->figure, victor.kind == kShortSchool ? 120 : 150} : kUnknownLook;
    return NPC::create(NPC::kStatueId, look.figure, text("bossWorldFirst1"_key) + victor.name, look.headHeight);
}

Ptr<NPC> createWorldBoss() {
    const protocol::SWorldBossInfo& boss = battleController().worldBoss.boss;
    // Kinds index the table from 0: kind 1 gives role_120_battle with height 170, while kind 3 is
    // past the end and gets the unknown look.
    const Look look = hasIndex(kBossLooks, boss.kind) ? kBossLooks[boss.kind] : kUnknownLook;
    return NPC::create(NPC::kWorldBossId, look.figure, text("battleHeroName"_key) + boss.name, look.headHeight);
}

} // namespace

Landmarks::Landmarks(const TMXAloneMap& map) : m_map(map) {
    if (const TmxObjectGroup* group = map.objectGroup("npc_object"))
        m_objects = group->objects;
}

void Landmarks::addNPCtoMap() {
    for (const TmxProperties& object : m_objects) {
        const Rect area{object.number("x"), object.number("y"), object.number("width"), object.number("height")};
        if (object.text("type") == "npc")
            addNPC(object.number("spriteID"), area);
        else if (object.text("type") == "transfer")
            addTransfers(object.number("mapID"), area);
    }
}

void Landmarks::removeAllNpc() {
    for (const auto& figure : std::exchange(m_npcs, {}))
        figure->removeFromParent();
    if (const auto old = std::exchange(m_portal, nullptr))
        old->removeFromParent();
}

NPC* Landmarks::npc(int id) const {
    const auto found = std::ranges::find(m_npcs, id, &NPC::getNpcId);
    return found != m_npcs.end() ? found->get() : nullptr;
}

bool Landmarks::hasNpcObject(int id) const {
    return std::ranges::any_of(m_objects, [id](const TmxProperties& object) {
        return object.text("type") == "npc" && object.number("spriteID") == id;
    });
}

void Landmarks::addNPC(int id, const Rect& area) {
    // Two entries with one id give one figure, and a repeated call adds none.
    if (!npc(id))
        place(id == NPC::kStatueId ? createStatue() : NPC::create(id), area.origin(), area.size());
}

void Landmarks::addTransfers(int targetMapId, const Rect& area) {
    // This also guards the boss, who is placed together with the portal.
    if (m_portal)
        return;
    m_portal = m_map.getChildByOrder(TMXAloneMap::kPortals).addChild(make<TransferPoint>(area, targetMapId));
    if (targetMapId == kWorldBossCity) {
        m_portal->setVisible(false);
        place(createWorldBoss(), area.centre(), area.size());
    }
}

void Landmarks::place(Ptr<NPC> figure, Vec2 position, Size size) {
    // Null never enters m_npcs, which npc() relies on when it calls getNpcId through each pointer.
    if (!figure)
        return logLine("addNPC (npcTemp == NULL)");
    figure->setNPCSize(size);
    m_npcs.push_back(m_map.getChildByOrder(TMXAloneMap::kPersons).place(std::move(figure), position));
}

} // namespace game
