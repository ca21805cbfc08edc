// The design records of the two kinds of charm that grow with experience: horoscopes and talismans.
#pragma once

#include "data/tables/Table.h"

#include <array>
#include <string>

namespace game {

struct SHoroscopeTypeData {
    int id = kNoId;
    std::string name, description;
};

enum class HoroscopeValueType : int32_t { None = -1, Plain = 0, Percent = 1 };

struct SHoroscopeData {
    static constexpr int kExperienceId = 301, kPiecesId = 302;

    int id = kNoId;
    std::string name, description;
    int typeId = kNoId;
    int quality = 0;
    int level = 1;
    HoroscopeValueType valueType = HoroscopeValueType::Plain;
    int value = 0;
    /// The attribute that the horoscope raises.
    int propertyType = kNoId;
};

class CHoroscopeDataLib : public Table<SHoroscopeData> {
public:
    void Load(TableReader& in);
    const SHoroscopeTypeData* GetHoroscopeTypeByID(int id) const { return m_types.find(id); }
    const SHoroscopeData* GetHoroscopeDataByID(int id) const { return find(id); }
    const SHoroscopeData* GetHoroscopeDataByLevel(int typeId, int quality, int level) const;

private:
    Table<SHoroscopeTypeData> m_types;
};

struct STalismanData {
    struct Buff {
        int target = 0, turns = 0, probability = 0;
        /// kNoId when the slot holds no buff.
        int effect = 0;
        int value = 0;
    };

    int id = 0;
    std::string name, description;
    int typeId = 0, quality = 0, level = 0;
    int effectTarget = 0, effectId = 0, effectValue = 0;
    std::array<Buff, 2> buffs;
};

class CTalismanDataLib : public Table<STalismanData> {
public:
    void Load(TableReader& in);
    const STalismanData* GetTalismanDataByID(int id) const { return find(id); }
};

} // namespace game
