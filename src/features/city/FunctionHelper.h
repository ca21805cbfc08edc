// The HUD's functions and the tabs within them, the player level at which each opens, and the HUD's pictures.
#pragma once

#include "app/Prelude.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace game {

enum class FunctionId {
    Portrait,
    TopUp,
    Vip,
    BuyVim,
    Arena,
    StarChallenge,
    WorldBoss,
    Peach,
    CrossServer,
    Wealth,
    MoneyTree,
    LogonGift,
    Reserved,
    Settings,
    WorldMap,
    Workshop,
    Character,
    Formation,
    Horoscope,
    Talisman,
    Friends,
    QuestLog,
    /// Has a guide, but no icon.
    EliteMission,
    TreasureHunt,
    Activities,
    OnlineAward,
    VipWheel,
    SmashEggs,
    Vitality,
};

enum class SubFunctionId {
    Equipment,
    Training,
    Medicine,
    Strengthen,
    Upgrade,
    Purification,
    GemMosaic,
    GemCompose,
    WorldChannel,
    WhisperChannel,
    FactionChannel,
};

/// A HUD function or a tab within one: the two open by level alike.
using AnyFunctionId = std::variant<FunctionId, SubFunctionId>;

namespace FunctionHelper {

/// The level of what no level opens. The HUD shows such functions from the start, or on an event.
inline constexpr uint32_t kNever = UINT32_MAX;

uint32_t get_level_of_function_active(AnyFunctionId id);
bool is_can_active_function_at_level(AnyFunctionId id, uint32_t level);
/// At the player's level.
bool is_can_active_function(AnyFunctionId id);
bool is_same_level_active_function_at_level(AnyFunctionId id, uint32_t level);
/// In the HUD's right column or base bar.
bool is_base_function(FunctionId id);
/// The picture of a function's HUD icon; empty for a function that has none.
std::string_view get_function_icon(FunctionId id);

/// The full name; empty for an unknown id.
std::string get_2nd_function_active_text(SubFunctionId id);

inline constexpr int kCaptionTag = -20000, kLockTag = -19999;

void set_text_on_2nd_function_menu(Node& tab, SubFunctionId id);
/// After the caption, which it moves aside.
void set_lock_on_2nd_function_menu(Node& tab);
void show_toast_for_2nd_function_active_waring(SubFunctionId id);

} // namespace FunctionHelper
} // namespace game
