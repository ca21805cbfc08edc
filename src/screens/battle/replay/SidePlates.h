// One side's corner of a replay: its name, its fight power, and its pets' combination with the tips that it opens.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

struct SPetCombinationData;

class SidePlates : public Node {
public:
    /// In the arena the tips hang lower than in the other battles.
    SidePlates(bool enemySide, bool arena) : m_enemySide(enemySide), m_arena(arena) {}

    void addName(std::string_view name);
    void addFightPower(uint32_t fightPower);
    /// Below the plates so far. Null adds nothing.
    void addCombination(const SPetCombinationData* combination);

private:
    /// Against its side's edge of the screen, `inset` points in.
    void placeAtEdge(Node& holder, Ptr<Node> node, float y, float inset = 0) const;
    void addPlate(std::string_view picture, float y, std::string_view words, Color color);
    void comTips(const SPetCombinationData& combination);

    bool m_enemySide, m_arena;
    bool m_hasFightPower = false;
    Ptr<Node> m_tips;
};

} // namespace game
