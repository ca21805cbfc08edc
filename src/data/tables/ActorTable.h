// The design records of every figure (monsters, NPCs, pets) and of their skills.
#pragma once

#include "data/tables/Table.h"

#include <string>
#include <vector>

namespace game {

/// Monsters, NPCs and pets take several values each: ask the record's predicates.
enum class ActorKind : int32_t { None = 0, Boss = 3, Guard = 4, RecruitablePet = 13, Patrol = 18 };

enum class NpcService : int32_t { None = -1, GiftCode = 0, BlackMarket = 8, Recruiter = 9 };

/// Any other value means both.
enum class NpcMissionRole : int32_t { Both = 0, HandsOut = 1, TakesBack = 2 };

struct NpcMission {
    int missionId = kNoId;
    NpcMissionRole role = NpcMissionRole::Both;

    bool handsOut() const { return role != NpcMissionRole::TakesBack; }
    bool takesBack() const { return role != NpcMissionRole::HandsOut; }
};

struct SActorData {
    /// Also called the library id.
    int id = kNoId;
    std::string name;
    ActorKind kind = ActorKind::None;
    int level = 0;
    int occupation = -1;
    int quality = -1;
    int skillId = kNoId;
    int dropTableId = kNoId;

    NpcService service = NpcService::None;
    std::vector<NpcMission> missions;
    int talkTextId = 0;

    // What the recruit screen lists for a pet.
    float hp = 0;
    int force = 0, mp = 0, skillFigure = 0;
    /// The battle progress from which the pet is offered.
    float unlockProgress = 0;
    int prestigeCost = 0;
    int chapter = 0;

    /// A folder under "role/battle/" or "role/city/".
    std::string figureName;
    /// Without the ".jpg".
    std::string portraitName;
    float height = 1;
    int halfWidth = 0;
    int attackKeyFrame = 0, skillKeyFrame = 0;

    /// False for the record that stands in for an unknown id.
    bool exists() const { return id != kNoId; }
    bool IsPet() const { return kindIn(12, 14); }

private:
    bool kindIn(int first, int last) const { return kind >= ActorKind{first} && kind <= ActorKind{last}; }
};

class CActorLib : public Table<SActorData> {
public:
    void Load(TableReader& in);
    /// A cleared record for an unknown id.
    const SActorData& GetActorAttrib(int id) const;
};

struct SQTESkillData {
    int id = kNoId;
    std::string name, description;
    int type = 0;
    /// Seconds.
    float hitDelay = 0;

    /// The caster stays on its seat.
    bool isCastFromSeat() const { return type == 5 || type == 6; }
};

class CQTESkillMng : public Table<SQTESkillData> {
public:
    void Load(TableReader& in);
    const SQTESkillData* GetSkill(int id) const { return find(id); }
};

} // namespace game
