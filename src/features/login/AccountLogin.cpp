#include "features/login/AccountLogin.h"

#include "app/config/NetConfig.h"
#include "app/config/PackagedSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/text/Encoding.h"
#include "app/text/Format.h"
#include "app/util/StatisticsUtil.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"
#include "features/login/GameNetCommController.h"
#include "net/NetWorkGloble.h"
#include "ui/GlobalUIController.h"

#include <json/json.h>

namespace game {
namespace {

constexpr size_t kMaxUrlBytes = 1023;

struct AccountReply {
    std::string code, timestamp;
};

std::optional<AccountReply> parseReply(const std::string& body) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (reader->parse(body.data(), body.data() + body.size(), &root, nullptr))
            return AccountReply{root["is_succ"].asString(), root["timetamp"].asString()};
    } catch (const Json::Exception&) {
        // Nested too deeply, or not an object of texts.
    }
    return std::nullopt;
}

} // namespace

void AccountLogin::httpLogin(const std::string& account, const std::string& password) {
    if (isWaiting())
        return;
    m_account = account;
    m_password = password;
    SafeAccountInfor::setAccount(account);
    SafeAccountInfor::setPassword(password);
    send("url_user_logon", &AccountLogin::onLoginRefused);
}

void AccountLogin::httpRegister() {
    send("url_user_register", &AccountLogin::onRegisterRefused);
}

void AccountLogin::send(std::string_view urlKey, Refusal refused) {
    const std::string base = NetConfig::getInstance().getUrlConfig(urlKey);
    // The address file is broken or lacks the key: the player must hear of it, and may try again.
    if (base.empty())
        return fail("warningUnknow"_key);
    // It holds the password: never log it.
    const std::string url =
        format("%s%s/%s/%s/s%d", base, Encoding::escapePathSegment(m_account), Encoding::escapePathSegment(m_password),
               StatisticsUtil::get_operating_channel_name(), accountFlow().serverId());
    m_phase = Phase::AccountServer;
    Http::send({.url = url.substr(0, kMaxUrlBytes),
                .method = HttpRequest::Method::Post,
                .headers = {"Content-Type: application/text; charset=utf-8"},
                .body = PackagedSettings::defaultPassword(),
                .tag = "POST test1"},
               [self = Weak<AccountLogin>(this), refused](const HttpResponse& response) {
                   if (self)
                       self->onCompleted(response, refused);
               });
}

void AccountLogin::onCompleted(const HttpResponse& response, Refusal refused) {
    logLine("response code: %d", response.status);
    if (!response.succeeded) {
        logLine("response failed");
        logLine("error buffer: %s", response.error.c_str());
        return fail("ConnectServerFailed"_key);
    }
    const auto reply = parseReply(response.body);
    if (!reply)
        return fail("warningUnknow"_key);
    if (reply->code != "0")
        return (this->*refused)(reply->code);
    SafeAccountInfor::setTimestamp(reply->timestamp);
    LoginRequest();
}

void AccountLogin::onLoginRefused(const std::string& code) {
    if (code == "1")
        return httpRegister();
    fail(code == "2" ? "passworderror"_key : "warningUnknow"_key);
}

void AccountLogin::onRegisterRefused(const std::string& code) {
    if (code == "1")
        return fail("accountexist"_key);
    fail(code == "2" || code == "3" ? "errorUserNamenoValid"_key : "warningUnknow"_key);
}

void AccountLogin::LoginRequest() {
    if (accountFlow().gameLogonRequest(m_account, m_password) == GameNetCommController::kCannotConnect)
        return fail("ConnectServerFailed"_key);
    m_phase = Phase::GameServer;
}

void AccountLogin::update() {
    if (m_phase != Phase::GameServer)
        return;
    if (accountFlow().requestLocked && CNetWorkGloble::sharedNetWork().isConnectionLost())
        accountFlow().abandonLogon("ConnectServerFailed"_key);
    // Whoever lifts the lock has told the player why.
    if (!accountFlow().requestLocked)
        cleanLoadingWaitState();
}

void AccountLogin::fail(TextKey message) {
    cleanLoadingWaitState();
    globalUi().showDefaultOKDialogByConfigTxt_OnGlobalDialogNode(message, dialogId::kMessage);
}

} // namespace game
