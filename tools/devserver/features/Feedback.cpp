// The feedback form's address: it takes what a known account writes, shows it in the log, and says so.
#include "devserver/core/Realm.h"
#include "engine/base/Log.h"

namespace devserver {
namespace {

/// The account, the title, the text, the channel and the server.
constexpr size_t kSegments = 5;
/// As many bytes as the form lets a player type, with room to spare.
constexpr size_t kMaxTitleBytes = 160, kMaxTextBytes = 480;

/// For the log: one line, whatever was typed.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' || c == 0x7f; }, ' ');
    return line;
}

HttpReply takeFeedback(Realm& realm, std::span<const std::string> segments) {
    if (segments.size() != kSegments)
        return {400, "Feedback is sent as the account, the title, the text, the channel and the server."};
    const std::string &account = segments[0], &title = segments[1], &text = segments[2];
    if (!realm.accounts.find(account))
        return {404, "There is no such account."};
    if (title.empty() || text.empty())
        return {400, "Feedback needs a title and a text."};
    if (title.size() > kMaxTitleBytes || text.size() > kMaxTextBytes)
        return {413, "That feedback is longer than the form allows."};
    engine::logLine("devserver: feedback from %s: %s: %s", oneLine(account).c_str(), oneLine(title).c_str(),
                    oneLine(text).c_str());
    return {200, "Thank you: your feedback has arrived."};
}

const Feature kFeature("feedback", [](Realm& realm) { realm.onHttp("/advice/", takeFeedback); });

} // namespace
} // namespace devserver
