// The host's second SDK, of which the game uses the real-name page and sharing, and hears the logins.
#pragma once

#include "app/sdk/ChannelSdk.h"

#include <cstdint>

namespace game {

/// What the host lacks is logged and not done.
class ThirdPartySdk {
public:
    static ThirdPartySdk& getInstance();

    /// Told after each login whether its account name was refused.
    std::function<void(bool refused)> setAccountError;

    void login();
    static void login(const std::string& account, const std::string& password);
    static void pay(int64_t amount, const std::string& text, int serverId);
    static void changeAccount();
    static void exit();
    static void realName();
    static void openUrl(const std::string& url);
    static void share(const std::string& text, bool withPicture);
    static void playerInfo(const SdkPlayer& player);

    /// Each is true once for each time that it has happened.
    bool takeLoginArrived() { return std::exchange(m_loginArrived, false); }
    bool takeLoggedOut() { return std::exchange(m_loggedOut, false); }
    bool takeAccountChanged() { return std::exchange(m_accountChanged, false); }

    /// The host's callbacks. They may come on any thread and take effect in the next frame.
    void loginResult(const std::string& account);
    void logoutResult();
    void changeResult(const std::string& account);
    static void notLogin();
    static void setMusic(bool on);

private:
    bool m_loginArrived = false;
    bool m_loggedOut = false;
    bool m_accountChanged = false;
};

} // namespace game
