/*
 * Finds the combination that a set of pets forms and puts its bonuses into words. Both searches
 * reduce their fighters to pet library ids, from the player's line-up or from a battle team, and
 * share one lookup. bonusLinesOf takes a reference, so a caller must rule out null first.
 */
#include "features/battle/Combinations.h"

#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleScript.h"

namespace game {

namespace {

/// From kind 1 on. The first nine are amounts, and come again after the ratings as percentages.
constexpr TextKey kBonusNames[] = {
    "embattleCombinationGong"_key,     "embattleCombinationWuGong"_key,   "embattleCombinationFaGong"_key,
    "embattleCombinationShenGong"_key, "embattleCombinationFang"_key,     "embattleCombinationWuFang"_key,
    "embattleCombinationFaFang"_key,   "embattleCombinationShenFang"_key, "embattleCombinationHp"_key,
    "embattleCombinationMing"_key,     "embattleCombinationGe"_key,       "embattleCombinationShang"_key,
    "embattleCombinationBao"_key,      "embattleCombinationPo"_key,
};
// Kinds 1 to 9 are amounts and 10 to 23 percentages. With 14 names, kind 15 wraps round to the
// first and kind 23 to the ninth.
constexpr int kLastAmountKind = 9, kLastKind = 23;

const SPetCombinationData* combinationOfPets(std::span<const int> libIds) {
    const DataTools& data = DataTools::getInstance();
    const int id = data.getCombinationData(libIds);
    return id != kNoId ? data.getCombinationDataById(id) : nullptr;
}

} // namespace

const SPetCombinationData* combinationOfLineup() {
    const GamePlayNetController& state = playerState();
    std::vector<int> libIds;
    // Seats also hold marks for locked and open, and the player's own id. Only ids above the
    // offset are pets, and one that the player state does not know is left out.
    for (const int id : state.lineup)
        if (id > protocol::kLineupPetOffset && state.getCharacterPetByDBID(id))
            libIds.push_back(state.characterAttrib(state.getCharacterIndexByDBID(id)).libId);
    return combinationOfPets(libIds);
}

const SPetCombinationData* combinationOf(const BattleTeam& team) {
    std::vector<int> libIds;
    for (const protocol::SBatlleRole& fighter : team.fighters)
        if (fighter.kind == protocol::RoleKind::Pet)
            libIds.push_back(fighter.actorId);
    return combinationOfPets(libIds);
}

std::vector<std::string> bonusLinesOf(const SPetCombinationData& combination) {
    std::vector<std::string> lines;
    for (const auto& [kind, amount] : combination.bonuses) {
        // A kind above 23 ends the list, while one of 0 or less is only skipped, so bonuses after
        // it still appear.
        if (kind > kLastKind)
            break;
        if (kind > 0)
            lines.push_back(format(kind <= kLastAmountKind ? "%s+%d" : "%s+%d%%",
                                   text(kBonusNames[(kind - 1) % std::size(kBonusNames)]), amount));
    }
    return lines;
}

} // namespace game
