/*
 * Decodes figure and skill records from fixed binary layouts into the two tables. Each reader
 * consumes its record field by field in file order, skipping words that the structs do not keep,
 * so the calls cannot be reordered and their widths must add up to a whole record. Both loaders
 * step over the header before they hand their reader to addAll.
 */
#include "data/tables/ActorTable.h"

#include "data/tables/TableReader.h"

#include <array>

namespace game {
namespace {

std::vector<NpcMission> readMissions(TableReader& in) {
    constexpr size_t kPlaces = 99;
    std::array<int, kPlaces> ids;
    std::array<int, 2 * kPlaces> rolePairs;
    // Both arrays are read whole, even when few places are in use, so that the next field starts
    // at the right offset.
    in.fill(ids);
    in.fill(rolePairs);
    std::vector<NpcMission> missions;
    // The list ends at the first empty id. Roles come in pairs, of which the first counts: mission
    // 2 takes its role from rolePairs[4].
    for (size_t i = 0; i < kPlaces && ids[i] != kNoId; ++i)
        missions.push_back({ids[i], NpcMissionRole{rolePairs[2 * i]}});
    return missions;
}

void readFigure(TableReader& in, SActorData& actor) {
    actor.figureName = in.text(32);
    actor.attackKeyFrame = in.i32();
    actor.skillKeyFrame = in.i32();
    actor.halfWidth = in.i32();
}

SActorData readActor(TableReader& in) {
    SActorData actor;
    actor.id = in.i32();
    actor.kind = ActorKind{in.i32()};
    actor.name = in.text(144);
    actor.service = NpcService{in.i32()};
    in.skipWords(2);
    actor.level = in.i32();
    in.skipWords(1);
    actor.occupation = in.i32();
    in.skipWords(1);
    actor.hp = in.f32();
    in.skipWords(1);
    actor.unlockProgress = in.f32();
    in.skipWords(13);
    actor.missions = readMissions(in);
    in.skipWords(101);
    actor.talkTextId = in.i32();
    actor.height = in.f32();
    in.skipWords(4);
    actor.quality = in.i32();
    in.skipWords(7);
    actor.dropTableId = in.i32();
    actor.force = in.i32();
    actor.mp = in.i32();
    in.skipWords(2);
    actor.skillFigure = in.i32();
    in.skipWords(1);
    actor.skillId = in.i32();
    in.skipWords(18);
    readFigure(in, actor);
    actor.chapter = in.i32();
    actor.prestigeCost = in.i32();
    actor.portraitName = in.text(32);
    return actor;
}

SQTESkillData readSkill(TableReader& in) {
    // Braces evaluate their reads from left to right, as the file order demands; parentheses would
    // not promise that.
    SQTESkillData skill{in.i32(), in.text(96), in.text(768)};
    in.skipWords(3);
    skill.type = in.i32();
    in.skipWords(3);
    skill.hitDelay = in.f32();
    in.skipWords(62);
    return skill;
}

} // namespace

void CActorLib::Load(TableReader& in) {
    in.skipWords(1);
    in.expectTag("VEL_QUARN_ACTOR_DATA_FILE");
    addAll(in, readActor);
}

const SActorData& CActorLib::GetActorAttrib(int id) const {
    // Static, so that the reference returned for an unknown id stays valid after the call.
    static const SActorData cleared;
    const SActorData* actor = find(id);
    return actor ? *actor : cleared;
}

void CQTESkillMng::Load(TableReader& in) {
    in.skipWords(1);
    addAll(in, readSkill);
}

} // namespace game
