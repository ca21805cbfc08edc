// Someone to talk to in a city, with a sign overhead when they have to do with a mission.
#pragma once

#include "screens/city/persons/Person.h"

namespace game {

/// A touch makes it the missions' target and posts notify::kUpdateNpcState with its id.
class NPC final : public Person {
public:
    static constexpr int kWorldBossId = 0;
    /// The statue of the world boss's first victor.
    static constexpr int kStatueId = 100001;

    // Each is null when the figure is missing.
    /// From the actor table.
    static Ptr<NPC> create(int id);
    static Ptr<NPC> create(int id, std::string_view figure, std::string_view name, int headHeight);

    NPC(int id, std::string_view figure, std::string_view name, int headHeight);

    int getNpcId() const { return m_id; }
    void setNPCSize(Size size) { m_npcSize = size; }
    /// In map points: a hero inside it is near enough to talk.
    Rect viewRect() const { return Rect::centredOn(position(), m_npcSize); }
    /// In its own points, from the feet upwards.
    Rect touchArea() const { return {{-m_npcSize.width / 2, 0}, m_npcSize}; }

private:
    bool onTouchBegan(const Touch& touch) override;
    void updateMissionSign();

    int m_id;
    Size m_npcSize;
    Ptr<Sprite> m_sign;
};

} // namespace game
