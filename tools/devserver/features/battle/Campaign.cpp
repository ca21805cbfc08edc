/*
 * Tracks how far a player has come on each map and pays out a won stage. rollSpoils works out the
 * reward on a copy of the bag, and collect then puts it into effect, so a caller can look at the
 * spoils in between. advance is separate: it moves the map's progress on and opens the next map
 * after the last stage.
 */
#include "devserver/features/battle/Campaign.h"

#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/StageMessages.h"

namespace devserver {
namespace {

/// As many as a battle's result names.
constexpr size_t kMaxDrops = 4;

// The entry must be an element of the player's own stages, not a copy, because its index comes
// from its address.
void sendProgress(Session& community, const StageProgress& entry) {
    community.send(StageProgressNotice{static_cast<int32_t>(&entry - community.player().stages.data()), entry.id,
                                       entry.scene, entry.map, static_cast<int16_t>(entry.stageReached),
                                       static_cast<uint16_t>(entry.stageCount),
                                       static_cast<uint16_t>(entry.awardState)});
}

void reportProgress(Session& community, const Stage& stage, const std::vector<ItemStack>& drops,
                    MissionUpdateNotice::Prompt prompt) {
    for (SPlayerMissionData& progress : community.player().missions) {
        const auto* mission = community.realm.world.tables.missions.find(progress.missionId);
        if (!mission)
            continue;
        const game::SItemPackData& wanted = mission->requiredMonsters;
        const auto before = progress.counts;
        // Each matching foe counts once, up to the number wanted: at 4 of 5, three such foes bring
        // it to 5 and no further.
        for (size_t i = 0; i < wanted.ids.size(); ++i)
            for (const Foe& foe : stage.foes)
                if (foe.actor == wanted.ids[i] && std::cmp_less(progress.counts[i], wanted.counts[i]))
                    ++progress.counts[i];
        // The client's tracker looks into the bag only when it hears of the mission.
        const bool collected = std::ranges::any_of(
            drops, [&](const ItemStack& drop) { return std::ranges::count(mission->requiredItems.ids, drop.itemId); });
        // A mission that neither counted a foe nor wants one of the drops sends nothing.
        if (progress.counts != before || collected)
            community.send(MissionUpdateNotice{prompt, progress});
    }
}

} // namespace

const StageMap* findMap(const World& world, int chapter, int map) {
    const Chapter* found = findById(world.chapters, chapter);
    return found ? findById(found->maps, map) : nullptr;
}

StageProgress* findProgress(Player& player, int chapter, int map) {
    const auto found = std::ranges::find_if(
        player.stages, [=](const StageProgress& entry) { return entry.scene == chapter && entry.map == map; });
    return found == player.stages.end() ? nullptr : &*found;
}

void advance(Session& community, int chapter, const StageMap& map) {
    Player& player = community.player();
    // The map must already be open, since the result is used without a null test.
    StageProgress& entry = *findProgress(player, chapter, map.id);
    ++entry.stageReached;
    sendProgress(community, entry);
    const StageMap* next = findMap(community.realm.world, chapter, map.id + 1);
    // Testing for existing progress keeps the next map from being added twice. Adding it can move
    // the stages, so entry must not be used afterwards.
    if (entry.stageReached == entry.stageCount && next && !findProgress(player, chapter, next->id))
        sendProgress(community, player.stages.emplace_back(next->freshProgress(chapter)));
}

Spoils rollSpoils(Session& session, const Stage& stage, bool sellsEquipment) {
    const World& world = session.realm.world;
    // Without a drop table, the stage's experience and money are still paid.
    Spoils spoils{.experience = stage.experience, .money = stage.money, .bag = session.player().bag};
    const DropTable* table = findById(world.drops, stage.drops);
    if (!table)
        return spoils;
    for (const Drop& drop : table->items) {
        const game::SItemData* item = world.tables.items.find(drop.id);
        // Drops are tried in table order until four are kept. A chance of 30 passes on rolls 1 to
        // 30, and no number is drawn for an unknown item or once four are kept.
        if (!item || spoils.drops.size() == kMaxDrops || session.realm.random(1, 100) > drop.chance)
            continue;
        // Sold equipment takes up neither room in the bag nor one of the four places.
        if (sellsEquipment && item->IsEquip())
            spoils.money += item->baseSalePrice;
        else if (addItems(world, spoils.bag, {drop.id, 1}))
            spoils.drops.push_back({drop.id, 1});
        else
            spoils.bagFull = true;
    }
    return spoils;
}

// The bag in the spoils replaces the player's whole bag, so a change made to it between rollSpoils
// and this call would be lost. The caller must see to it that the player has the vim.
void collect(Session& community, const Stage& stage, Spoils spoils, MissionUpdateNotice::Prompt prompt) {
    Player& player = community.player();
    player.vim -= stage.vim;
    player.money += spoils.money;
    community.send(UpdateItemInfoNotice{.kind = UpdateItemInfoNotice::Kind::Vim, .vim = player.vim});
    changeBag(community, std::move(spoils.bag));
    grantExperience(community, spoils.experience);
    // Comes after the bag change, so that the client finds the drops in the bag when it hears of
    // the mission.
    reportProgress(community, stage, spoils.drops, prompt);
}

} // namespace devserver
