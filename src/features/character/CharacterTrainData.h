// What training has added to one character's three attributes, and what training costs.
#pragma once

#include "data/rules/GrowthTables.h"
#include "protocol/community/GrowthMessages.h"

namespace game {

using protocol::TrainValues;

/// The total values are saved; the current ones are the last roll, which may lower an attribute.
class CharacterTrainData {
public:
    static uint32_t GetMaxTrainValue(uint32_t level) { return GrowthTables::maxTrainValue(level); }
    /// For an ordinary training.
    static int GetTrainMoneyByPuTong() { return GrowthTables::kTrainMoney; }
    /// For a training of type 1 to 4; otherwise -1.
    static int GetTrainGoldExceptPuTong(int type) { return GrowthTables::trainGold(type); }

    void SetTrainValue(const TrainValues& total, const TrainValues& current);
    void SetCurrentTrainValue(const TrainValues& values) { m_current = values; }
    void ResetCurrentTrainValueZero() { m_current = {}; }

    // 0 for an attribute that there is not.
    int GetTotalTrainValue(int attribute) const;
    int GetCurrentTrainValue(int attribute) const;

    bool IsBadOfCurrentTrainValue() const;
    bool IsCurrentTrainValueEmpty() const { return m_current == TrainValues{}; }

private:
    TrainValues m_total{}, m_current{};
};

} // namespace game
