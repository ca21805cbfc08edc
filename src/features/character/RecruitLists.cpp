#include "features/character/RecruitLists.h"

#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/PlayerRules.h"

namespace game {
namespace {

using protocol::StageProgress;

constexpr int kFirstCityPet = 2, kLastCityPet = 48;

int highestScene(std::span<const StageProgress> progress) {
    int highest = 0;
    for (const StageProgress& entry : progress) {
        if (entry.scene == 0)
            break;
        highest = std::max<int>(highest, entry.scene);
    }
    return highest;
}

bool isSceneCleared(std::span<const StageProgress> progress, int sceneId) {
    const int lastMap = RecruitLists::GetCurrCityIDLastDuplicatID(sceneId);
    if (lastMap == 0)
        return true;
    const auto entry = std::ranges::find(progress, lastMap, &StageProgress::id);
    return entry != progress.end() && entry->stageReached == entry->stageCount;
}

SRecruitInfo newRecruit(const SActorData& pet) {
    const SQTESkillData* skill = DataTools::getInstance().getSkillDataById(pet.skillId);
    return {.libId = pet.id,
            .name = pet.name,
            .occupation = pet.occupation,
            .quality = pet.quality,
            .figureName = pet.figureName,
            .level = pet.level,
            .hp = static_cast<int>(pet.hp),
            .force = pet.force,
            .skillFigure = pet.skillFigure,
            .mp = pet.mp,
            .skillId = pet.skillId,
            .skillName = skill ? skill->name : text("recruitNon"_key),
            .skillDescription = skill ? skill->description : text("recruitNon"_key),
            .prestigeCost = static_cast<uint32_t>(pet.prestigeCost)};
}

SRecruitInfo formerPet(const SActorData& pet, const SRecruitInvited& kept) {
    SRecruitInfo row = newRecruit(pet);
    row.mode = PetAdoptMode::Rejoin;
    row.level = static_cast<int>(kept.level);
    row.hp = static_cast<int>(kept.hp);
    row.force = static_cast<int>(kept.force);
    row.skillFigure = static_cast<int>(kept.skillFigure);
    row.mp = static_cast<int>(kept.mp);
    return row;
}

} // namespace

RecruitLists RecruitLists::initPetList(std::span<const StageProgress> progress) {
    const int highest = highestScene(progress);
    const bool highestCleared = isSceneCleared(progress, highest);

    RecruitLists lists;
    for (const auto& [libId, pet] : DataTools::getInstance().tables().actors) {
        if (pet.kind != ActorKind::RecruitablePet || playerState().getPetByLibId(libId))
            continue;
        const SRecruitInvited* invited = RecruitController::getInstance().findInvited(libId);
        const bool special = PlayerRules::is_pet_from_activity(libId);
        if (special && !invited)
            continue;
        if (special && libId > kLastCityPet)
            lists.special.push_back(formerPet(pet, *invited));

        const int scene = static_cast<int>(pet.unlockProgress);
        if (libId < kFirstCityPet || libId > kLastCityPet || scene > highest)
            continue;
        SRecruitInfo row = invited ? formerPet(pet, *invited) : newRecruit(pet);
        row.unlockScene = scene;
        row.locked = scene == highest && !highestCleared;
        (special ? lists.special : lists.general).push_back(std::move(row));
    }
    std::ranges::stable_sort(lists.general, {}, &SRecruitInfo::unlockScene);
    return lists;
}

int RecruitLists::GetCurrCityIDLastDuplicatID(int sceneId) {
    constexpr std::array<std::pair<int, int>, 5> kLastMaps{
        {{4, 10}, {10005, 16}, {10006, 36}, {10007, 49}, {10008, 54}}};
    for (const auto& [scene, lastMap] : kLastMaps)
        if (scene == sceneId)
            return lastMap;
    return 0;
}

} // namespace game
