// The HTTP requests of the running game: statistics, feedback, gift codes, the chat-group text and the daily notice.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Notifications.h"

#include <cstdint>
#include <string>

namespace game {

/// Posted with notify::kQqGroupInfor.
struct HttpResponseObject : Payload {
    int status = -1;
    bool succeeded = false;
    std::string tag;
    /// Empty unless it succeeded.
    std::string body;
};

enum class Statistics { Register, Logon, Logout, LevelUp, VipPoints };

/// Each request returns 0 once it is on its way.
namespace HttpHub {

/// The replies that reach beyond this layer. Both are called on the GL thread.
struct Listener {
    /// The logout report is over, however it went: the application is to end.
    std::function<void()> logoutReported;
    std::function<void(bool succeeded)> adviceAnswered;
};

void setListener(Listener listener);

/// `amount` is the new level or the VIP points, for those two kinds. -1 for an unknown kind, -2 without a URL.
int Statistics_Request(Statistics kind, int64_t amount = 0);
/// -1 when a text is empty, -2 without a URL.
int Advice_Request(std::string_view title, std::string_view text);
/// Redeems a gift code for the player on the server with this id; the game server tells the outcome. The answer
/// is only logged. -2 without a URL.
int ActivationCode_Request(std::string_view code, int playerId, int serverId);
/// These two store what they fetch in GlobalOnlineData. -1 without a host.
int QQGroup_Request();
int DailyAnnouncement_Request();

} // namespace HttpHub
} // namespace game
