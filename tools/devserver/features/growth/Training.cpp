// Attribute training: a roll of the three attributes, paid in money or gold, that counts once it is kept.
#include "data/rules/GrowthTables.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/GrowthMessages.h"

namespace devserver {
namespace {

using namespace game::GrowthTables;

// The client tells no refusal apart, since it checks the same before it asks.
constexpr int32_t kNoCharacter = 0, kLocked = 2, kCannotAfford = 3, kAtLimit = 4, kNothingToKeep = 5;

/// How low and how high each attribute may roll, by type: the dearer, the better.
constexpr std::array<std::pair<int, int>, kTrainTypes> kRolls{{{-4, 6}, {-3, 8}, {-2, 10}, {0, 12}, {2, 16}}};

// The flag also picks the purse that train charges, and goes back to the client with what that
// purse has left.
struct Price {
    bool inGold = false;
    uint32_t amount = 0;
};

// Type 0 alone costs money; the gold price of the others depends on the type.
Price priceOf(int type) {
    if (type == 0)
        return {false, kTrainMoney};
    return {true, static_cast<uint32_t>(trainGold(type))};
}

// The range check on the type comes before the VIP lookup that uses it. It also covers kRolls,
// which roll indexes without a check of its own.
bool isOpen(const Realm& realm, const Player& player, int type) {
    return player.level >= kTrainUnlockLevel && type >= 0 && type < kTrainTypes &&
           vipLevelAt(player, toWire(realm.now())) >= trainVipLevel(type);
}

// Train tells three cases apart by this count: none at the limit, some, or all of them.
int atLimit(const Character& character) {
    const auto limit = static_cast<int32_t>(maxTrainValue(character.level));
    return static_cast<int>(
        std::ranges::count_if(character.trained, [limit](int32_t value) { return value >= limit; }));
}

/// An attribute at its limit stays; none goes beyond it or below nothing.
TrainValues roll(Realm& realm, const Character& character, int type) {
    // What is rolled are changes to the trained values, not new totals.
    const auto limit = static_cast<int32_t>(maxTrainValue(character.level));
    TrainValues rolled{};
    for (size_t i = 0; i < rolled.size(); ++i) {
        const int32_t kept = character.trained[i];
        // The clamp works on the change: with a limit of 100, a value of 95 and a roll of 12 give
        // 5, while a value of 3 and a roll of -4 give -3. An attribute at its limit keeps the 0 it
        // started with.
        if (kept < limit)
            rolled[i] = std::clamp(realm.random(kRolls[type].first, kRolls[type].second), -kept, limit - kept);
    }
    return rolled;
}

// Compares addresses to tell the player from a pet. The cast relies on any other character passed
// in being a Pet.
void sendAttributes(Session& session, const Character& character) {
    if (&character == &session.player())
        sendHeroAttrib(session);
    else
        sendPetAttrib(session, static_cast<const Pet&>(character));
}

// Charges for a roll and stores it beside the trained values, which change only in keep. A new
// roll overwrites one that was not kept, and its price stays spent.
void train(Session& session, const TrainAttributeRequest& request) {
    Player& player = session.player();
    Character* character = growthSubject(player, request.dbId);
    const auto refuse = [&](int32_t result) { session.send(TrainAttributeReply{result, request.dbId}); };
    if (!character)
        return refuse(kNoCharacter);
    if (!isOpen(session.realm, player, request.type))
        return refuse(kLocked);
    const int capped = atLimit(*character);
    // With every attribute at its limit there is nothing to roll, forced or not. With only some
    // there, the client must force the training, since it pays in full for fewer attributes.
    if (capped == static_cast<int>(character->trained.size()) || (capped > 0 && !request.force))
        return refuse(kAtLimit);
    const Price price = priceOf(request.type);
    // A reference, so the subtraction below charges the player and the reply shows what is left.
    uint32_t& purse = price.inGold ? player.gold : player.money;
    if (purse < price.amount)
        return refuse(kCannotAfford);
    purse -= price.amount;
    ++player.today.trainings;
    character->rolled = roll(session.realm, *character, request.type);
    session.send(TrainAttributeReply{kSuccess, request.dbId, character->rolled, price.inGold, purse});
}

void keep(Session& session, const SaveNewAttributeRequest& request) {
    Character* character = growthSubject(session.player(), request.dbId);
    // An all-zero roll means that none is waiting, so a paid roll that came out as zeros cannot be
    // kept either.
    if (!character || character->rolled == TrainValues{})
        return session.send(SaveNewAttributeReply{character ? kNothingToKeep : kNoCharacter, request.dbId});
    // Adding and clearing in one step makes a second request find zeros and get kNothingToKeep,
    // instead of adding the same roll twice.
    for (size_t i = 0; i < character->trained.size(); ++i)
        character->trained[i] += std::exchange(character->rolled[i], 0);
    // Sent after the sums, so the reply carries the new totals.
    session.send(SaveNewAttributeReply{kSuccess, request.dbId, character->trained});
    sendAttributes(session, *character);
    sendAttackValue(session);
}

void refuseTraining(Session& session, const TrainAttributeRequest& request, int32_t result) {
    session.send(TrainAttributeReply{result, request.dbId});
}

// Leaves the trained values out of the reply and the waiting roll untouched.
void refuseKeeping(Session& session, const SaveNewAttributeRequest& request, int32_t result) {
    session.send(SaveNewAttributeReply{result, request.dbId});
}

const Feature kFeature("training", [](Realm& realm) {
    realm.on(Service::Community, train, refuseTraining);
    realm.on(Service::Community, keep, refuseKeeping);
});

} // namespace
} // namespace devserver
