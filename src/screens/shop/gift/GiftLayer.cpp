/*
 * Shows one column per gift day and keeps its look in step with the logon data. create works in
 * two steps, the constructor for the background and the listener, then initUI for the columns and
 * buttons, and gives null if the second fails. Entering the stage and each kUpdateLogonData
 * notification lead to UpdateLogonBonusState, which asks dayState about each day and sets title,
 * caption and button, found by tag. A press just sends a request; the layer leaves once the data
 * says that today's gift is received.
 */
#include "screens/shop/gift/GiftLayer.h"

#include "app/Notify.h"
#include "data/rules/DailyRewardRules.h"
#include "engine/render/SpriteFrame.h"
#include "features/character/UserLogonBonusData.h"
#include "features/hub/NetHub.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Effects.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

using DailyRewardRules::kLogonGiftDays;
using DailyRewardRules::kLogonGiftMoney;

constexpr Size kSize{650, 310};
constexpr float kInnerWidth = 610;
// The layer's own per-day tags are a base plus the day 0 to 4: backgrounds take 1 to 5, titles 8
// to 12, prizes 13 to 17 and amounts 19 to 23, with single nodes in the gaps. A sixth day would
// run into the neighbouring tags.
constexpr int kPrizeTag = 13, kVipBadgeTag = 18, kAmountTag = 19, kLastDayCountTag = 24, kCloseTag = 100,
              kEffectTag = 1;
constexpr int kLastDay = kLogonGiftDays - 1;
constexpr Color kPrizeYellow{255, 255, 0}, kTodayOrange{255, 150, 0};
constexpr float kButtonLap = 0.7f;

Vec2 middle() {
    return kDesignSize.centre();
}

/// The centre of day i's column.
float columnX(int day) {
    // Day 0 stands at -244, day 2 in the middle and day 4 at +244, so the columns are 122 apart;
    // the cast to int drops any fraction of a pixel.
    return middle().x + static_cast<float>(static_cast<int>(kInnerWidth * static_cast<float>(2 * day - 4) / 10));
}

bool hasFrame(std::string_view name) {
    return SpriteFrameCache::find(name) != nullptr;
}

std::string dayTitle(int day) {
    const std::string before = text("Cmn_Accumulative"_key), after = text("Cmn_Day"_key);
    // Without either word the whole title falls back to English, such as "3 Day".
    if (before.empty() || after.empty())
        return format("%d Day", day);
    return format("%s%d%s", before, day, after);
}

Ptr<TextViewFT> amountLabel(std::string_view words) {
    return ui::anchored(
        TextViewFT::create(words, {.fontSize = 22, .color = kPrizeYellow, .stroke = ui::kCaptionStroke}),
        anchor::kCentre);
}

} // namespace

Ptr<GiftLayer> GiftLayer::create() {
    auto layer = make<GiftLayer>();
    return layer->initUI() ? layer : nullptr;
}

GiftLayer::GiftLayer() {
    setContentSize(kSize);
    initBG();
    takeTouches(TouchPriority::kLogonGift, Claims::Every);
    listenOnStage(notify::kUpdateLogonData, [this] {
        if (UserLogonBonusData::sharedUserLogonBonusData().IsReceivedLogonBonusToday())
            return removeFromParent();
        UpdateLogonBonusState();
    });
}

GiftLayer::DayState GiftLayer::dayState(int day, int logonCount) {
    // With a logon count of 3 today is day 2: days 0 and 1 are Received or, if missed,
    // Unavailable, and days 3 and 4 are Unavailable whatever the data says.
    const int today = logonCount - 1;
    const bool received =
        UserLogonBonusData::sharedUserLogonBonusData().IsReceivedLogonBonus(static_cast<uint32_t>(day));
    if (day < today)
        return received ? DayState::Received : DayState::Unavailable;
    if (day == today)
        return received ? DayState::Received : DayState::Receivable;
    return DayState::Unavailable;
}

MenuItem& GiftLayer::receiveButton(int day) const {
    return *childByTag(kReceiveMenuTag)->childByTag<MenuItem>(day);
}

void GiftLayer::initBG() {
    // The container stands in the middle of the screen, so its children count from the window's
    // centre.
    const auto container = place(make<Node>(), middle(), 0, 0);
    container->addChild(ui::background(19, kSize), -100);
    const auto bar = container->place(ui::sprite("main_scroll_center.png"), {0, kSize.height / 2}, -10);
    ui::stretchToWidth(*bar, kSize.width);
    // Half the window plus half the bar gives the bar's top edge, where the top-anchored scroll
    // ends line up with it. Their anchors 0.3 and 0.7 mirror each other.
    const float endsY = kSize.height / 2 + bar->contentSize().height / 2;
    container->place(ui::anchored(ui::sprite("main_scroll_border.png"), {0.3f, 1}), {-kSize.width / 2, endsY}, -9);
    const auto right =
        container->place(ui::anchored(ui::sprite("main_scroll_border.png"), {0.7f, 1}), {kSize.width / 2, endsY}, -9);
    right->setFlippedX(true);
}

