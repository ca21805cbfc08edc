// The view of a talisman, a battle item with an effect and up to two buffs.
#pragma once

#include "data/adapters/CharmAdapter.h"
#include "data/tables/CharmTables.h"

namespace game {

class TalismanAdapter final
    : public CharmAdapter<SCommunityTalismanGridInfo, STalismanData, CharmRules::talismanExperience> {
public:
    static Ptr<TalismanAdapter> create() { return make<TalismanAdapter>(); }

    const STalismanData* getBaseData() const override;
    Color getQualityLevelColor() const override;
    /// Also answers for an empty grid.
    bool isLocked() const { return getDataInfor() && !isOpened(); }

    int getEffectTarget() const { return fromRecord(&STalismanData::effectTarget, -1); }
    int getEffectID() const { return fromRecord(&STalismanData::effectId, kNoId); }
    int getEffectValue() const { return fromRecord(&STalismanData::effectValue, -1); }
    bool isEffectIDAvailable() const { return getEffectID() != 0 && getEffectID() != kNoId; }

    int getBufTarget(int slot) const { return buff(slot).target; }
    int getBufKeepTurn(int slot) const { return buff(slot).turns; }
    int getBufTriggerProbability(int slot) const { return buff(slot).probability; }
    int getBufEffect(int slot) const { return buff(slot).effect; }
    int getBufValue(int slot) const { return buff(slot).value; }
    bool isBufAvailable(int slot) const { return getBufEffect(slot) != kNoId; }
    bool isHaveBuf() const { return isBufAvailable(0) || isBufAvailable(1); }

    static int get_refund_money_when_smelting_fail() { return CharmRules::kSmeltingRefundMoney; }
    static int get_refund_gold_when_smelting_fail() { return CharmRules::kSmeltingRefundGold; }

private:
    STalismanData::Buff buff(int slot) const;
};

namespace TalismanAdapterFactory {

/// Every talisman has the same view. It is not yet bound.
inline Ptr<TalismanAdapter> createTalismanAdapterByID(int /*id*/) {
    return TalismanAdapter::create();
}

} // namespace TalismanAdapterFactory
} // namespace game
