// The channel operator's SDK in the host: login, logout, the exit prompt, payment and player reports.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

/// A player as the SDKs are told of one.
struct SdkPlayer {
    std::string roleId, roleName, roleLevel, serverId, serverName;
};

/// What the host lacks is not done, and no one is told.
class ChannelSdk {
public:
    static ChannelSdk& getInstance();

    /// The game's own exit prompt, for an SDK that has none.
    std::function<void()> showQuitDialog;

    static void login();
    static void relogin();
    static void logout();
    static void exit();
    /// Shows the SDK's exit prompt or the game's.
    void callExit() const;
    static void pay(const SdkPlayer& player, const std::string& amount);
    void playerInfo(const SdkPlayer& player);
    /// The next report says that the character has just been created.
    void markNewRole() { m_newRole = true; }
    bool isNewRole() const { return m_newRole; }

    /// True once for each login or change of account; the account is stored by then.
    bool takeLoginArrived() { return std::exchange(m_loginArrived, false); }

    /// The host's callbacks. They may come on any thread and take effect in the next frame.
    void loginCallBack(const std::string& account, const std::string& displayName);
    void changeAccountCallBack(const std::string& account, const std::string& displayName);
    static void logoutCallBack();

private:
    bool m_loginArrived = false;
    bool m_newRole = false;
};

/// Keeps an account that an SDK has logged in, with the password that all such accounts share.
void storeSdkAccount(const std::string& account);

} // namespace game
