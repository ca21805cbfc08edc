/*
 * Lays out a window with the price and the yield of the next worship and a button that asks the
 * server for it. The constructor leaves both figures empty and their icons unplaced;
 * updateGoldAndMoney fills them when the window enters and again at each kAlchemy notification.
 * menu_worship checks the remaining count and the gold locally and sends the request, but changes
 * no figure itself.
 */
#include "screens/shop/fortune/WealthLayer.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/hub/NetHub.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

constexpr Size kWindowSize{329, 422};
constexpr float kPatternWidth = 280;
constexpr int kFontSize = 20, kButtonFontSize = 18;
constexpr float kFigureRise = 35, kLabelsRow = 80, kCaptionInset = 20, kGainCaptionLeft = 20, kPriceGap = 3;
constexpr float kButtonFoot = 15;

/// Left-aligned on the row.
Ptr<TextViewFT> rowLabel(std::string_view words, Color color) {
    return ui::anchored(color == ui::kGold ? ui::caption(words, kFontSize, color) : ui::label(words, kFontSize, color),
                        anchor::kLeft);
}

/// Puts `next` just after the end of `label`.
void follow(const Node& label, Node& next) {
    next.setPosition({label.boundingBox().right(), label.position().y});
}

} // namespace

WealthLayer::WealthLayer() : FortuneWindow(kWindowSize, kPatternWidth) {
    const Vec2 centre = window().centre();
    place(ui::sprite("texture/other/wealthy_man.png"), centre + Vec2(0, kFigureRise));

    const float row = window().y + kLabelsRow;
    const auto costCaption = place(rowLabel(text("Wealth_CostGold"_key), ui::kInk), {window().x + kCaptionInset, row});
    m_price = place(rowLabel("", ui::kGold), {costCaption->boundingBox().right() + kPriceGap, row});
    // No position yet: it depends on the width of the price, which is first known in
    // updateGoldAndMoney.
    m_goldIcon = place(ui::anchored(ui::sprite("main_gold_icon.png"), anchor::kLeft), {});
    const auto gainCaption =
        place(rowLabel(text("Wealth_ObtainMoney"_key), ui::kInk), {centre.x - kGainCaptionLeft, row});
    m_gain = place(rowLabel("", ui::kGold), {gainCaption->boundingBox().right(), row});
    m_moneyIcon = place(ui::anchored(ui::sprite("main_money_icon.png"), anchor::kLeft), {});

    const auto worship =
        addButton(ui::standardButton(
                      text("Wealth_Worship"_key, "Worship"), [this] { menu_worship(); }, kButtonFontSize),
                  {});
    // Placed after it is made, because its own height is needed: half of it plus 15 sets the lower
    // edge 15 above the window's foot.
    worship->setPosition({centre.x, window().y + kButtonFoot + worship->contentSize().height / 2});
}

void WealthLayer::onEnter() {
    FortuneWindow::onEnter();
    updateGoldAndMoney();
    listenOnStage(notify::kAlchemy, [this] { updateGoldAndMoney(); });
}

void WealthLayer::updateGoldAndMoney() {
    // The text must change before follow runs, since the icon goes to the label's new right edge.
    m_price->ChangeText(format("%lu", playerState().getWorshipCostGold()));
    follow(*m_price, *m_goldIcon);
    m_gain->ChangeText(format("%lu", playerState().getWorshipObainMoney()));
    follow(*m_gain, *m_moneyIcon);
}

void WealthLayer::menu_worship() {
    playerState().idle.noteInput();
    // The count comes before the gold, so a player out of both hears of the count limit. Gold
    // equal to the price is enough.
    if (playerState().getRemainWealthCount() <= 0)
        return (void)globalUi().showSimpleTextToastByConfigTxt("SvrMsgRspCode_ALCHEMY_Fail_CountLimit"_key, kRed);
    if (playerState().getGold() < static_cast<uint32_t>(playerState().getWorshipCostGold()))
        return (void)globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Gold"_key, kRed);
    NetHub::Alchemy_OnRequest();
}

} // namespace game
