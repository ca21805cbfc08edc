// Accepting, abandoning and handing in missions.
#include "data/rules/NewPlayerMissions.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/MissionMessages.h"

namespace devserver {
namespace {

using Mission = game::SMissionData_Usual;

constexpr int32_t kCannotAccept = 0, kCannotAbandon = 5;
constexpr int32_t kBagFull = 2, kUnfinished = 3;

// A pack has a fixed number of slots, and those holding kNoId are empty. They may lie anywhere, so
// the loop skips them instead of stopping.
std::vector<ItemStack> stacksOf(const game::SItemPackData& pack) {
    std::vector<ItemStack> stacks;
    for (size_t i = 0; i < pack.ids.size(); ++i)
        if (pack.ids[i] != game::kNoId)
            stacks.push_back({pack.ids[i], static_cast<uint32_t>(pack.counts[i])});
    return stacks;
}

// Items carried for the mission are taken at hand-in along with the required ones, so isDone and
// bagAfterHandIn both work from this list.
std::vector<ItemStack> itemsToHandIn(const Mission& mission) {
    std::vector<ItemStack> stacks = stacksOf(mission.requiredItems);
    std::ranges::copy(stacksOf(mission.carriedItems), std::back_inserter(stacks));
    return stacks;
}

// A mission can be held once and completed once. Both level bounds are inclusive, and a
// prerequisite must be completed, not merely accepted.
bool canAccept(const Player& player, const Mission& mission) {
    const auto level = static_cast<int>(player.level);
    return !player.hasMission(mission.id) && !player.hasCompleted(mission.id) && level >= mission.minLevel &&
           level <= mission.maxLevel &&
           (mission.prerequisiteId == game::kNoId || player.hasCompleted(mission.prerequisiteId));
}

bool isDone(const Player& player, const Mission& mission) {
    const auto progress = std::ranges::find(player.missions, mission.id, &SPlayerMissionData::missionId);
    // A mission the player does not hold is never done. A new-player mission also needs its state
    // set, whatever its counts say.
    if (progress == player.missions.end() || (game::isNewPlayerMission(mission.id) && !progress->state))
        return false;
    const game::SItemPackData& monsters = mission.requiredMonsters;
    // With killMode set, only the first slot's count decides; otherwise every filled slot must
    // reach its own number.
    for (size_t i = 0; i < (mission.killMode ? 1 : monsters.ids.size()); ++i)
        if (monsters.ids[i] != game::kNoId && std::cmp_less(progress->counts[i], monsters.counts[i]))
            return false;
    return std::ranges::all_of(itemsToHandIn(mission),
                               [&](ItemStack items) { return countItems(player.bag, items.itemId) >= items.count; });
}

void forget(Player& player, int missionId) {
    std::erase_if(player.missions, [=](const SPlayerMissionData& mission) { return mission.missionId == missionId; });
}

void accept(Session& session, const Mission& mission) {
    Player& player = session.player();
    // The client's choice is checked again here, so a request for a mission beyond the player's
    // level or already completed changes nothing.
    if (!canAccept(player, mission))
        return session.send(MissionAcceptReply{kCannotAccept});
    player.missions.push_back({mission.id});
    // A mission opens the city that it leads to.
    if (mission.handInNpc.city > player.openedCity) {
        // Runs only for a city beyond the furthest one opened, so a mission leading back to an
        // earlier city leaves the progress alone.
        openCity(session.realm.world, player, mission.handInNpc.city);
        sendStageProgress(session);
        sendCounters(session);
    }
    session.send(MissionAcceptReply{kSuccess, MissionOp::Accept, mission.id});
}

void abandon(Session& session, const Mission& mission) {
    // Only side missions can be given up. For others, as for a mission not held, the player's list
    // stays unchanged.
    if (mission.kind != game::MissionKind::Side || !session.player().hasMission(mission.id))
        return session.send(MissionAcceptReply{kCannotAbandon});
    forget(session.player(), mission.id);
    session.send(MissionAcceptReply{kSuccess, MissionOp::Abandon, mission.id});
}

void acceptOrAbandon(Session& session, const MissionAcceptRequest& request) {
    const Mission* mission = session.realm.world.tables.missions.find(request.missionId);
    // An unknown mission and an unknown operation both end in the last branch, with kCannotAccept.
    if (mission && request.op == MissionOp::Accept)
        accept(session, *mission);
    else if (mission && request.op == MissionOp::Abandon)
        abandon(session, *mission);
    else
        session.send(MissionAcceptReply{kCannotAccept});
}

/// Nothing when the reward does not fit.
std::optional<std::vector<Grid>> bagAfterHandIn(const World& world, std::vector<Grid> bag, const Mission& mission) {
    // The handed-in items leave first, so the slots they free can take the reward. The bag is a
    // copy, and the caller's stays whole if a reward does not fit.
    for (const ItemStack items : itemsToHandIn(mission))
        removeItems(bag, items);
    for (const ItemStack items : stacksOf(mission.rewardItems))
        if (!addItems(world, bag, items))
            return std::nullopt;
    return bag;
}

void handIn(Session& session, const MissionCompleteRequest& request) {
    const World& world = session.realm.world;
    Player& player = session.player();
    const Mission* mission = world.tables.missions.find(request.missionId);
    // isDone also covers a mission never accepted or already handed in, so a repeated request
    // earns no second reward.
    if (!mission || !isDone(player, *mission))
        return session.send(MissionCompleteReply{kUnfinished});
    // Worked out before anything is granted: with a full bag the mission stays open and can be
    // handed in again once there is room.
    const auto bag = bagAfterHandIn(world, player.bag, *mission);
    if (!bag)
        return session.send(MissionCompleteReply{kBagFull});

    MissionReward reward{.money = static_cast<uint32_t>(mission->rewardMoney),
                         .experience = static_cast<uint32_t>(mission->rewardExp)};
    // Empty slots are left out, so the items stand together at the front. reward.items must have
    // room for as many stacks as a reward pack can hold.
    std::ranges::copy(stacksOf(mission->rewardItems), reward.items.begin());
    // Dropping the mission and recording it as completed belong together: the first stops a second
    // hand-in, the second stops canAccept from giving it again and opens the missions that require
    // it.
    forget(player, mission->id);
    player.completedMissions.push_back(mission->id);
    player.money += reward.money;
    changeBag(session, *bag);
    // Before the reply, on which the client offers the next mission by the player's level.
    grantExperience(session, reward.experience);
    // Few steps here can fail without a refusal, and this is one: if addPet returns null, the
    // mission still completes, without the pet.
    if (const MissionPet* gift = findById(world.missionPets, mission->id))
        if (const Pet* pet = addPet(player, gift->pet))
            sendPet(session, *pet);
    session.send(MissionCompleteReply{kSuccess, mission->id, reward});
}

const Feature kFeature("missions", [](Realm& realm) {
    // One handler serves both operations, and its refusals share MissionAcceptReply.
    realm.on(Service::Community, acceptOrAbandon, refuseWith<MissionAcceptReply>);
    realm.on(Service::Community, handIn, refuseWith<MissionCompleteReply>);
});

} // namespace
} // namespace devserver
