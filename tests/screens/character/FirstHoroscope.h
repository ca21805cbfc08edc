// The first ordinary horoscope of the pack's table: one that can be worn, swallowed and dragged.
#pragma once

#include "data/DataTools.h"
#include "data/adapters/HoroscopeAdapter.h"

namespace game {

inline int firstOrdinaryHoroscope() {
    return DataTools::getInstance()
        .tables()
        .horoscopes
        .findIf([](const SHoroscopeData& horoscope) {
            return dynamic_cast<HoroscopeNormalAdapter*>(
                HoroscopeAdapterFactory::createHoroscopeAdapterById(horoscope.id).get());
        })
        ->id;
}

} // namespace game
