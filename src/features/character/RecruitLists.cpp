/*
 * Builds the rows of the recruit screen by walking the actor table and leaving out what the player
 * owns or cannot be offered. Each remaining pet gets its row from the design values, overlaid with
 * the kept values if it may rejoin. Its id and origin then decide the page, and campaign progress
 * decides whether it is offered and locked. The controller's list of former pets must be filled
 * beforehand, as it is only read here.
 */
#include "features/character/RecruitLists.h"

#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/PlayerRules.h"
#include "data/rules/RecruitRules.h"

namespace game {

using namespace RecruitRules;

namespace {

using protocol::StageProgress;

// A skill id without a record still gives a row, with the same substitute text for name and
// description.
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
    // Starts from the design row, so name, quality, skill and price stay those of the table and
    // only the values below are replaced.
    SRecruitInfo row = newRecruit(pet);
    // The mode is what makes canAfford ignore the price still in the row.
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
    RecruitLists lists;
    for (const auto& [libId, pet] : DataTools::getInstance().tables().actors) {
        if (pet.kind != ActorKind::RecruitablePet || playerState().getPetByLibId(libId))
            continue;
        const SRecruitInvited* invited = RecruitController::getInstance().findInvited(libId);
        const bool special = PlayerRules::is_pet_from_activity(libId);
        // A pet from an activity cannot be recruited anew, so it needs a kept record. Past this
        // point a special pet has one, and the dereference below relies on that.
        if (special && !invited)
            continue;
        // Pets beyond the city range depend on no campaign progress: they keep scene 0 and stay
        // unlocked. The range test below then skips them, so none is added twice.
        if (special && libId > kLastCityPet)
            lists.special.push_back(formerPet(pet, *invited));

        const int scene = static_cast<int>(pet.unlockProgress);
        if (libId < kFirstCityPet || libId > kLastCityPet || !isOffered(progress, scene))
            continue;
        SRecruitInfo row = invited ? formerPet(pet, *invited) : newRecruit(pet);
        row.unlockScene = scene;
        row.locked = isLocked(progress, scene);
        (special ? lists.special : lists.general).push_back(std::move(row));
    }
    // Stable, so pets of the same city keep the order of the table. The special page is left in
    // that order throughout.
    std::ranges::stable_sort(lists.general, {}, &SRecruitInfo::unlockScene);
    return lists;
}

} // namespace game
