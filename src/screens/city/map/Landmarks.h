// What a city's map file puts on the map: its NPCs and its one portal.
#pragma once

#include "screens/city/map/TMXAloneMap.h"
#include "screens/city/map/TransferPoint.h"
#include "screens/city/persons/NPC.h"

namespace game {

class Landmarks {
public:
    explicit Landmarks(const TMXAloneMap& map);

    /// Builds nothing that is there already.
    void addNPCtoMap();
    /// Removes the portal too.
    void removeAllNpc();

    // Each is null when it is not on the map.
    NPC* npc(int id) const;
    const TransferPoint* portal() const { return m_portal.get(); }
    /// The map file names this NPC, whether or not it is shown.
    bool hasNpcObject(int id) const;

private:
    void addNPC(int id, const Rect& area);
    void addTransfers(int targetMapId, const Rect& area);
    void place(Ptr<NPC> npc, Vec2 position, Size size);

    const TMXAloneMap& m_map;
    std::span<const TmxProperties> m_objects;
    std::vector<Ptr<NPC>> m_npcs;
    Ptr<TransferPoint> m_portal;
};

} // namespace game
