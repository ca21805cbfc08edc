/*
 * Answers questions about one item from three possible sources: a bound grid, a shop's entry, or a
 * bare id with a count. getID() picks the id, getBaseData() finds its table record, and the other
 * getters read from that record or from the grid's equipment data through equip(). A bound grid
 * hides the shop's entry. The text getters build on the value getters and return an empty string
 * where there is nothing to show, which the list builders then drop. Several calls are virtual, so
 * equipment fills in what stays empty here.
 */
#include "data/adapters/PropsAdapter.h"

#include "app/text/Text.h"
#include "app/text/TextResource.h"
#include "app/text/Words.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/EquipRules.h"
#include "data/rules/QualityColors.h"

namespace game {
namespace {

constexpr int kShownPropertiesPerGroup = 5;
constexpr int kAddedProperties = SCommunityEquipInfo::kAddedProperties;

/// A property type's first position here is the id of its buff name.
constexpr std::array kTypesByBuffName{-1,  151, 168, 169, 170, 171, 172, 173, 174, 150, 7,   140, 0,   1,   2,
                                      3,   22,  27,  141, 142, 143, 144, 145, 146, 24,  44,  147, 148, 149, 150,
                                      25,  55,  26,  57,  68,  152, 67,  153, 69,  154, 6,   103, 155, 156, 157,
                                      158, 159, 160, 19,  161, 78,  162, 73,  163, 74,  164, 165, 111, 136, 131,
                                      107, 166, 137, 79,  81,  167, 139, 175, 176, 177, 178, 179, 180, 181, 182};

void addUnlessEmpty(std::vector<std::string>& lines, std::string line) {
    if (!line.empty())
        lines.push_back(std::move(line));
}

} // namespace

void PropsAdapter::setTradeEntry(TradeEntry entry) {
    // The grid has to go first, because tradeEntry() ignores the entry for as long as a grid is
    // bound.
    setDataInfor(nullptr);
    m_entry = entry;
}

const SItemData* PropsAdapter::getBaseData() const {
    // The record is looked up anew on every call, so it follows a change of grid, entry or id.
    return DataTools::getInstance().getItemDataById(getID());
}

void PropsAdapter::resetAll() {
    GridAdapter::resetAll();
    // Only the shop's entry is cleared at this level. The place, the owner's id, the server index
    // and the bare count keep their values until they are set again.
    m_entry = {};
}

const SCommunityEquipInfo& PropsAdapter::equip() const {
    // One shared default record stands in for a missing grid, so callers can read fields without a
    // null check. With a grid, the reference points into that grid and is good only as long as the
    // grid is.
    static const SCommunityEquipInfo cleared;
    return grid() ? grid()->equip : cleared;
}

std::string PropsAdapter::getBelongNickName() const {
    // An item in the bag has no wearer, so a fixed label takes the place of a name.
    if (m_belong == PropsBelong::Bag)
        return text("Cmn_EquipInBag"_key);
    const GameCharacter* character = wearer();
    return character ? character->name() : "";
}

const GameCharacter* PropsAdapter::wearer() const {
    if (m_belong == PropsBelong::Player)
        return playerState().getCharacterPlayer();
    // The belonging id matters for pets alone, and the result can be null even for a worn item if
    // no such character is found.
    return m_belong == PropsBelong::Pet ? playerState().getCharacterPetByDBID(m_belongId) : nullptr;
}

uint32_t PropsAdapter::getCount() const {
    if (grid())
        return grid()->count;
    // A shop's entry gives 0 even after setCount(); the stored count serves only an available bare
    // id.
    return !tradeEntry() && isDataIDAvailable() ? m_count : 0;
}

Color PropsAdapter::getQualityLevelColor() const {
    return QualityColors::item(getQualityLevel());
}

std::string PropsAdapter::getPriceTxt() const {
    // getPrice() is virtual, so a piece of equipment shows its own computed price here.
    return getBaseData() ? labelled(text("Cmn_Price"_key, "Price"), getPrice()) : "";
}

std::string PropsAdapter::getLevelNeedTxt() const {
    if (!getBaseData())
        return {};
    return labelled(text("Cmn_LevelNeed"_key, "LevelNeed"), spaced({getLevelNeed(), text("Cmn_Level_OneWord"_key)}));
}

bool PropsAdapter::isJobNeed() const {
    return GamePlayNetController::isJobLimit(getBaseData());
}

std::string PropsAdapter::getJobNeedTxt() const {
    if (!getBaseData())
        return {};
    std::string names;
    // Names are joined by single spaces, in the order of the occupation numbers.
    for (int occupation = 0; occupation < kOccupations; ++occupation)
        if (isJobOK(occupation))
            names += (names.empty() ? "" : " ") + GamePlayNetController::getOccName(occupation);
    return labelled(text("Cmn_OccNeed"_key, "Job Need"), names);
}

bool PropsAdapter::isHoleAllEmpty() const {
    // Locked holes are not looked at. With no open hole the loop does not run and the answer is
    // true, while getFirstIndexOfEmptyAndUnlockHole() gives -1.
    for (int hole = 0; hole < EquipRules::openHoles(equip()); ++hole)
        if (isHoleItemDataInforAvailableByIndex(hole))
            return false;
    return true;
}

int PropsAdapter::getFirstIndexOfEmptyAndUnlockHole() const {
    for (int hole = 0; hole < EquipRules::openHoles(equip()); ++hole)
        if (!isHoleItemDataInforAvailableByIndex(hole))
            return hole;
    return -1;
}

const SBufferData* PropsAdapter::property(int group, int index) const {
    const SItemData* item = getBaseData();
    // The group must be checked before it is used to reach the inner list. The limit of shown
    // properties is not applied here but in availableProperty().
    if (!item || !hasIndex(item->properties, group) || !hasIndex(item->properties[group], index))
        return nullptr;
    return &item->properties[group][index];
}

const SBufferData* PropsAdapter::availableProperty(int group, int index) const {
    // Index 5 is refused even if the record holds a property there, as only 0 to 4 are shown.
    const SBufferData* found = index < kShownPropertiesPerGroup ? property(group, index) : nullptr;
    return found && found->type != kNoId ? found : nullptr;
}

int PropsAdapter::getPropertyItemType(int group, int index) const {
    // This reads past the shown limit, so a property can have a type here and still have no name.
    const SBufferData* found = property(group, index);
    return found ? found->type : kNoId;
}

std::string PropsAdapter::getPropertyItemName(int group, int index) const {
    // The search stops at the first match, and its position is the name's id: type 7 stands at
    // position 10, and type 150, listed at 9 and 29, gives 9.
    const auto named = std::ranges::find(kTypesByBuffName, getPropertyItemType(group, index));
    if (!isPropertyItemAvailable(group, index) || named == kTypesByBuffName.end())
        return {};
    return TextResource::getInstance().getBufferName(static_cast<int>(named - kTypesByBuffName.begin()));
}

int PropsAdapter::getPropertyItemValue(int group, int index, int valueIndex) const {
    const SBufferData* found = property(group, index);
    // Failure is -1 here, whereas the variant computed by strengthen level gives 0.
    return found && hasIndex(found->values, valueIndex) ? EquipRules::baseValue(*found, valueIndex) : -1;
}

std::string PropsAdapter::nameWithValue(const std::string& name, int value, bool withPlus) {
    // A value of 12 is written as ": +12" after the name, or ": 12" without the plus. An empty
    // name suppresses the value too.
    return name.empty() ? "" : format(withPlus ? "%s: +%d" : "%s: %d", name, value);
}

std::string PropsAdapter::getPropertyItemNameWithValue(int group, int index, int valueIndex) const {
    return nameWithValue(getPropertyItemName(group, index), getPropertyItemValue(group, index, valueIndex));
}

int PropsAdapter::getPropertyItemValueComputeByStrengthenLv(int, int, int, int) const {
    return 0;
}

std::string PropsAdapter::getPropertyItemNameWithValueComputeByStrengthenLv(int, int, int, int, bool) const {
    return {};
}

std::vector<std::string> PropsAdapter::getPropertyiesTxtComputeByStrengthenLv(bool withPlus) const {
    std::vector<std::string> lines;
    for (int group = 0; group < SItemData::kPropertyGroups; ++group)
        for (int index = 0; index < kShownPropertiesPerGroup; ++index)
            addUnlessEmpty(lines, getPropertyItemNameWithValueComputeByStrengthenLv(group, index, 0, 0, withPlus));
    return lines;
}

bool PropsAdapter::isAddPropertyEmpty() const {
    for (int index = 0; index < kAddedProperties; ++index)
        if (isAddPropertyItemAvailable(index))
            return false;
    return true;
}

int PropsAdapter::getAddPropertyItemType(int index) const {
    const int type = valueAt(equip().addedTypes, index);
    // A type above the known range is turned into 0, which isAddPropertyItemAvailable() reads as
    // absent.
    return type <= EquipRules::kAddedPropertyTypes ? type : 0;
}

int PropsAdapter::getAddPropertyItemValue(int index) const {
    // Checking availability first keeps a value stored beside an absent type from being shown.
    return isAddPropertyItemAvailable(index) ? equip().addedValues[index] : 0;
}

std::string PropsAdapter::getAddPropertyItemNameWithValue(int index) const {
    return nameWithValue(getAddPropertyItemName(index), getAddPropertyItemValue(index));
}

std::vector<std::string> PropsAdapter::getAddPropertyiesTxt() const {
    std::vector<std::string> lines;
    for (int index = 0; index < kAddedProperties; ++index)
        addUnlessEmpty(lines, getAddPropertyItemNameWithValue(index));
    return lines;
}

const SComposeItemData* PropsAdapter::get_compose_data_by_dest_id(int itemId) {
    // The key is the item that the recipe makes, not one of its materials.
    return DataTools::getInstance().tables().recipes.GetComposeDataByDestItemID(itemId);
}

} // namespace game
