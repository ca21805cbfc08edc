// The egg draw: 25 gold for a prize of the client's own eleven kinds, drawn by the weights that favour small ones. A
// pet that the player has, or has no room for, is drawn again.
#include "data/rules/EggPrizes.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

using namespace game::EggPrizes;

// Both codes travel in LuckyDrawReply.result. kDataException answers an egg index out of range as
// well as a prize that finds no room in the bag.
constexpr int32_t kDataException = 0, kNoGold = -1;
constexpr int kEggs = 5, kDraws = 20;
constexpr size_t kMostPets = 30;

// An empty draw, marked by kNoId, is turned down here, so draw tries again instead of handing out
// nothing.
bool canTake(const Player& player, const Prize& prize) {
    if (prize.id == game::kNoId)
        return false;
    // Both conditions concern pets only: the player must not own one with this libId and must hold
    // fewer than 30.
    if (prize.type == PrizeType::Pet)
        return !std::ranges::count(player.pets, prize.id, &Pet::libId) && player.pets.size() < kMostPets;
    return true;
}

Prize draw(Session& session) {
    const auto pick = [&session](int count) { return session.realm.random(0, count - 1); };
    // The attempts are bounded because a player with many pets can turn down one draw after
    // another. After twenty failures category 0 supplies the prize.
    for (int attempt = 0; attempt < kDraws; ++attempt)
        if (Prize prize = prizeOf(drawCategory(pick), session.realm.world.tables, game::kNoId, pick);
            canTake(session.player(), prize))
            return prize;
    return prizeOf(0, session.realm.world.tables, game::kNoId, pick);
}

/// False when the bag has no room for it.
bool grant(Session& session, const Prize& prize) {
    Player& player = session.player();
    if (prize.id == kMoney) {
        player.money += prize.count;
    } else if (prize.id == kGold) {
        player.gold += prize.count;
    } else if (prize.type == PrizeType::Pet) {
        sendPet(session, *addPet(player, prize.id));
    } else {
        // The items go into a copy, so a failed addItems leaves the player's own bag as it was.
        std::vector<Grid> bag = player.bag;
        if (!addItems(session.realm.world, bag, {prize.id, prize.count}))
            return false;
        changeBag(session, std::move(bag));
        session.send(HortationCueNotice{
            {.itemIds = {prize.id, kNoItem, kNoItem, kNoItem, kNoItem}, .itemCounts = {prize.count}}});
    }
    return true;
}

LuckyDrawReply refusal(int32_t result) {
    return {.result = result};
}

void smash(Session& session, const LuckyDrawRequest& request) {
    Player& player = session.player();
    if (request.egg < 0 || request.egg >= kEggs)
        return session.send(refusal(kDataException));
    if (player.gold < kDrawGold)
        return session.send(refusal(kNoGold));
    const Prize prize = draw(session);
    // The price is taken before the prize is granted, since a gold prize adds to the same balance.
    // With a price of 25, a player with 30 gold who draws 10 ends with 15. The remembered balance
    // is put back if the bag is full.
    const uint32_t gold = player.gold;
    player.gold -= kDrawGold;
    if (!grant(session, prize)) {
        player.gold = gold;
        return session.send(refusal(kDataException));
    }
    ++player.today.eggsSmashed;
    // grant adds money and gold without telling the client, so the totals are sent here for every
    // kind of prize.
    sendTotals(session);
    session.send(LuckyDrawReply{kSuccess, request.egg,
                                prize.type == PrizeType::Pet ? LuckyDrawReply::Prize::Pet : LuckyDrawReply::Prize::Item,
                                prize.id, prize.count});
}

const Feature kFeature("eggs", [](Realm& realm) {
    realm.on(Service::Community, smash,
             [](Session& session, const LuckyDrawRequest&, int32_t result) { session.send(refusal(result)); });
});

} // namespace
} // namespace devserver
