// What the training, medicine and refining panels decide before they send anything, and whose records they show.
#pragma once

#include "app/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class CharacterMedicData;
class CharacterTrainData;
struct SComposeItemData;

/// The character at a position of the character window's carousel, where the player is at 0.
struct GrowthSubject {
    int slot = -1;
    /// What the growth records and requests name it by: 0 for the player.
    int dbId = 0;
    int level = 0;
    std::string name;

    CharacterTrainData& training() const;
    CharacterMedicData& medicine() const;
};

/// None for a position without a character.
std::optional<GrowthSubject> growthSubjectAt(int position);

/// Every request of a panel holds its buttons until a reply comes, or for five seconds.
class RequestLock {
public:
    static constexpr float kTickSeconds = 0.2f, kPatienceSeconds = 5;

    bool isFree() const { return m_state == State::Free; }
    void sent() { m_state = State::Sent; }
    void answered() { m_state = State::Released; }
    /// Every kTickSeconds. A release frees the buttons on the next tick.
    void tick(float dt);

private:
    enum class State { Free, Sent, Waiting, WaitedOut, Released };

    State m_state = State::Free;
    float m_waited = 0;
};

namespace TrainRules {

inline constexpr int kTypes = 5, kAttributes = 3;

/// The best type that a VIP level allows; 0 for a level outside 1 to 12.
int getTrianTypeByVIPLevel(int vipLevel);
/// The lowest VIP level of the gold types 1 to 4; 0 for any other.
int getSpecifiedTrainTypeVipLevel(int type);
bool isTrianTypeAvailable(int type, int vipLevel, bool vipOutOfTime);

struct Cost {
    bool inGold = false;
    uint32_t amount = 0;
};
Cost costOf(int type);

enum class TrainAnswer { AllAtCap, NoMoney, NoGold, AskToForce, Send };
/// `capped` counts the attributes at their cap.
TrainAnswer answerTrain(int type, int capped, uint32_t money, uint32_t gold);

/// Asks, while the player has not said otherwise, before a roll that lowers an attribute is kept.
bool asksBeforeSaving(const CharacterTrainData& record, bool askBeforeBad);

/// What shows under the table. With Train first, a lone Save stands in the middle of the row.
struct Buttons {
    bool save = false, train = false, cancel = false;
    bool trainFirst = false;
};
Buttons buttonsFor(const CharacterTrainData& record);

} // namespace TrainRules

namespace MedicineRules {

inline constexpr int kRingRadius = 40;
/// A material that gold stands in for costs this much of it per missing unit.
inline constexpr int kGoldPerMissingMaterial = 4;
inline constexpr int kGoldRefineVipLevel = 5;

/// In degrees, one for each pill that a level holds.
std::vector<int> pillDotAngles(int type, int level);

enum class RefineAnswer { NoRecipe, Maxed, LevelTooLow, MaterialShort, Send };
/// From CharacterMedicData::CheckMedicNingLian().
RefineAnswer answerRefine(int check);

/// What gold stands in for the materials that the bag and the warehouse lack; -1 without a recipe.
int countCostGold(const SComposeItemData* recipe);

} // namespace MedicineRules

} // namespace game
