// The account server: logging in and registering over HTTP.
#include "devserver/core/Realm.h"

#include <charconv>

namespace devserver {
namespace {

enum class Login { Accepted = 0, Unknown = 1, WrongPassword = 2 };
enum class Registration { Done = 0, Exists = 1, BadAccount = 2, BadPassword = 3 };

/// The account, the password, the channel and the server.
constexpr size_t kSegments = 4;
/// As much as the client passes on to the game server.
constexpr size_t kMaxAccountBytes = 47, kMaxPasswordBytes = 31;

// Every outcome passed here travels as status 200 with its number as a quoted string, so a wrong
// password gives "2". Renumbering an enumerator therefore changes what goes over the wire.
HttpReply answer(const Realm& realm, auto result) {
    return {200,
            R"({"is_succ":")" + std::to_string(static_cast<int>(result)) + R"(","timetamp":")" +
                std::to_string(realm.now().time_since_epoch().count()) + R"("})",
            "application/json"};
}

// The limit counts bytes and is inclusive: an account of 47 passes and one of 48 does not.
// Anything outside space to tilde is refused, which leaves out control characters and every byte
// beyond ASCII.
bool isUsable(std::string_view text, size_t maxBytes) {
    return !text.empty() && text.size() <= maxBytes &&
           std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

/// The last segment is "s" and the id.
std::optional<int32_t> serverIn(std::string_view segment) {
    int32_t id = 0;
    if (!segment.starts_with('s'))
        return std::nullopt;
    // from_chars stops without an error at the first character that is no digit, so its end is
    // checked as well: "s12" gives 12, while "s12x" and a bare "s" give nothing.
    const auto [end, error] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), id);
    return error == std::errc() && end == segment.data() + segment.size() ? std::optional(id) : std::nullopt;
}

HttpReply logIn(Realm& realm, std::span<const std::string> segments) {
    if (segments.size() != kSegments)
        return {400};
    Account* account = realm.accounts.find(segments[0]);
    if (!account)
        return answer(realm, Login::Unknown);
    if (!account->hasPassword(segments[1]))
        return answer(realm, Login::WrongPassword);
    // A segment that does not parse leaves the stored server as it was, and the login still
    // succeeds.
    if (const auto server = serverIn(segments[3]))
        account->serverId = *server;
    return answer(realm, Login::Accepted);
}

HttpReply registerAccount(Realm& realm, std::span<const std::string> segments) {
    if (segments.size() != kSegments)
        return {400};
    if (!isUsable(segments[0], kMaxAccountBytes))
        return answer(realm, Registration::BadAccount);
    if (!isUsable(segments[1], kMaxPasswordBytes))
        return answer(realm, Registration::BadPassword);
    if (realm.accounts.find(segments[0]))
        return answer(realm, Registration::Exists);
    // The duplicate was answered above, so a failure of add is reported as an HTTP status instead
    // of a Registration value.
    return realm.accounts.add(segments[0], segments[1]) ? answer(realm, Registration::Done) : HttpReply{503};
}

const Feature kFeature("account server", [](Realm& realm) {
    realm.onHttp("/account/logon/", logIn);
    realm.onHttp("/account/register/", registerAccount);
});

} // namespace
} // namespace devserver
