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

    int getEffectID() const { return fromRecord(&STalismanData::effectId, kNoId); }
    bool isEffectIDAvailable() const { return getEffectID() != 0 && getEffectID() != kNoId; }

    int getBufEffect(int slot) const { return buff(slot).effect; }
    bool isBufAvailable(int slot) const { return getBufEffect(slot) != kNoId; }
    bool isHaveBuf() const { return isBufAvailable(0) || isBufAvailable(1); }

    static int get_refund_money_when_smelting_fail() { return CharmRules::kSmeltingRefundMoney; }
    static int get_refund_gold_when_smelting_fail() { return CharmRules::kSmeltingRefundGold; }

private:
    STalismanData::Buff buff(int slot) const;
};
} // namespace game
