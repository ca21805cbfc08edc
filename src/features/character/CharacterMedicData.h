// The pills that one character has taken, what they are worth, and what refining another needs.
#pragma once

#include "data/rules/GrowthTables.h"

#include <array>

namespace game {

/// The bits of CharacterMedicData::CheckMedicNingLian().
namespace RefineLack {

inline constexpr int kLevelFull = 1, kCharacterLevel = 2, kAnyMaterial = 4;

constexpr int material(int slot) {
    return 8 << slot;
}

} // namespace RefineLack

/// Types count from 0 and levels from 1. Any other gives 0, or -1 for an id, a limit or a check.
class CharacterMedicData {
public:
    static constexpr int kTypes = GrowthTables::kMedicTypes, kLevels = GrowthTables::kMedicLevels;
    /// One for each type: bits 4L to 4L+3 count the pills of level L, and 15 means none.
    using PillWords = std::array<uint32_t, kTypes>;

    static bool isValidMedicTypeAndLevel(int type, int level);
    static int getMedicID(int type, int level);
    static int getMedicMaxCountAtLevel(int type, int level);
    /// What the `nth` pill of a level adds, counting from 1.
    static int getMedicEffectItemValueAtCountIndex(int type, int level, int nth);
    /// The character level that refining needs.
    static int getNingLianLevelLimit(int type, int level);
    static bool isNingLianLevelOK(int characterLevel, int type, int level);

    void SetAllMedicValue(const PillWords& words) { m_words = words; }
    void UdpateMedicItemValue(int type, int level, int count);

    int GetMedicItemCount(int type, int level) const;
    int GetMedicEffectTotalValueAtLevel(int type, int level) const;
    int GetMedicEffectTotalValue(int type) const;

    /// RefineLack bits, so 0 when a pill may be refined; -1 when there is no recipe with a material.
    int CheckMedicNingLian(int type, int level, int characterLevel) const;

private:
    PillWords m_words{~0u, ~0u, ~0u};
};

} // namespace game
