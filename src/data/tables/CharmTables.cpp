/*
 * Decodes horoscopes, their types and talismans. The horoscope file holds two record lists behind
 * one version number: the types go into a table of their own, then the horoscopes into the library
 * itself. The talisman file starts directly with its records.
 */
#include "data/tables/CharmTables.h"

#include "data/tables/TableReader.h"

namespace game {
namespace {

SHoroscopeTypeData readHoroscopeType(TableReader& in) {
    return {in.i32(), in.text(96), in.text(384)};
}

SHoroscopeData readHoroscope(TableReader& in, uint32_t version) {
    SHoroscopeData horoscope{in.i32(), in.text(96), in.text(384), in.i32(), in.i32()};
    // Files up to version 10001 have no level word; reading one would shift every later field.
    // Their horoscopes keep the default level of 1.
    if (version > 10001)
        horoscope.level = in.i32();
    horoscope.valueType = HoroscopeValueType{in.i32()};
    horoscope.value = in.i32();
    in.skipWords(2);
    horoscope.propertyType = in.i32();
    return horoscope;
}

STalismanData readTalisman(TableReader& in) {
    using Buff = STalismanData::Buff;
    STalismanData talisman{in.i32(), in.text(96), in.text(384)};
    for (int* field : {&talisman.typeId, &talisman.quality, &talisman.level, &talisman.effectTarget, &talisman.effectId,
                       &talisman.effectValue})
        *field = in.i32();
    // Stored by field, not by buff: both targets come first, then both turns, and so on, hence the
    // buffs in the inner loop.
    for (int Buff::*field : {&Buff::target, &Buff::turns, &Buff::probability, &Buff::effect, &Buff::value})
        for (Buff& buff : talisman.buffs)
            buff.*field = in.i32();
    return talisman;
}

} // namespace

void CHoroscopeDataLib::Load(TableReader& in) {
    const uint32_t version = in.u32();
    in.records(readHoroscopeType, [this](SHoroscopeTypeData type) { m_types.add(std::move(type)); });
    // The lambda carries the version to each record, which addAll's reader argument alone does not
    // supply.
    addAll(in, [&](TableReader&) { return readHoroscope(in, version); });
}

const SHoroscopeData* CHoroscopeDataLib::GetHoroscopeDataByLevel(int typeId, int quality, int level) const {
    return findIf([=](const SHoroscopeData& horoscope) {
        return horoscope.typeId == typeId && horoscope.quality == quality && horoscope.level == level;
    });
}

void CTalismanDataLib::Load(TableReader& in) {
    addAll(in, readTalisman);
}

} // namespace game
