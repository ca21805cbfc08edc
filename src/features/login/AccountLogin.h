// A login from its start to the game server's answer: the account server's check, a registration, the logon.
#pragma once

#include "app/Prelude.h"
#include "app/text/TextKey.h"

#include <string>

namespace engine {
struct HttpResponse;
}

namespace game {

/// Every failure shows a dialog and ends the wait. Replies that come after the object's end are dropped.
class AccountLogin : public Object {
public:
    /// Does nothing while a login is under way.
    void httpLogin(const std::string& account, const std::string& password);
    /// Call every frame: notices how the game server's logon has ended.
    void update();
    bool isWaiting() const { return m_phase != Phase::Idle; }
    void cleanLoadingWaitState() { m_phase = Phase::Idle; }

private:
    enum class Phase { Idle, AccountServer, GameServer };
    /// Given the account server's result code.
    using Refusal = void (AccountLogin::*)(const std::string& code);

    void httpRegister();
    void send(std::string_view urlKey, Refusal refused);
    void onCompleted(const HttpResponse& response, Refusal refused);
    void onLoginRefused(const std::string& code);
    void onRegisterRefused(const std::string& code);
    void LoginRequest();
    void fail(TextKey message);

    Phase m_phase = Phase::Idle;
    std::string m_account, m_password;
};

} // namespace game
