/*
 * Builds request URLs from configured bases and path segments and passes them to Http::send(). A
 * return of 0 says only that the request was handed over; the outcome arrives later in a
 * completion callback. From there a reply goes to the Listener, to GlobalOnlineData, to the
 * observers of a notification or just to the log, depending on the request.
 */
#include "net/HttpHub.h"

#include "app/Notify.h"
#include "app/config/GlobalOnlineData.h"
#include "app/config/NetConfig.h"
#include "app/config/PackagedSettings.h"
#include "app/host/HostHelpers.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/text/Encoding.h"
#include "app/text/Format.h"
#include "app/util/StatisticsUtil.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"

namespace game::HttpHub {
namespace {

// One row per statistics kind: urlKey finds the configured base, path names the operation behind
// it, and tag travels with the request.
struct Report {
    const char* urlKey;
    const char* path;
    const char* tag;
};

/// In the order of Statistics.
constexpr Report kReports[] = {
    {"url_statistics_register", "/notify_player_created", "STATISTICS_REGISTER"},
    {"url_statistics_logon", "/notify_login", "STATISTICS_LOGON"},
    {"url_statistics_logout", "/notify_logout", "STATISTICS_LOGOUT"},
    {"url_statistics_level_up", "/notify_level_up", "STATISTICS_LEVEL_UP"},
    {"url_statistics_vip_exp", "/notify_vipexpnum", "STATISTICS_VIP_EXP"},
};

// Completions read the listener when the answer arrives, so one that is set or replaced while a
// request is under way still receives it.
Listener& listener() {
    static Listener instance;
    return instance;
}

/// -1 without a URL.
int get(std::string url, const char* tag, Http::Completion completion) {
    if (url.empty())
        return -1;
    Http::send({.url = std::move(url), .headers = {"Content-Type: application/json; charset=utf-8"}, .tag = tag},
               std::move(completion));
    return 0;
}

std::string escapedAccount() {
    return Encoding::escapePathSegment(SafeAccountInfor::getAccount());
}

void appendChannelAndServer(std::string& url) {
    StatisticsUtil::append_operating_channel_name(url);
    StatisticsUtil::append_server_id(url);
}

std::string lastSegment(Statistics kind, int64_t amount) {
    if (kind == Statistics::Logout)
        return "";
    if (kind == Statistics::LevelUp || kind == Statistics::VipPoints)
        return "/" + std::to_string(amount);
    const std::string address = NetworkHelper::GetIPAddress();
    return "/" + (address.empty() ? "0.0.0.0" : address);
}

// Posts on failure too, so that observers learn of it through `succeeded`. The stored text changes
// only on success; a failed fetch keeps the earlier one.
void QQGroup_Response(const HttpResponse& response) {
    HttpResponseObject reply;
    reply.status = response.status;
    reply.succeeded = response.succeeded;
    reply.tag = response.tag;
    if (response.succeeded)
        GlobalOnlineData::GetInstance().qqGroupInfor = reply.body = response.body;
    post(notify::kQqGroupInfor, reply);
}

// A failed fetch leaves the earlier announcement in place, and nobody is notified either way.
void DailyAnnouncement_Response(const HttpResponse& response) {
    if (response.succeeded)
        GlobalOnlineData::GetInstance().dailyAnnouncement.ParseFromBuffer(response.body);
}

} // namespace

void setListener(Listener newListener) {
    listener() = std::move(newListener);
}

int Statistics_Request(Statistics kind, int64_t amount) {
    // The index is unsigned, so a negative kind turns into a huge number and this one comparison
    // rejects both ends of the range.
    const auto index = static_cast<size_t>(kind);
    if (index >= std::size(kReports))
        return -1;
    const Report& report = kReports[index];
    std::string url = NetConfig::getInstance().getUrlConfig(report.urlKey);
    if (url.empty())
        return -2;

    url.append("/operation_statistics").append(report.path);
    appendChannelAndServer(url);
    // For LevelUp with amount 30 the URL reads: base, "/operation_statistics/notify_level_up",
    // channel and server, "/" with the escaped account, then "/30".
    url += "/" + escapedAccount() + lastSegment(kind, amount);
    // The response is ignored on purpose of the contract: a failed logout report calls
    // logoutReported() as well. When this function returns -1 or -2 nothing was sent, so the
    // callback never comes and the caller has to go on by itself.
    return get(url, report.tag, [kind](const HttpResponse&) {
        if (kind == Statistics::Logout && listener().logoutReported)
            listener().logoutReported();
    });
}

int Advice_Request(std::string_view title, std::string_view text) {
    if (title.empty() || text.empty())
        return -1;
    std::string url = NetConfig::getInstance().getUrlConfig("url_user_advice");
    if (url.empty())
        return -2;

    // No slash is added before the account, unlike in the statistics URL, so whatever separates
    // the two has to come from the configured value.
    url += escapedAccount();
    // Title and text become two encoded segments in this order, ahead of channel and server.
    for (const std::string_view part : {title, text})
        url += "/" + Encoding::format_to_hexdig_hexdig(part);
    appendChannelAndServer(url);
    return get(url, "ADVICE", [](const HttpResponse& response) {
        if (listener().adviceAnswered)
            listener().adviceAnswered(response.succeeded);
    });
}

int ActivationCode_Request(std::string_view code, int playerId, int serverId) {
    const std::string base = NetConfig::getInstance().getUrlConfig("url_activation_code");
    if (base.empty())
        return -2;
    // The server id is printed directly behind the literal digits without padding: player 42 on
    // server 7 gives "/42/", the channel code and "/201007"; server 12 would end in "2010012".
    const std::string rest =
        format("/%d/%s/20100%d", playerId, Encoding::escapePathSegment(PackagedSettings::channelCode()), serverId);
    // The code is the gift: it stays out of the log, as the body does.
    engine::logLine("sUrl:%s<code>%s", base.c_str(), rest.c_str());
    Http::send({.url = base + Encoding::escapePathSegment(code) + rest,
                .method = HttpRequest::Method::Post,
                .headers = {"Content-Type: application/text; charset=utf-8"},
                .body = PackagedSettings::defaultPassword(),
                .tag = "POST test1"},
               [](const HttpResponse& response) {
                   engine::logLine("%s completed", response.tag.c_str());
                   engine::logLine("response code: %d", response.status);
                   engine::logLine("HTTP Status Code: %d, tag = %s", response.status, response.tag.c_str());
                   // Returning the void call leaves the lambda here, so the two lines below are
                   // logged only for a failed response.
                   if (response.succeeded)
                       return engine::logLine("Http Test, dump data: %s", response.body.c_str());
                   engine::logLine("response failed");
                   engine::logLine("error buffer: %s", response.error.c_str());
               });
    return 0;
}

int QQGroup_Request() {
    return get(NetConfig::getInstance().getQQGroupUrl(), "QQ_GROUP", QQGroup_Response);
}

int DailyAnnouncement_Request() {
    return get(NetConfig::getInstance().getDailyAnnouncementUrl(), "DAILY_ANNOUNCEMENT", DailyAnnouncement_Response);
}

} // namespace game::HttpHub
