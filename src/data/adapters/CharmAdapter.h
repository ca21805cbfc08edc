// What the views of horoscopes and talismans share: a level that is reached by swallowing others.
#pragma once

#include "app/text/Text.h"
#include "app/text/Words.h"
#include "data/adapters/DataItemAdapter.h"
#include "data/rules/CharmRules.h"

namespace game {

/// What dropping one charm on another grid would do.
enum class CharmMove {
    Invalid = -1,
    ToEmptyGrid = 0,
    Swallow = 1,
    TargetAtFullLevel = 100,
    TargetIsExperience = 101,
    TargetIsPieces = 103,
};

/// Without a design record a number is -1; without a grid an experience is 0.
template <class Grid, class Record, int (*kExperience)(int quality, int level)>
class CharmAdapter : public GridAdapter<Grid, Record> {
public:
    static int get_total_exp(int quality, int level) { return kExperience(quality, level); }

    int getTypeID() const { return this->fromRecord(&Record::typeId, kNoId); }
    int getQualityLevel() const override { return this->fromRecord(&Record::quality, -1); }
    int getLevel() const { return this->fromRecord(&Record::level, -1); }
    bool isFullLevel() const { return getLevel() >= CharmRules::kMaxLevel; }
    std::string getLevelTxt() const { return labelled(text("Cmn_Level"_key, "level"), getLevel()); }

    /// Also answers for an empty grid.
    bool isOpened() const { return this->getDataInfor() && this->getDataInfor()->opened == 1; }

    uint32_t getCurTotalExp() const { return this->grid() ? this->grid()->experience : 0; }
    /// The experience that the next level needs.
    int getUpgradeTotalExp() const {
        return this->grid() && !isFullLevel() ? get_total_exp(getQualityLevel(), getLevel() + 1) : 0;
    }
    std::string getUpgradeTotalExpTxt() const {
        if (!this->grid())
            return {};
        if (isFullLevel())
            return text("Cmn_FullLevel"_key, "FullLevel");
        return labelled(text("Cmn_UpgradeNeedExp"_key, "UpgradeNeedExp"),
                        game::format("%u/%d", getCurTotalExp(), getUpgradeTotalExp()));
    }

    static CharmMove check_move(const CharmAdapter* dragged, const CharmAdapter* target) {
        if (!dragged || !target || !dragged->isAnyDataAvailable())
            return CharmMove::Invalid;
        return target->isAnyDataAvailable() ? target->moveAsTarget() : CharmMove::ToEmptyGrid;
    }

protected:
    virtual CharmMove moveAsTarget() const { return isFullLevel() ? CharmMove::TargetAtFullLevel : CharmMove::Swallow; }
};

} // namespace game