bool GiftLayer::initUI() {
    const Vec2 m = middle();
    const auto close = ui::closeButton([this] { removeFromParent(); });
    const float closeX = m.x + kSize.width / 2 - close->contentSize().width / 2;
    place(ui::menuOf(close, TouchPriority::kLogonGiftMenus), {}, kCloseTag, kCloseTag);
    close->setPosition({closeX, m.y + kSize.height / 2});
    place(ui::sprite("gift_title_bg.png"), {m.x, m.y + kSize.height / 2}, 6, 6);
    place(ui::sprite("gift_title.png"), {m.x, m.y + kSize.height / 2}, 7, 7);
    for (int day = 0; day < kLogonGiftDays; ++day) {
        place(ui::sprite("gift_item_bg.png"), {columnX(day), m.y}, 0, day + 1);
        place(ui::anchored(ui::label(dayTitle(day + 1), 30), anchor::kTop), {columnX(day), m.y + 145 - 25}, 0,
              day + kDayTitleTag);
    }
    addPrizes(m);
    // The columns and prizes are already placed by now, but create drops the whole layer on false.
    if (!hasFrame("gift_button_normal.png") || !hasFrame("gift_already_received.png"))
        return false;
    addReceiveButtons(m);
    return true;
}

void GiftLayer::addPrizes(Vec2 m) {
    if (hasFrame("gift_box_icon.png") && hasFrame("gift_money_icon.png")) {
        // The last day's icon stands 30 higher, which makes room for the badge that hangs below
        // it.
        for (int day = 0; day < kLogonGiftDays; ++day)
            place(ui::anchored(ui::sprite("gift_money_icon.png"), anchor::kBottom),
                  {columnX(day), day == kLastDay ? m.y + 30 : m.y}, 0, kPrizeTag + day);
        place(ui::anchored(ui::sprite("gift_vip.png"), anchor::kTop), {columnX(kLastDay), m.y + 5}, 0, kVipBadgeTag);
    }
    for (int day = 0; day < kLogonGiftDays; ++day)
        place(amountLabel(format("x%.0f%s", kLogonGiftMoney[day], text("Cmn_NumWan"_key, "Wan"))),
              {columnX(day), day == kLastDay ? m.y + 20 : m.y - 10}, 0, kAmountTag + day);
    place(amountLabel("x1"), {columnX(kLastDay), m.y - 65}, 0, kLastDayCountTag);
}

void GiftLayer::addReceiveButtons(Vec2 m) {
    // Over the buttons.
    const auto captions = addChild(make<Node>(), 1, kCaptionsTag);
    const auto menu = addChild(make<Menu>(TouchPriority::kLogonGiftMenus), 0, kReceiveMenuTag);
    for (int day = 0; day < kLogonGiftDays; ++day) {
        // The greyed copy is the pressed picture, and SetMenuItemReceiveState also uses it for a
        // day that can't be received.
        auto pressed = ui::sprite("gift_button_normal.png");
        pressed->setColor(ui::kGreyedOut);
        auto item = make<MenuItem>(ui::sprite("gift_button_normal.png"), pressed,
                                   [day] { NetHub::LogonHortation_OnRequest(static_cast<uint32_t>(day)); });
        item->setDisabledPicture(ui::sprite("gift_already_received.png"), {-0.05f, 0});
        const Vec2 at(columnX(day), m.y - kSize.height / 2 + 10 + 45);
        menu->place(item, at, 0, day);
        captions->place(ui::caption(text("Cmn_Receive"_key), 18, ui::kCream), at, 0, day);
    }
}

void GiftLayer::onEnter() {
    UpdateLogonBonusState();
}

void GiftLayer::UpdateLogonBonusState() {
    const UserLogonBonusData& bonus = UserLogonBonusData::sharedUserLogonBonusData();
    const int count = static_cast<int>(bonus.GetLogonCount());
    // A count of 0 would make today -1, so the columns stay as initUI built them.
    if (count == 0)
        return;
    const int today = count - 1;
    for (int day = 0; day < kLogonGiftDays; ++day) {
        const DayState state = dayState(day, count);
        SetItemTitleColor(day, day > today ? kRed : state == DayState::Receivable ? kTodayOrange : ui::kPressed);
        SetMenuItemReceiveState(day, state);
    }
    if (!bonus.IsReceivedLogonBonus(static_cast<uint32_t>(today)))
        RunEffectOnMenuItem(today);
}

void GiftLayer::SetItemTitleColor(int day, Color color) {
    if (Node* title = childByTag(day + kDayTitleTag))
        title->setColor(color);
}

void GiftLayer::SetMenuItemReceiveState(int day, DayState state) {
    Node* captions = childByTag(kCaptionsTag);
    Node* menu = childByTag(kReceiveMenuTag);
    Node* caption = captions ? captions->childByTag(day) : nullptr;
    auto* button = menu ? menu->childByTag<MenuItem>(day) : nullptr;
    if (!caption || !button)
        return;
    // A received day loses its caption, since its disabled picture takes the place of the button.
    // An unavailable day is both disabled and selected, which calls for the greyed picture.
    caption->setVisible(state != DayState::Received);
    button->setEnabled(state == DayState::Receivable);
    button->setSelected(state == DayState::Unavailable);
}

void GiftLayer::RunEffectOnMenuItem(int day) {
    // A logon count of 7 makes today 6, which has no button, and receiveButton dereferences what
    // it looks up.
    if (day < 0 || day >= kLogonGiftDays)
        return;
    MenuItem& button = receiveButton(day);
    // Once: every redraw asks for it again.
    if (!button.childByTag(kEffectTag))
        button.addChild(ImageResource::createEffectForGiftButton(button, kButtonLap), 1, kEffectTag);
}

} // namespace game
