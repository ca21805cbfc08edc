/*
 * Picks the win or the lose panel for a stage, and builds the world boss's panel itself. The
 * boss's rows are laid out around the centre of the screen, and addAward builds on addRow, using
 * the end of the value to place what follows it.
 */
#include "screens/battle/results/ResultPanels.h"

#include "protocol/records/BattleResults.h"
#include "screens/battle/results/StagePanels.h"

namespace game::ResultPanels {
namespace {

constexpr Vec2 kCentre = kDesignSize.centre();
constexpr Color kAwardColor{255, 127, 0};

/// Gives where the value ends.
Vec2 addRow(Node& panel, float y, TextKey name, const std::string& value, Color color) {
    // The name ends at this point and the value begins there, so the rows line up along the middle
    // whatever their lengths.
    const Vec2 joint = kCentre + Vec2(0, y);
    panel.place(ui::anchored(ui::caption(text(name), 20), anchor::kRight), joint);
    const auto label = panel.place(ui::anchored(ui::caption(value, 20, color), anchor::kLeft), joint);
    return joint + Vec2(label->contentSize().width, 0);
}

void addAward(Node& panel, float y, TextKey name, uint32_t amount, bool doubled) {
    // The amount is the whole sum, which a doubled award shows as two halves: 300 reads 150+150.
    const std::string value = doubled ? format("%d+%d", amount / 2, amount / 2) : std::to_string(amount);
    const Vec2 end = addRow(panel, y, name, value, kAwardColor);
    if (doubled)
        panel.place(ui::anchored(ui::caption(text("bossDoubleAward"_key), 20, kGreen), anchor::kLeft),
                    end + Vec2(2, 0));
}

} // namespace

Ptr<Node> stage(const protocol::StageResult& result, const Actions& actions) {
    if (result.header.isWon())
        return make<WinPanel>(result, actions);
    // A stage that was not won has no gains to list.
    return make<LosePanel>(actions, LosePanel::kNoGains, LosePanel::Placing{.words = {.outlined = true}});
}

Ptr<Node> boss(const protocol::StageResult& result, std::function<void()> close) {
    auto panel = make<Layer>();
    panel->place(ui::sprite("texture/other/ui_shijieboss_dikuang.png"), kCentre);
    addRow(*panel, 60, "bossHurt"_key, std::to_string(result.damage), kRed);
    addAward(*panel, 30, "bossAwardMoney"_key, result.money, result.doubled != 0);
    addAward(*panel, 0, "bossAwardExp"_key, result.experience, result.doubled != 0);

    const auto button = ui::greyingButton(text("bossGetAward"_key), std::move(close));
    // One button height below the centre, which keeps it clear of the last row at 0.
    panel->addChild(make<Menu>())->place(button, kCentre - Vec2(0, button->contentSize().height));
    return panel;
}

} // namespace game::ResultPanels
