/*
 * Turns a horoscope, bound as a grid or named by its id, into the texts, frame names, colours and
 * numbers that a screen shows. The id leads to a design record, which is looked up anew at each
 * question, so a changed grid shows at once. Most answers come from that record, while the
 * experience comes from the grid. The factory picks the subclass by id and leaves the binding to
 * its caller.
 */
#include "data/adapters/HoroscopeAdapter.h"

#include "app/text/Words.h"
#include "data/DataTools.h"
#include "data/rules/QualityColors.h"

namespace game {
namespace {

// The property type of the design record is the index, from 0 to 26, so the order is fixed: type 1
// is EDHT_WUGONG. A name inserted in the middle would shift all those after it.
constexpr std::array kPropertyNames{"EDHT_BINGZHONGXUELIANG"_key,
                                    "EDHT_WUGONG"_key,
                                    "EDHT_WUFANG"_key,
                                    "EDHT_MOGONG"_key,
                                    "EDHT_MOFANG"_key,
                                    "EDHT_BAOJIZHI"_key,
                                    "EDHT_ZUIDASHENGMING"_key,
                                    "EDHT_GEDANGZHI"_key,
                                    "EDHT_SHANGHAIFUDONGKUODA"_key,
                                    "EDHT_SHANGHAITISHENGBUBAOJI"_key,
                                    "EDHT_GONGJIHUIFUSHENGMING"_key,
                                    "EDHT_MUBIAOZAOCHENGSHANGHAIHUIFUSHENGMING"_key,
                                    "EDHT_FANTANSHANGHAI"_key,
                                    "EDHT_WUSHISHANGHAI"_key,
                                    "EDHT_JIANSHANG"_key,
                                    "EDHT_SHOUBAOJIJILVJIANSHAO"_key,
                                    "EDHT_ZENGJIAXINGYUNJINGYAN"_key,
                                    "EDHT_BAOJISHANGHAI"_key,
                                    "EDHT_MINGZHONGDENGJI"_key,
                                    "EDHT_BAOJIDENGJI"_key,
                                    "EDHT_POJIDENGJI"_key,
                                    "EDHT_SHANBIDENGJI"_key,
                                    "EDHT_GEDANGDENGJI"_key,
                                    "EDHT_RENXINGDENGJI"_key,
                                    "EDHT_SHENTONGGONGJI"_key,
                                    "EDHT_SHENTONGFANGYU"_key,
                                    "EDHT_ADDNU"_key};

struct Icon {
    std::string_view frame;
    /// Unused places hold 0, which is no type.
    std::array<int, 4> typeIds;
};
// Each type from 1 to 58 stands in one row only, so the order of the rows does not matter.
constexpr Icon kIcons[] = {
    {"icon_xianjue_item_attack_normal.png", {1, 2, 3, 4}},
    {"icon_xianjue_item_attack_fa_shu.png", {5, 6, 7, 8}},
    {"icon_xianjue_item_attack_shen_tong.png", {9, 10, 11, 12}},
    {"icon_xianjue_item_defend_normal.png", {13, 33, 34, 35}},
    {"icon_xianjue_item_defend_fa_shu.png", {14, 36, 37, 38}},
    {"icon_xianjue_item_defend_shen_tong.png", {15, 39, 40, 41}},
    {"icon_xianjue_item_life.png", {16, 17, 42, 43}},
    {"icon_xianjue_item_nu_qi.png", {18, 19, 20, 44}},
    {"icon_xianjue_item_exp.png", {21}},
    {"icon_xianjue_item_bao_ji.png", {22, 23, 45, 46}},
    {"icon_xianjue_item_shan_bi.png", {24, 25, 47, 48}},
    {"icon_xianjue_item_ming_zhong.png", {26, 27, 49, 50}},
    {"icon_xianjue_item_ge_dang.png", {28, 29, 51, 52}},
    {"icon_xianjue_item_po_ji.png", {30, 53, 54, 55}},
    {"icon_xianjue_item_ren_xing.png", {31, 56, 57, 58}},
    {"icon_xianjue_item_pieces.png", {32}},
};

// The level belongs to the design record and not to the grid, so a horoscope that gains a level
// has an itemId that names another record. An id without a record gives -1.
int levelOf(const SCommunityHoroscopeGridInfo& grid) {
    const SHoroscopeData* horoscope = DataTools::getInstance().getHoroscopeDataById(grid.itemId);
    return horoscope ? horoscope->level : -1;
}

} // namespace

const SHoroscopeData* HoroscopeAdapter::getBaseData() const {
    return isAnyDataAvailable() ? DataTools::getInstance().getHoroscopeDataById(getID()) : nullptr;
}

std::string HoroscopeAdapter::getBufferName() const {
    return hasIndex(kPropertyNames, getBufferType()) ? text(kPropertyNames[getBufferType()]) : "";
}

std::string HoroscopeAdapter::getBufferNameWithValue() const {
    // A bare id is not enough here: without a bound, filled grid the name stays empty, and so does
    // the result.
    std::string name = grid() ? getBufferName() : "";
    const bool isPercent = getBufferValueType() == HoroscopeValueType::Percent;
    // A value type that is neither plain nor a percentage shows the name alone.
    if (name.empty() || (!isPercent && getBufferValueType() != HoroscopeValueType::Plain))
        return name;
    // Only a positive value needs its sign added, as a negative one brings its own: 5 as a
    // percentage gives the name and "+5%", -5 gives "-5%".
    return format("%s%s%d%s", name, getBufferValue() > 0 ? "+" : "", getBufferValue(), isPercent ? "%" : "");
}

std::string_view HoroscopeAdapter::getIcon() const {
    // Type 0 has to be refused before the search, or it would match the zeros that fill the short
    // rows and get the experience icon.
    const int typeId = getTypeID();
    for (const Icon& icon : kIcons)
        if (typeId != 0 && std::ranges::count(icon.typeIds, typeId) > 0)
            return icon.frame;
    return {};
}

std::string_view HoroscopeAdapter::getQualityLevelIcon() const {
    // The last two entries share a frame, so the table has five entries for four pictures.
    constexpr std::array kFrames{"icon_xianjue_quality_1.png", "icon_xianjue_quality_2.png",
                                 "icon_xianjue_quality_3.png", "icon_xianjue_quality_4.png",
                                 "icon_xianjue_quality_4.png"};
    return valueForLevel(kFrames, getQualityLevel(), kFrames[0]);
}

Color HoroscopeAdapter::getQualityLevelColor() const {
    return QualityColors::horoscope(getQualityLevel());
}

int64_t HoroscopeAdapter::getLianHuaExp() const {
    return CharmRules::refiningExperience(getQualityLevel(), getLevel(), getCurTotalExp());
}

std::string HoroscopeAdapter::getLianHuaExpTxt() const {
    // No space is added around the number, so the two texts must bring their own.
    return text("XianJue_DetailInfor_LianHuaExp_Start"_key) + std::to_string(getLianHuaExp()) +
           text("XianJue_DetailInfor_LianHuaExp_End"_key);
}

// check_move() asks this only of a target that holds something. The two special ids are tested
// before the level, so they are reported as such even at full level.
CharmMove HoroscopeAdapter::moveAsTarget() const {
    if (getID() == SHoroscopeData::kExperienceId)
        return CharmMove::TargetIsExperience;
    return getID() == SHoroscopeData::kPiecesId ? CharmMove::TargetIsPieces : CharmAdapter::moveAsTarget();
}

std::string HoroscopeAdapter::set_swallow_success_content(const SCommunityHoroscopeGridInfo& before,
                                                          const SCommunityHoroscopeGridInfo& after) {
    if (before.itemId == kNoId || after.itemId == kNoId)
        return {};
    const std::string opening = text("Cmn_SwallowSuccess"_key, "Swallow Success") + ", ";
    // The opening and "Level Up To " already end in a space, which spaced() does not double. With
    // the English words, level 3 to 4 reads "Swallow Success, Xian Jue Level Up To 4" and then the
    // level word.
    if (levelOf(after) > levelOf(before))
        return spaced({opening, text("Cmn_XianJue"_key, "Xian Jue"), text("Cmn_LevelUpTo"_key, "Level Up To "),
                       levelOf(after), text("Cmn_Level_OneWord"_key)});
    // Without a higher level the gain is shown, as the difference of the two grids' experience:
    // 100 before and 350 after give 250. The subtraction is done in 64 bits, so a smaller figure
    // after comes out negative.
    return opening + text("Cmn_ObainExp"_key, "Obain exp ") +
           std::to_string(int64_t{after.experience} - before.experience);
}

std::string HoroscopeAdapter::set_equip_on_success_content(const SCommunityHoroscopeGridInfo& grid) {
    // A short-lived adapter of the base class is enough, since the text depends on nothing that a
    // subclass overrides. An empty grid gives an empty text.
    HoroscopeAdapter horoscope;
    horoscope.setSnapshot(grid);
    return horoscope.getBufferNameWithValue();
}

// The id only chooses the class and is not stored, so the caller must still set a grid or an id.
// The class stays as chosen: an adapter bound to another kind of horoscope later keeps the
// getName() and getValue() of its first kind. Only the normal kind works out a value; the others
// give 0.
Ptr<HoroscopeAdapter> HoroscopeAdapterFactory::createHoroscopeAdapterById(int id) {
    switch (id) {
    case kNoId: return make<HoroscopeAdapter>();
    case SHoroscopeData::kExperienceId: return make<HoroscopeExpAdapter>();
    case SHoroscopeData::kPiecesId: return make<HoroscopePiecesAdapter>();
    default: return make<HoroscopeNormalAdapter>();
    }
}

} // namespace game
