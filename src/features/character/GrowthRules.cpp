/*
 * Turns carousel positions into growth subjects, times the button lock of a request, and picks the
 * price, answer and buttons for training and refining. A panel first resolves its subject, whose
 * id then finds the shared training and medicine records. The rules return values and send
 * nothing, so the caller acts on the answer. Their checks run in a fixed order, and the first that
 * fails is the one reported.
 */
#include "features/character/GrowthRules.h"

#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "features/character/CharacterGrowingData.h"

#include <algorithm>

namespace game {

// Looks the record up by id on each call and returns a reference into the shared data, so changes
// made through it reach everyone who reads that record.
CharacterTrainData& GrowthSubject::training() const {
    return CharacterGrowingData::sharedCharacterGrowingData().GetTrainDataByDBID(dbId);
}

CharacterMedicData& GrowthSubject::medicine() const {
    return CharacterGrowingData::sharedCharacterGrowingData().GetMedicDataByDBID(dbId);
}

std::optional<GrowthSubject> growthSubjectAt(int position) {
    const GamePlayNetController& state = playerState();
    const int slot = state.getCharacterIndexByArrayIndex(position);
    // The slot is checked for range before hasCharacter sees it; kPlayerSlot is the highest one
    // accepted.
    if (slot < 0 || slot > kPlayerSlot || !state.hasCharacter(slot))
        return std::nullopt;
    const SCharacterAttrib& attrib = state.characterAttrib(slot);
    return GrowthSubject{.slot = slot,
                         .dbId = slot == kPlayerSlot ? CharacterGrowingData::kPlayer : attrib.dbId,
                         .level = attrib.level,
                         .name = slot == kPlayerSlot ? state.getMainPlayerNickName() : attrib.name};
}

// Moves at most one state per tick. At 0.2 seconds a tick, an unanswered request spends one tick
// in Sent, about 25 in Waiting, then one each in WaitedOut and Released. An answer jumps straight
// to Released.
void RequestLock::tick(float dt) {
    switch (m_state) {
    case State::Free: break;
    case State::Sent:
        // Restarts the count for each request; otherwise time left over from the last one would
        // shorten this wait.
        m_waited = 0;
        m_state = State::Waiting;
        break;
    case State::Waiting:
        m_waited += dt;
        if (m_waited >= kPatienceSeconds)
            m_state = State::WaitedOut;
        break;
    case State::WaitedOut: m_state = State::Released; break;
    case State::Released: m_state = State::Free; break;
    }
}

namespace TrainRules {

// The first entry is for level 1: level 3 still gives type 1, level 4 gives 2 and level 9 gives 4.
int getTrianTypeByVIPLevel(int vipLevel) {
    constexpr std::array kBestType{1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4};
    return valueForLevel(kBestType, vipLevel, 0);
}

int getSpecifiedTrainTypeVipLevel(int type) {
    // The inverse of kBestType, holding the level at which each type first appears there; a change
    // to one table needs the same change in the other.
    constexpr std::array kLowestVipLevel{1, 4, 6, 9};
    return valueForLevel(kLowestVipLevel, type, 0);
}

bool isTrianTypeAvailable(int type, int vipLevel, bool vipOutOfTime) {
    return getTrianTypeByVIPLevel(vipLevel) >= type && !vipOutOfTime;
}

Cost costOf(int type) {
    if (type == 0)
        return {.inGold = false, .amount = static_cast<uint32_t>(CharacterTrainData::GetTrainMoneyByPuTong())};
    // A negative price is raised to 0 first, as the cast to unsigned would turn it into a huge
    // one.
    return {.inGold = true,
            .amount = static_cast<uint32_t>(std::max(CharacterTrainData::GetTrainGoldExceptPuTong(type), 0))};
}

// With all three attributes capped the price no longer matters. With one or two capped, the player
// is asked to force the roll only once it can be paid for.
TrainAnswer answerTrain(int type, int capped, uint32_t money, uint32_t gold) {
    if (capped >= kAttributes)
        return TrainAnswer::AllAtCap;
    const Cost cost = costOf(type);
    if ((cost.inGold ? gold : money) < cost.amount)
        return cost.inGold ? TrainAnswer::NoGold : TrainAnswer::NoMoney;
    return capped > 0 ? TrainAnswer::AskToForce : TrainAnswer::Send;
}

bool asksBeforeSaving(const CharacterTrainData& record, bool askBeforeBad) {
    return askBeforeBad && record.IsBadOfCurrentTrainValue();
}

// An empty roll must be tested first, since there is nothing to save or cancel yet. Flags that a
// branch does not name stay false.
Buttons buttonsFor(const CharacterTrainData& record) {
    if (record.IsCurrentTrainValueEmpty())
        return {.train = true};
    if (record.IsBadOfCurrentTrainValue())
        return {.save = true, .cancel = true};
    return {.save = true, .trainFirst = true};
}

} // namespace TrainRules

namespace MedicineRules {

std::vector<int> pillDotAngles(int type, int level) {
    constexpr int kFullTurn = 360;
    // At least one dot, which also keeps the division below from dividing by 0.
    const int count = std::max(CharacterMedicData::getMedicMaxCountAtLevel(type, level), 1);
    // The second level's three dots open a quarter turn apart, from the left round to the right.
    constexpr std::array kStart{0, 180, 0, 90, 0, 90, 0};
    const int start = valueForLevel(kStart, level, 0);
    // Four dots at level 4 start at 90 and step by 90, giving 90, 180, 270 and 360. The division
    // drops fractions, so seven dots step by 51.
    const int step = level == 2 ? 90 : kFullTurn / count;
    std::vector<int> angles;
    for (int dot = 0; dot < count; ++dot)
        angles.push_back(start + dot * step);
    return angles;
}

RefineAnswer answerRefine(int check) {
    using namespace RefineLack;
    // Must come before the bit tests, because a negative number has high bits set and could match
    // them.
    if (check < 0)
        return RefineAnswer::NoRecipe;
    if (check & kLevelFull)
        return RefineAnswer::Maxed;
    if (check & kCharacterLevel)
        return RefineAnswer::LevelTooLow;
    if (check & kAnyMaterial)
        return RefineAnswer::MaterialShort;
    return RefineAnswer::Send;
}

int countCostGold(const SComposeItemData* recipe) {
    if (!recipe)
        return -1;
    int missing = 0;
    for (int slot = 0; slot < SComposeItemData::kMaterials; ++slot) {
        if (!recipe->usesMaterial(slot))
            continue;
        const int itemId = recipe->materialIds[slot];
        const auto held = static_cast<int64_t>(PropsBag::sharedPropsBag().getPropsCountById(itemId)) +
                          Warehouse::sharedWarehouse().getDataCountById(itemId);
        // Clamped for each material, so a surplus of one does not pay for another. Needing 5 with
        // 2 in the bag and 1 in the warehouse leaves 2 missing, which is 8 gold.
        missing += static_cast<int>(std::max<int64_t>(recipe->materialCounts[slot] - held, 0));
    }
    return missing * kGoldPerMissingMaterial;
}

} // namespace MedicineRules

} // namespace game
