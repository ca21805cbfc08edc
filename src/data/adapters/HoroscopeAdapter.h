// The view of a horoscope, which raises one attribute of the character that has it equipped.
#pragma once

#include "data/adapters/CharmAdapter.h"
#include "data/tables/CharmTables.h"

#include <string_view>

namespace game {

class HoroscopeAdapter
    : public CharmAdapter<SCommunityHoroscopeGridInfo, SHoroscopeData, CharmRules::horoscopeExperience> {
public:
    const SHoroscopeData* getBaseData() const override;

    /// The database id of the pet that has it equipped.
    int getBelongID() const { return m_belongId; }
    void setBelongID(int dbId) { m_belongId = dbId; }
    bool isLocked() const { return getDataInfor() && getDataInfor()->locked == 1; }

    int getBufferType() const { return fromRecord(&SHoroscopeData::propertyType, kNoId); }
    HoroscopeValueType getBufferValueType() const {
        return fromRecord(&SHoroscopeData::valueType, HoroscopeValueType::None);
    }
    int getBufferValue() const { return fromRecord(&SHoroscopeData::value, -1); }
    std::string getBufferName() const;
    /// Empty without a grid.
    std::string getBufferNameWithValue() const;

    // Frame names. A type without an icon gives an empty one.
    std::string_view getIcon() const;
    std::string_view getQualityLevelIcon() const;
    Color getQualityLevelColor() const override;

    /// The experience that it gives when swallowed.
    int64_t getLianHuaExp() const;
    std::string getLianHuaExpTxt() const;
    virtual int getValue() const { return 0; }

    static int get_unlock_equip_slot_level(int slot) { return CharmRules::horoscopeSlotLevel(slot); }
    static int get_lun_dao_cost_money(int immortal) { return CharmRules::worshipMoney(immortal); }
    static int get_zhi_mian_sheng_xian_cost_gold() { return CharmRules::kTopImmortalGold; }

    // The texts of two toasts; empty when a grid is.
    static std::string set_swallow_success_content(const SCommunityHoroscopeGridInfo& before,
                                                   const SCommunityHoroscopeGridInfo& after);
    static std::string set_equip_on_success_content(const SCommunityHoroscopeGridInfo& grid);

private:
    CharmMove moveAsTarget() const override;

    int m_belongId = -1;
};

class HoroscopeNormalAdapter final : public HoroscopeAdapter {
public:
    static Ptr<HoroscopeNormalAdapter> create() { return make<HoroscopeNormalAdapter>(); }

    int getValue() const override { return CharmRules::horoscopeValue(getQualityLevel(), getLevel()); }
};

class HoroscopeExpAdapter final : public HoroscopeAdapter {
public:
    std::string getName() const override { return text("XianJue_DetailInfor_Des_XianJueExp"_key); }
};

class HoroscopePiecesAdapter final : public HoroscopeAdapter {};

namespace HoroscopeAdapterFactory {

/// Never null, and not yet bound.
Ptr<HoroscopeAdapter> createHoroscopeAdapterById(int id);

} // namespace HoroscopeAdapterFactory
} // namespace game
