/*
 * Answers at which level a function or a tab opens, and dresses the HUD's icons and tabs. Two
 * tables searched by FunctionId give levels and pictures, while a third is indexed directly by
 * SubFunctionId. Both kinds of id meet in get_level_of_function_active, on which the level checks
 * and the toast rest. A tab must get its caption before its lock, because the lock finds the
 * caption by its tag.
 */
#include "features/city/FunctionHelper.h"

#include "data/player/GamePlayNetController.h"
#include "data/rules/CharmRules.h"
#include "data/rules/GrowthTables.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"

#include <algorithm>

namespace game::FunctionHelper {
namespace {

using enum FunctionId;

// A function without a row here gets kNever from levelOf, so the level checks treat it as closed.
constexpr std::pair<FunctionId, uint32_t> kFunctionLevels[] = {
    {Arena, 22},        {StarChallenge, 30},
    {WorldBoss, 33},    {Peach, 32},
    {CrossServer, 30},  {Wealth, 24},
    {MoneyTree, 17},    {Horoscope, 25},
    {TreasureHunt, 26}, {Talisman, CharmRules::kTalismanUnlockLevel},
};

// Searched by id, so the rows may stand in any order.
constexpr std::pair<FunctionId, std::string_view> kIcons[] = {
    {Arena, "main_function_jing_ji_chang.png"},
    {StarChallenge, "main_function_fu_long_si.png"},
    {WorldBoss, "main_function_boss.png"},
    {Peach, "main_function_peach.png"},
    {CrossServer, "main_function_cross.png"},
    {Wealth, "main_function_wealth.png"},
    {MoneyTree, "main_function_money_tree.png"},
    {LogonGift, "main_function_gift.png"},
    {Settings, "main_function_settings.png"},
    {WorldMap, "main_function_world_map.png"},
    {Workshop, "main_function_equip.png"},
    {Character, "main_function_character.png"},
    {Formation, "main_function_battle_formation.png"},
    {Horoscope, "main_function_horoscope.png"},
    {Talisman, "main_function_talisman.png"},
    {Friends, "main_function_friend.png"},
    {QuestLog, "main_function_mission.png"},
    {TreasureHunt, "main_function_treasure_hunt.png"},
    {Activities, "main_function_activity.png"},
    {OnlineAward, "main_function_online.png"},
    {VipWheel, "main_function_vip_rotation.png"},
    {SmashEggs, "main_function_smash_eggs.png"},
    {Vitality, "ui_icon_xiaozhushou.png"},
};

struct SubFunction {
    uint32_t level;
    TextKey caption, name;
};

// In the order of SubFunctionId.
constexpr SubFunction kSubFunctions[] = {
    {1, "Cmn_Character"_key, "Function2ndName_Character_Equip"_key},
    {GrowthTables::kTrainUnlockLevel, "Cmn_Train"_key, "Function2ndName_Character_Train"_key},
    {GrowthTables::kMedicUnlockLevel, "Cmn_Medic"_key, "Function2ndName_Character_Medic"_key},
    {5, "Cmn_Strengthen"_key, "Function2ndName_Equip_Strengthen"_key},
    {20, "Cmn_Upgrade"_key, "Function2ndName_Equip_Upgrade"_key},
    {27, "Cmn_Purification"_key, "Function2ndName_Equip_Purification"_key},
    {18, "Cmn_GemStoneMosaic"_key, "Function2ndName_GemStone_Mosaic"_key},
    {30, "Cmn_GemStoneCompose"_key, "Function2ndName_GemStone_Compose"_key},
    {1, "Cmn_Chat_WorldChannel"_key, "Function2ndName_Chat_Channel_World"_key},
    {1, "Cmn_Chat_WhisperChannel"_key, "Function2ndName_Chat_Channel_Whisper"_key},
    {kNever, "Cmn_Chat_FactionChannel"_key, "Function2ndName_Chat_Channel_Faction"_key},
};

// The id's number is the row's index, so a new SubFunctionId needs its row at the same place. A
// negative id becomes a huge size_t and fails the same bounds check as one past the end.
const SubFunction* find(SubFunctionId id) {
    const auto index = static_cast<size_t>(id);
    return index < std::size(kSubFunctions) ? &kSubFunctions[index] : nullptr;
}

/// 0 without a player, which opens nothing.
uint32_t playerLevel() {
    return static_cast<uint32_t>(playerState().getMainPlayerLevel());
}

uint32_t levelOf(FunctionId id) {
    for (const auto& [function, level] : kFunctionLevels)
        if (function == id)
            return level;
    return kNever;
}

uint32_t levelOf(SubFunctionId id) {
    const SubFunction* function = find(id);
    return function ? function->level : kNever;
}

} // namespace

uint32_t get_level_of_function_active(AnyFunctionId id) {
    // The generic lambda picks the levelOf overload for whichever enum the variant holds. A third
    // kind of id would need an overload of its own to compile.
    return std::visit([](auto function) { return levelOf(function); }, id);
}

bool is_can_active_function_at_level(AnyFunctionId id, uint32_t level) {
    // Arena has level 22, so 21 gives false and 22 or more gives true. Against kNever every level
    // below UINT32_MAX fails.
    return level >= get_level_of_function_active(id);
}

bool is_can_active_function(AnyFunctionId id) {
    return is_can_active_function_at_level(id, playerLevel());
}

bool is_same_level_active_function_at_level(AnyFunctionId id, uint32_t level) {
    // True at the opening level alone: StarChallenge gives true at 30, but false at 29 and 31.
    return level == get_level_of_function_active(id);
}

bool is_base_function(FunctionId id) {
    // Rests on the declaration order of FunctionId: a value inserted between Settings and QuestLog
    // becomes a base function too.
    return id >= Settings && id <= QuestLog;
}

std::string_view get_function_icon(FunctionId id) {
    const auto* icon = std::ranges::find(kIcons, id, &std::pair<FunctionId, std::string_view>::first);
    return icon != std::end(kIcons) ? icon->second : std::string_view();
}

std::string get_2nd_function_active_text(SubFunctionId id) {
    const SubFunction* function = find(id);
    return function ? text(function->name) : "";
}

void set_text_on_2nd_function_menu(Node& tab, SubFunctionId id) {
    // The 12 taken off the width leaves 6 free on each side of the centred text. An unknown id
    // leaves the tab without a caption.
    if (const SubFunction* function = find(id))
        tab.place(ui::shrunkToWidth(ui::anchored(ui::caption(text(function->caption), 24), anchor::kCentre),
                                    tab.contentSize().width - 12),
                  tab.contentSize().centre(), 100, kCaptionTag);
}

void set_lock_on_2nd_function_menu(Node& tab) {
    tab.place(ui::sprite("main_lock_off.png"), tab.contentSize().centre(), 200, kLockTag);
    // The picture draws the lock in the tab's top right corner; the caption keeps to the room left of it.
    constexpr float kLockCorner = 26, kPadding = 4;
    Node* caption = tab.childByTag(kCaptionTag);
    // A tab without a caption keeps its lock; there is just nothing to move aside.
    if (!caption)
        return;
    const Size size = tab.contentSize();
    // A tab 130 wide leaves 130 - 26 - 4 = 100 for the caption.
    const float room = size.width - kLockCorner - kPadding;
    // This can only shrink the caption: in that tab one 125 wide goes from scale 1 to 0.8, while
    // one already at 0.6 stays there. The lower limit of 1 on the width prevents a division by
    // zero for an empty caption.
    caption->setScale(std::min(caption->scale().x, room / std::max(caption->contentSize().width, 1.f)));
    // The middle of the free room, 4 + 50 = 54 in the same tab, so the caption ends at 104 at the
    // latest, where the lock's corner begins.
    caption->setPosition({kPadding + room / 2, size.height / 2});
}

void show_toast_for_2nd_function_active_waring(SubFunctionId id) {
    const uint32_t level = get_level_of_function_active(id);
    // kNever would otherwise be printed as a level of over four billion. FactionChannel and
    // unknown ids end here.
    if (level == kNever) {
        globalUi().showSimpleTextToastByConfigTxt("Cmn_FunctionNotOpen"_key, kRed);
        return;
    }
    const std::string hint = text("Cmn_FunctionActiveLevelHint"_key);
    // The configured hint is only the part after the number; without it a whole English sentence
    // is shown.
    globalUi().showSimpleTextToast(
        hint.empty() ? format("Active this function at Level: %lu", level) : format("%lu%s", level, hint), kRed);
}

} // namespace game::FunctionHelper
