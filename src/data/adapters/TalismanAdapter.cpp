/*
 * Looks up the talisman's record by id and derives its colour and buffs from it.
 */
#include "data/adapters/TalismanAdapter.h"

#include "data/DataTools.h"
#include "data/rules/QualityColors.h"

namespace game {

const STalismanData* TalismanAdapter::getBaseData() const {
    return isAnyDataAvailable() ? DataTools::getInstance().tables().talismans.GetTalismanDataByID(getID()) : nullptr;
}

Color TalismanAdapter::getQualityLevelColor() const {
    return QualityColors::talisman(getQualityLevel());
}

STalismanData::Buff TalismanAdapter::buff(int slot) const {
    // A missing record and a slot out of range both answer with this buff, so callers need no
    // check.
    constexpr STalismanData::Buff kNone{-1, -1, -1, kNoId, -1};
    const STalismanData* talisman = getBaseData();
    return talisman ? valueAt(talisman->buffs, slot, kNone) : kNone;
}

} // namespace game
