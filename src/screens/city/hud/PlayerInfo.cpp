/*
 * Draws the player's block and animates its money, gold and vim figures. Each setter stores a
 * target in a Counter; given a rise, it bounces the icon and schedules a tick that advances the
 * counter and redraws the label until the target is reached. The build methods run in the
 * constructor and create the labels that the setters write to, while the portrait appears only
 * with the first SetHeadIconByFrameName. The buttons come from the icon factory passed in, so
 * their owner can reach them by FunctionId.
 */
#include "screens/city/hud/PlayerInfo.h"

#include "app/text/Text.h"
#include "app/util/MathUtil.h"
#include "data/player/GamePlayNetController.h"
#include "features/city/HudRules.h"
#include "features/shop/VIPController.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Pictures.h"

namespace game {

namespace {

// The portrait lives in the menu at 13, so the VIP mark and the level need 14 to be seen on top of
// it.
constexpr int kMenuZ = 13, kOverPortraitZ = 14;
constexpr Color kNameColor{254, 173, 0}, kPowerColor{235, 178, 23};
constexpr float kWidestName = 110, kWidestAmount = 60;
constexpr Size kVimBar{170, 15};
constexpr float kVimOfFullBar = 200;
constexpr std::string_view kMoneyCount = "money", kGoldCount = "gold", kVimCount = "vim";

// Shrinks text that is too wide and never enlarges it. For a width of 110, a text 220 wide is
// scaled to 0.5, and one 80 wide stays at 1.
void writeWithin(TextViewFT& label, std::string_view words, float width) {
    label.ChangeText(words);
    label.setScale(width / std::max(label.contentSize().width, width));
}

// Stops a bounce still in progress so that two do not fight over the scale. The sequence ends at
// 1, which restores the normal size.
void bounce(Node& icon) {
    using action::scaleTo;
    icon.stopAllActions();
    icon.runAction(action::sequence({scaleTo(0.25f, 2), scaleTo(0.2f, 0.75f), scaleTo(0.13f, 1.6f), scaleTo(0.1f, 0.8f),
                                     scaleTo(0.08f, 1.2f), scaleTo(0.05f, 0.9f), scaleTo(0.03f, 1)}));
}

} // namespace

// Steps back from the target, which must be set beforehand. Target 500 with a rise of 120 starts
// at 380, and a fall of 30 to 100, given as -30, starts at 130. A rise larger than the target
// starts at 0.
void PlayerInfo::Counter::start(int64_t rise, int stepPerTick) {
    shown = std::max<int64_t>(target - rise, 0);
    step = stepPerTick;
}

// Clamps to the target in the direction of the step, so it never overshoots: 95 with a step of 10
// and a target of 100 becomes 100. A target moved to the other side of the shown value is reached
// on the next tick.
bool PlayerInfo::Counter::advance() {
    shown = step < 0 ? std::max(shown + step, target) : std::min(shown + step, target);
    return shown == target;
}

PlayerInfo::PlayerInfo(IconFactory makeIcon) : m_makeIcon(std::move(makeIcon)) {
    place(ui::anchored(ui::sprite("main_character_infor_bg.png"), anchor::kTopLeft), {0, kDesignSize.height - 20});
    buildCurrencies();
    buildVim();
    buildIdentity();
    buildButtons();
}

void PlayerInfo::buildIdentity() {
    m_name = place(ui::anchored(ui::caption({}, 18, kNameColor), anchor::kLeft), {102, 443});
    m_vipMark = place(ui::sprite("main_vip_symbol.png"), {20, 467}, kOverPortraitZ);
    place(ui::sprite("main_character_level_bg.png"), {21, 386}, kOverPortraitZ);
    m_level = place(ui::label({}, 18), {21, 386}, kOverPortraitZ);
    place(ui::sprite("main_fight_bg.png"), {128, 375});
    m_fight = addFigure({132, 375}, 15, kPowerColor);
    m_cardDays = addFigure({100, 350}, 15, kPowerColor);
}

void PlayerInfo::buildCurrencies() {
    m_moneyIcon = place(ui::sprite("main_money.png"), {111, 418});
    m_goldIcon = place(ui::sprite("main_gold.png"), {198, 418});
    m_moneyLabel = addFigure({124, 418}, 18);
    m_goldLabel = addFigure({212, 418}, 18);
}

void PlayerInfo::buildVim() {
    constexpr Vec2 kBarLeft{96, 396};
    place(ui::anchored(ui::sprite("main_vim_track.png"), anchor::kLeft), kBarLeft);
    m_vimBar = place(ui::anchored(ui::nineSlice("main_vim_progress.png", {7, 7}, kVimBar), anchor::kLeft), kBarLeft);
    m_vimIcon = place(ui::sprite("main_vim_icon.png"), kBarLeft + Vec2(2, 0));
    m_vimLabel = place(ui::label({}, 15), kBarLeft + Vec2(kVimBar.width / 2 - 5, 0));
}

void PlayerInfo::buildButtons() {
    m_menu = addChild(make<Menu>(TouchPriority::kHud), kMenuZ);
    m_menu->place(m_makeIcon(FunctionId::Vip, "main_function_vip.jpg"), {244, 443});
    m_menu->place(m_makeIcon(FunctionId::BuyVim, "main_function_buy_vim.png"), {260, 396});
    m_menu->place(m_makeIcon(FunctionId::TopUp, "main_function_recharge_gold.png"), {220, 371});
}

Ptr<TextViewFT> PlayerInfo::addFigure(Vec2 left, int fontSize, Color color) {
    return place(ui::anchored(ui::label({}, fontSize, color), anchor::kLeft), left);
}

// Later calls only swap the picture. Making the icon again would put a second portrait into the
// menu.
void PlayerInfo::SetHeadIconByFrameName(std::string_view frame) {
    if (m_portrait)
        m_portrait->setPicture(frame);
    else
        m_portrait = m_menu->place(m_makeIcon(FunctionId::Portrait, frame), {52, kDesignSize.height - 55});
}

void PlayerInfo::SetNickName(std::string_view name) {
    writeWithin(*m_name, name, kWidestName);
}

void PlayerInfo::SetLevel(uint32_t level) {
    m_level->ChangeText(std::to_string(level));
    fitInto(*m_level, 22);
}

// With no rise, the value is shown at once if nothing is counting. During a count only the target
// changes, and the running tick carries the figure there.
void PlayerInfo::SetMomey(uint32_t value, uint32_t rise) {
    m_money.target = value;
    if (rise > 0) {
        bounce(*m_moneyIcon);
        m_money.start(rise, HudRules::moneyStep(value, rise));
        schedule(kMoneyCount, 0, [this](float) {
            if (m_money.advance())
                unschedule(kMoneyCount);
            showMoney();
        });
    } else if (!isScheduled(kMoneyCount)) {
        m_money.shown = value;
    }
    // Draws the starting figure right away instead of waiting for the first tick.
    showMoney();
}

// Unlike money, gold also counts downwards: the rise is signed, and any value but 0 starts the
// count.
void PlayerInfo::SetGold(uint32_t value, int64_t rise) {
    m_gold.target = value;
    if (rise != 0) {
        bounce(*m_goldIcon);
        m_gold.start(rise, HudRules::goldStep(rise));
        schedule(kGoldCount, 0.1f, [this](float) {
            if (m_gold.advance())
                unschedule(kGoldCount);
            showGold();
        });
    } else if (!isScheduled(kGoldCount)) {
        m_gold.shown = value;
    }
    showGold();
}

// Both figures share one tick, so a rise in either restarts both. The one that did not rise starts
// at its target and has arrived on the first tick.
void PlayerInfo::SetVim(uint32_t vim, uint32_t second, int vimRise, int secondRise) {
    m_vim.target = vim;
    m_secondVim.target = second;
    if (vimRise > 0 || secondRise > 0) {
        bounce(*m_vimIcon);
        m_vim.start(vimRise, 1);
        m_secondVim.start(secondRise, 1);
        schedule(kVimCount, 0, [this](float) {
            // Both counters must advance on every tick, so neither call may be skipped by the
            // short circuit of &&. The tick ends only when both have arrived.
            const bool firstArrived = m_vim.advance();
            if (m_secondVim.advance() && firstArrived)
                unschedule(kVimCount);
            showVim();
        });
    } else if (!isScheduled(kVimCount)) {
        m_vim.shown = vim;
        m_secondVim.shown = second;
    }
    showVim();
}

void PlayerInfo::showMoney() {
    writeWithin(*m_moneyLabel, MathUtil::getNumWithSymbolWanLimit(static_cast<uint32_t>(m_money.shown)), kWidestAmount);
}

void PlayerInfo::showGold() {
    writeWithin(*m_goldLabel, std::to_string(m_gold.shown), kWidestAmount);
}

void PlayerInfo::showVim() {
    m_vimLabel->ChangeText(std::to_string(m_vim.shown) + "+" + std::to_string(m_secondVim.shown));
    // Only the first figure fills the bar: 50 of 200 gives a quarter, or 42.5 of the 170 width.
    // Above 200 the bar stays full while the label shows the real number.
    const float filled = std::min(static_cast<float>(m_vim.shown) / kVimOfFullBar, 1.f);
    m_vimBar->setContentSize({kVimBar.width * filled, kVimBar.height});
}

void PlayerInfo::SetFight(uint32_t power) {
    m_fight->ChangeText(std::to_string(power));
}

void PlayerInfo::SetCardDays(uint32_t days) {
    if (days > 0)
        m_cardDays->ChangeText(text("CarDaysDesc"_key) + std::to_string(days));
}

// The number is a child of the mark, so it is hidden along with it when the level is 0 or the VIP
// time has run out.
void PlayerInfo::updateVIPSymbol() {
    const uint32_t level = playerState().vip.level;
    m_vipMark->setVisible(level > 0 && !VIPController::isVIPOutOfTime());
    // Clears the previous number, which would otherwise stay beneath the new one.
    m_vipMark->removeAllChildren();
    m_vipMark->place(CommonMethods::consistSpicifiedNumber("ui_mainwindows_vip%d.png", level),
                     m_vipMark->contentSize().at(anchor::kRight) + Vec2(6, 0));
}

} // namespace game
