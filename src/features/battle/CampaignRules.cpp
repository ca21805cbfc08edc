/*
 * Works out what the campaign screens show from the player state, the progress table and the data
 * tables. Nothing is cached here, so a screen must ask again once the data has changed. Money is
 * kept apart in both loot functions: dropsOf leaves it out, and reportOf adds it up into one line.
 */
#include "features/battle/CampaignRules.h"

#include "app/text/Text.h"
#include "app/text/Words.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/tables/KnownIds.h"

namespace game::CampaignRules {

Vim Vim::ofPlayer() {
    const GameCharacterPlayer* player = playerState().getCharacterPlayer();
    return {playerState().getVim(), player ? player->attrib.secondVim : 0};
}

int getUnawardFuBenIndex(const StageProgressTable& progress, int chapter) {
    for (const protocol::StageProgress& entry : progress.used()) {
        if (entry.scene == chapter && entry.map != kHeroMapId && entry.awardState != entry.kAwardTaken &&
            entry.stageReached == entry.stageCount)
            return entry.map;
    }
    return 0;
}

std::vector<const SItemData*> dropsOf(int actorId) {
    const DataTools& data = DataTools::getInstance();
    const SDropItemData* table = data.getDropItemData(data.getActorDataById(actorId).dropTableId);
    if (!table)
        return {};
    std::vector<const SItemData*> drops;
    for (const int id : table->itemIds) {
        // kNoId closes the list, so ids after it are not looked at, while an id without item data
        // is merely skipped.
        if (id == kNoId)
            break;
        if (const SItemData* item = data.getItemDataById(id); item && id != kMoneyItem)
            drops.push_back(item);
    }
    return drops;
}

std::vector<std::string> reportOf(const protocol::SSweepResult& run) {
    std::vector<std::string> lines{"  " + labelled(text("Cmn_Exp"_key), run.experience)};
    int64_t money = 0;
    for (const protocol::ItemStack& drop : run.drops) {
        if (drop.itemId == kMoneyItem)
            money += drop.count;
        else if (drop.itemId != protocol::kNoItem && drop.count > 0)
            lines.push_back("  " + counted(GamePlayNetController::getItemNameByID(drop.itemId), drop.count));
    }
    // The experience line is already there, so begin() + 1 is valid and puts the total second,
    // however late money came among the drops.
    if (money > 0)
        lines.insert(lines.begin() + 1, "  " + labelled(text("Cmn_Money"_key), money));
    return lines;
}

} // namespace game::CampaignRules
