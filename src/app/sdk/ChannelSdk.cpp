#include "app/sdk/ChannelSdk.h"

#include "app/GlobalTick.h"
#include "app/config/PackagedSettings.h"
#include "app/host/GlThread.h"
#include "app/host/Host.h"
#include "app/settings/SafeAccountInfor.h"

namespace game {

using hostClass::kChannelSdk;

void storeSdkAccount(const std::string& account) {
    SafeAccountInfor::setAccount(account);
    SafeAccountInfor::setPassword(PackagedSettings::defaultPassword());
}

ChannelSdk& ChannelSdk::getInstance() {
    static ChannelSdk instance;
    return instance;
}

void ChannelSdk::login() {
    callHost(kChannelSdk, "login");
}

void ChannelSdk::relogin() {
    callHost(kChannelSdk, "relogin");
}

void ChannelSdk::logout() {
    callHost(kChannelSdk, "logout");
}

void ChannelSdk::exit() {
    callHost(kChannelSdk, "exit");
}

void ChannelSdk::callExit() const {
    const auto hasOwnPrompt = callHost<int32_t>(kChannelSdk, "callExit");
    if (!hasOwnPrompt)
        return;
    if (*hasOwnPrompt != 0)
        exit();
    else if (showQuitDialog)
        showQuitDialog();
}

void ChannelSdk::pay(const SdkPlayer& player, const std::string& amount) {
    callHost(kChannelSdk, "callPay", player.roleId, player.roleName, player.roleLevel, player.serverId,
             player.serverName, amount);
}

void ChannelSdk::playerInfo(const SdkPlayer& player) {
    callHost(kChannelSdk, "playerInfo", player.roleId, player.roleName, player.roleLevel, player.serverId,
             player.serverName, SafeAccountInfor::getTimestamp(), std::exchange(m_newRole, false));
}

void ChannelSdk::loginCallBack(const std::string& account, const std::string& displayName) {
    GlThread::post([=, this] {
        SafeAccountInfor::setAccountName(displayName);
        storeSdkAccount(account);
        m_loginArrived = true;
    });
}

void ChannelSdk::changeAccountCallBack(const std::string& account, const std::string& displayName) {
    GlThread::post([] {
        auto& tick = GlobalTick::sharedGlobalTick();
        if (tick.loggedIn)
            tick.backToHome();
        tick.resetIfLoggedIn();
    });
    loginCallBack(account, displayName);
}

void ChannelSdk::logoutCallBack() {
    GlThread::post([] { GlobalTick::sharedGlobalTick().backToHomeAndClearAccount(); });
}

} // namespace game
