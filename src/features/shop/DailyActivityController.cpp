/*
 * Holds the fixed table of daily events and decides which of them are open. The peach event is
 * checked against its hours here, the other two against flags in the battle controller.
 * updateNotifyMark gathers the answers into one stored flag and announces it, so the flag is only
 * as fresh as the last call.
 */
#include "features/shop/DailyActivityController.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/city/FunctionHelper.h"
#include "features/shop/VIPController.h"

namespace game {
namespace {

// isWithinHours uses the event's value as the index, so the rows must stay in the order of
// DailyEvent.
constexpr DailyFunction kDailyFunctions[] = {
    {DailyEvent::Peach,
     "main_function_peach.png",
     "Daily_Function1"_key,
     "Daily_Function1_tip"_key,
     {{{1000, 1100}, {1600, 1700}}}},
    {DailyEvent::WorldBoss,
     "main_function_boss.png",
     "Daily_Function2"_key,
     "Daily_Function2_tip"_key,
     {{{1400, 1530}, {2000, 2130}}}},
    {DailyEvent::CrossServer,
     "main_function_cross.png",
     "Daily_Function3"_key,
     "Daily_Function3_tip"_key,
     {{{1100, 1230}, {1700, 1830}}}},
};

bool isWithinHours(DailyEvent event) {
    const uint32_t now = VIPController::serverTime().time;
    return std::ranges::any_of(kDailyFunctions[static_cast<size_t>(event)].windows, [&](DailyFunction::Window window) {
        // The factor turns hhmm into the clock's hhmmss: a window ending at 1100 still holds at
        // 110000 and is over at 110001.
        return now >= window.start * 100 && now <= window.end * 100;
    });
}

} // namespace

DailyActivityController& DailyActivityController::sharedDailyActivityController() {
    static DailyActivityController controller;
    return controller;
}

std::span<const DailyFunction> DailyActivityController::dailyFunctions() {
    return kDailyFunctions;
}

bool DailyActivityController::isTheSpecifiedFunctionOpen(DailyEvent event) {
    switch (event) {
    case DailyEvent::Peach: return FunctionHelper::is_can_active_function(FunctionId::Peach) && isWithinHours(event);
    case DailyEvent::WorldBoss: return battleController().worldBoss.canEnter;
    case DailyEvent::CrossServer: return battleController().contest.running;
    }
    return false;
}

bool DailyActivityController::hasAnyFunctionAvailable() {
    return std::ranges::any_of(kDailyFunctions, isTheSpecifiedFunctionOpen, &DailyFunction::event);
}

void DailyActivityController::updateNotifyMark() {
    // Stored before the post, so that a listener reads the new value.
    m_hasFunctionAvailable = hasAnyFunctionAvailable();
    post(notify::kUpdateDailyFunctionCircleEffect);
}

} // namespace game
