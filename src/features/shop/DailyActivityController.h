// The three events that open at fixed hours of the server's day, and whether one is open now.
#pragma once

#include "app/Prelude.h"
#include "app/text/TextKey.h"

#include <array>
#include <span>

namespace game {

enum class DailyEvent { Peach, WorldBoss, CrossServer };

struct DailyFunction {
    /// As hhmm, both ends included.
    struct Window {
        uint32_t start, end;
    };

    DailyEvent event;
    std::string_view icon;
    TextKey name, tip;
    std::array<Window, 2> windows;
};

class DailyActivityController {
public:
    static DailyActivityController& sharedDailyActivityController();

    /// The logout reset.
    void clear() { m_hasFunctionAvailable = false; }

    static std::span<const DailyFunction> dailyFunctions();
    /// Only the peach event follows its hours. The server says when the other two are open.
    static bool isTheSpecifiedFunctionOpen(DailyEvent event);
    static bool hasAnyFunctionAvailable();

    /// Works out anew whether the HUD's button glows, and tells the HUD.
    void updateNotifyMark();
    bool getHasFunctionAvailable() const { return m_hasFunctionAvailable; }

private:
    bool m_hasFunctionAvailable = false;
};

} // namespace game
