/*
 * Shows the names of an actor's drops in a framed window above the choices to sweep, to fight or
 * to close. The constructor builds it all at once, and each button takes the prompt off the scene
 * before it passes the choice on.
 */
#include "screens/battle/campaign/SweepPrompt.h"

#include "data/rules/QualityColors.h"
#include "data/tables/ItemTable.h"
#include "features/battle/CampaignRules.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

constexpr Rect kWindow = Rect::centredOn(kDesignSize.centre(), {400, 240});
constexpr Rect kFrame = Rect::centredOn({400, 255}, {380, 150});
constexpr int kDropsPerRow = 3;
constexpr float kColumnPitch = 120, kRowPitch = 18;

} // namespace

SweepPrompt::SweepPrompt(int actorId, const Choices& choices) {
    addChild(ImageResource::createDefaultBGWithSize(kWindow.size()));
    place(ui::background(12, kFrame.size()), kFrame.centre());
    buildDrops(actorId);

    // The inner lambda keeps its own copy of the choice, because `choices` is a reference that
    // need not outlive the constructor.
    const auto closing = [this](std::function<void()> choice) {
        return [this, choice = std::move(choice)] {
            removeFromParent();
            choice();
        };
    };
    const auto menu = addChild(make<Menu>());
    menu->place(ui::greyingButton(text("onhookSweep"_key), closing(choices.sweep)), {320, 153});
    menu->place(ui::greyingButton(text("onhookBattle"_key), closing(choices.battle)), {480, 153});
    menu->place(ui::closeButton(closing(choices.close)), {kWindow.right() - 10, kWindow.top() - 10});
}

void SweepPrompt::buildDrops(int actorId) {
    const Vec2 corner{kFrame.x + 12, kFrame.top() - 10};
    place(ui::anchored(ui::caption(text("onhookDrop"_key), 18, {255, 127, 0}), anchor::kTopLeft), corner);

    int index = 0;
    const auto addName = [&](std::string_view name, Color color) {
        // The integer division comes before the pitch is applied. Index 4 falls in column 1 of row
        // 1, so its offset is (120, -50).
        const Vec2 offset(index % kDropsPerRow * kColumnPitch, -32 - index / kDropsPerRow * kRowPitch);
        const auto label = ui::shrunkToWidth(ui::caption(name, 16, color), kColumnPitch - 6);
        place(ui::anchored(label, anchor::kTopLeft), corner + offset);
        ++index;
    };
    for (const SItemData* item : CampaignRules::dropsOf(actorId))
        addName(item->name, QualityColors::reward(item->quality));
    // Nothing was listed, so the placeholder takes the first cell.
    if (index == 0)
        addName(text("recruitNon"_key), kWhite);
}

} // namespace game
