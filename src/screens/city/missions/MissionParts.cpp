/*
 * Builds a word for a mission's kind and a row that shows its rewards. The row is centred on its
 * node's origin in height, with fixed columns for the experience, the money and each item. The
 * experience comes from the caller as finished text, the rest from the mission's record.
 */
#include "screens/city/missions/MissionParts.h"

#include "data/DataTools.h"
#include "data/rules/QualityColors.h"
#include "ui/Builders.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

constexpr int kFontSize = 18;

void addAmount(Node& row, float x, std::string_view icon, std::string_view amount) {
    const float right = row.place(ui::anchored(ui::sprite(icon), anchor::kLeft), {x, 0})->boundingBox().right();
    row.place(ui::anchored(ui::caption(amount, kFontSize, ui::kGold), anchor::kLeft), {right + 2, 0});
}

void addItem(Node& row, float x, int itemId, int count) {
    const auto slot = ImageResource::createNormalSlotIcon();
    // Without a slot the whole item is left out. Without an item record, further down, only its
    // name is missing.
    if (!slot)
        return;
    row.place(ui::anchored(slot, anchor::kLeft), {x, 0})->setScale(0.65f);
    slot->place(Icons::createPropsIconSpriteByID(itemId), slot->contentSize().centre());

    // Measured after the scaling: a slot 100 wide at x 200 ends at 265, so the texts start at 268.
    // The name stands above the middle line and the count hangs below it.
    const Vec2 beside(slot->boundingBox().right() + 3, 0);
    if (const SItemData* item = DataTools::getInstance().getItemDataById(itemId))
        row.place(ui::caption(item->name, kFontSize, QualityColors::reward(item->quality)), beside)
            ->setAnchorPoint(anchor::kBottomLeft);
    row.place(ui::anchored(ui::caption(format("X%d", count), kFontSize, ui::kCream), anchor::kTopLeft), beside);
}

} // namespace

std::string missionKindText(MissionKind kind) {
    if (kind == MissionKind::Side)
        return text("missionLateral"_key);
    return kind == MissionKind::Main ? text("missionMain"_key) : "";
}

Ptr<Node> createMissionRewards(const SMissionData_Usual& mission, std::string_view experience) {
    auto row = make<Node>();
    addAmount(*row, 0, "main_exp_icon.png", experience);
    addAmount(*row, 100, "main_money_icon.png", std::to_string(mission.rewardMoney));
    const SItemPackData& items = mission.rewardItems;
    // The first unused slot ends the row, so rewards have to fill the slots from the front. The
    // items start at 200, 330, 460 and so on.
    for (int i = 0; i < SItemPackData::kSize && items.ids[i] != kNoId; ++i)
        addItem(*row, 200 + 130 * i, items.ids[i], items.counts[i]);
    return row;
}

} // namespace game
