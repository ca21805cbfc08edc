#include "app/sdk/ThirdPartySdk.h"

#include "app/host/GlThread.h"
#include "app/host/Host.h"
#include "app/settings/GlobalSettings.h"
#include "app/text/Encoding.h"
#include "engine/base/Log.h"

namespace game {
namespace {

template <class Result = HostVoid, class... Args>
Result callSdk(const char* method, const Args&... args) {
    const auto result = callHost<Result>(hostClass::kThirdPartySdk, method, args...);
    if (!result)
        engine::logLine("ThirdPartySdk: the host has no getInstance or no %s", method);
    return result.value_or(Result{});
}

} // namespace

ThirdPartySdk& ThirdPartySdk::getInstance() {
    static ThirdPartySdk instance;
    return instance;
}

void ThirdPartySdk::login() {
    if (callSdk<bool>("checkLogin"))
        m_loginArrived = true;
    else
        callSdk("login");
}

void ThirdPartySdk::login(const std::string& account, const std::string& password) {
    callSdk("login", account, password);
}

void ThirdPartySdk::pay(int64_t amount, const std::string& text, int serverId) {
    callSdk("pay", text, amount, serverId);
}

void ThirdPartySdk::changeAccount() {
    callSdk("changeAccount");
}

void ThirdPartySdk::exit() {
    callSdk("exit");
}

void ThirdPartySdk::realName() {
    callSdk("realName");
}

void ThirdPartySdk::openUrl(const std::string& url) {
    callSdk("notify_to_open_url", url);
}

void ThirdPartySdk::share(const std::string& text, bool withPicture) {
    callSdk("share", text, withPicture);
}

void ThirdPartySdk::playerInfo(const SdkPlayer& player) {
    callSdk("playerInfo", player.roleId, player.roleName, player.roleLevel, player.serverId, player.serverName);
}

void ThirdPartySdk::loginResult(const std::string& account) {
    GlThread::post([=, this] {
        const bool refused = !Encoding::isAscii(account);
        if (setAccountError)
            setAccountError(refused);
        if (refused)
            return;
        storeSdkAccount(account);
        m_loginArrived = true;
    });
}

void ThirdPartySdk::logoutResult() {
    GlThread::post([this] { m_loggedOut = true; });
}

void ThirdPartySdk::changeResult(const std::string& account) {
    GlThread::post([=, this] {
        storeSdkAccount(account);
        m_accountChanged = true;
    });
}

void ThirdPartySdk::notLogin() {
    engine::logLine("ThirdPartySdk: the player is not logged in");
}

void ThirdPartySdk::setMusic(bool on) {
    GlThread::post([on] {
        GlobalSettings::setBGMOn(on);
        GlobalSettings::setSoundEffectOn(on);
    });
}

} // namespace game
