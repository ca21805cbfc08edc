// The gift-code service: a code redeemed over HTTP is granted by the game server, which tells the client.
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/RewardMessages.h"

#include <charconv>

namespace devserver {
namespace {

// These values go to the client as they are in ActivationNotice, so their numbers are part of the
// protocol.
enum Outcome : int32_t { kGranted = 1, kInvalid = 2, kUsed = 3, kBagFull = 4, kSameGift = 5, kExpired = 6 };

struct Gift {
    std::string_view code;
    // TARNVALE01 and TARNVALE02 share id 1, so a player who has redeemed one gets kSameGift for
    // the other.
    int id; ///< Codes of one gift give it once.
    bool expired;
    uint32_t money, gold;
    // A count of 0 means that the gift holds no items.
    ItemStack items;
};

/// The slash tells whether the client escapes a code.
constexpr Gift kGifts[] = {
    {"TARNVALE01", 1, false, 20000, 0, {530, 2}},
    {"TARNVALE02", 1, false, 20000, 0, {530, 2}},
    {"VALE/2026A", 2, false, 0, 20, {}},
    {"WINTER2025", 3, true, 50000, 0, {}},
};

/// The code, the player, the channel and the server.
constexpr size_t kSegments = 4;
constexpr std::string_view kServerPrefix = "20100";

Outcome redeem(Session& session, const Gift& gift) {
    Player& player = session.player();
    if (gift.expired)
        return kExpired;
    // This must come before the check for the same gift, which a code already used would also
    // match, and the player would then see kSameGift instead of kUsed.
    if (std::ranges::count(player.giftCodes, gift.code))
        return kUsed;
    // The player's record holds codes, not gift ids, so each stored code is looked up in kGifts to
    // find its gift. Removing a row from the table therefore lets its former users redeem another
    // code of that gift.
    const auto sameGift = [&](const std::string& code) {
        return std::ranges::any_of(kGifts,
                                   [&](const Gift& other) { return other.code == code && other.id == gift.id; });
    };
    if (std::ranges::any_of(player.giftCodes, sameGift))
        return kSameGift;
    std::vector<Grid> bag = player.bag;
    // Nothing is recorded until the items fit, so a code refused for a full bag can be tried again
    // later.
    if (gift.items.count > 0 && !addItems(session.realm.world, bag, gift.items))
        return kBagFull;
    player.giftCodes.emplace_back(gift.code);
    player.money += gift.money;
    player.gold += gift.gold;
    changeBag(session, std::move(bag));
    sendTotals(session);
    session.send(HortationCueNotice{{.money = gift.money,
                                     .gold = gift.gold,
                                     .itemIds = {gift.items.itemId, kNoItem, kNoItem, kNoItem, kNoItem},
                                     .itemCounts = {gift.items.count}}});
    return kGranted;
}

HttpReply takeCode(Realm& realm, std::span<const std::string> segments) {
    // The channel need only be present, and the server need only begin with the prefix.
    if (segments.size() != kSegments || segments[2].empty() || !segments[3].starts_with(kServerPrefix))
        return {400, "A code is sent as the code, the player, the channel and the server."};
    int32_t playerId = 0;
    if (std::from_chars(segments[1].data(), segments[1].data() + segments[1].size(), playerId).ec != std::errc{})
        return {400, "The player is named by number."};
    // The gift is granted on the player's live community session, so he must be online with a
    // character made.
    Session* session = realm.findSession(Service::Community, playerId);
    if (!session || !session->hasCharacter())
        return {404, "That player is not logged on."};
    const auto gift = std::ranges::find(kGifts, segments[0], &Gift::code);
    const Outcome outcome = gift == std::end(kGifts) ? kInvalid : redeem(*session, *gift);
    session->send(ActivationNotice{outcome});
    // The HTTP status says only that the code was handled. Even an invalid or expired code gets
    // 200, and the outcome itself goes over the game connection.
    return {200, "The game server tells the outcome."};
}

const Feature kFeature("gift codes", [](Realm& realm) { realm.onHttp("/activation/", takeCode); });

} // namespace
} // namespace devserver
