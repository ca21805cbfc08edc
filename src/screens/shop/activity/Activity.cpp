/*
 * Shows the activities as a list on the left and the chosen one's texts, rewards and claim buttons
 * on a scrolling page on the right. The selection goes through the shared controller: the list
 * sets the current index and posts an update, and the page rebuilds itself from what the
 * controller then gives. The parts of a reward block are tagged with a base number plus the
 * reward's index, so that progress, countdown and taken rewards can be updated in place. A cursor
 * runs down the page while it is built, and its final value also sets how far the page scrolls.
 */
#include "screens/shop/activity/Activity.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "data/rules/QualityColors.h"
#include "features/shop/RestTime.h"
#include "features/shop/VIPController.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/toasts/Toast.h"

namespace game {
namespace {

using protocol::PrizeType;

constexpr int kFontSize = 18, kPrizeFontSize = 16, kTitleFontSize = 22;
constexpr float kLeftWidth = 220, kBottom = 18, kMargin = 15;
/// What the frame leaves of the screen's height.
constexpr float kFrameMargin = 80;
constexpr Size kCellSize{ActivityList::kButtonSize.width, ActivityList::kButtonSize.height + 13};
constexpr Color kAwardRed{255, 45, 0};
constexpr float kSlotSide = 64, kIconSide = 78, kPrizeColumn = 96;
/// The rows of a reward block, down from the top of its heading.
constexpr float kPrizeDrop = 78, kButtonDrop = 25, kBlockDrop = 69, kPrizeNameDrop = 44;
constexpr float kTextRow = 65, kScrollSeconds = 0.5f, kOverscroll = 13;
constexpr float kTipGap = 30, kTipWidth = 240, kTipWrap = 220;
// An end date up to this one counts as no end at all.
constexpr uint32_t kNoDate = 20000101;

ActivityController& activities() {
    return ActivityController::sharedActivityController();
}

void noteInput() {
    playerState().idle.noteInput();
}

// The controller marks progress it does not have with kNoProgress, which the player sees as 0.
uint32_t shown(int progress) {
    return progress == ActivityController::kNoProgress ? 0 : static_cast<uint32_t>(progress);
}

using Segments = std::vector<ColoredText>;

/// An empty line shows nothing, and keeps its place and tag.
Ptr<Node> conditionLine(const Segments& segments) {
    if (segments.empty())
        return make<Node>();
    return ui::anchored(CommonMethods::createDiffColorWordAtOneWord(segments, kFontSize), anchor::kLeft);
}

// A target of 0 and one of 0xFFFF both stand for a reward without a condition, whose line stays
// blank.
bool hasCondition(const ActivityReward& reward) {
    constexpr int kNoTarget = 0xFFFF;
    return reward.target != 0 && reward.target != kNoTarget;
}

// The condition's words are the server's: the pattern is split into its colours before they fill it.

Segments plainCondition(const SActivityData& activity, const ActivityReward& reward) {
    // This form shows the one progress value that the whole activity shares; splitCondition() asks
    // for each reward's own.
    if (!hasCondition(reward))
        return {};
    return CommonMethods::formatMarkup(text("Activity_Award_Type"_key),
                                       {activity.conditionText, reward.target, shown(activities().finishProgress)});
}

Segments splitCondition(const SActivityData& activity, const ActivityReward& reward) {
    if (!hasCondition(reward))
        return {};
    const uint32_t progress = activities().progressOf(reward);
    // The progress arrives unsigned while the marker is a signed constant, so the marker is
    // converted before the two are compared.
    return CommonMethods::formatMarkup(
        text("Activity_Award_More_Type"_key),
        {activity.conditionText, reward.targetExtra, reward.target,
         progress == static_cast<uint32_t>(ActivityController::kNoProgress) ? 0 : progress});
}

Color petColor(int quality) {
    return QualityColors::pet(quality);
}

} // namespace

// The list.

ActivityList::ActivityList(Vec2 position, Size size) {
    // The table asks the controller for the count and the cells whenever it needs them, so the
    // list holds no copy of the activities.
    m_table = make<TableView>(size, ScrollView::Flow::TopDown,
                              TableView::Source{
                                  .cellSize = kCellSize,
                                  .count = [] { return static_cast<int>(activities().activities().size()); },
                                  .cellAt = [this](TableView& table, int index) { return cellAt(table, index); },
                                  .touched = [this](TableCell& cell) { select(cell.index()); },
                              });
    m_table->setTouchPriority(TouchPriority::kActivityList);
    place(m_table, position);
}

Ptr<TableCell> ActivityList::cellAt(TableView& table, int index) const {
    noteInput();
    // An activity that ended while the window is open leaves a gap at the end of the list.
    if (!hasIndex(activities().activities(), index))
        return nullptr;
    const SActivityData& activity = activities().activities()[static_cast<size_t>(index)];
    auto cell = table.emptyCell();
    // Drawn from m_selected, so a cell that is scrolled into view later has the right picture
    // without any help from select().
    const auto button =
        ui::sprite(index == m_selected ? "ui_huodong_anniuxuanzhong.png" : "ui_huodong_anniuweixuanzhong.png");
    // The tag lets select() find the button again and change its picture.
    cell->place(ui::anchored(button, anchor::kTop), {kCellSize.width / 2 - 38, kCellSize.height}, {}, kButtonTag);
    ui::addCaption(*button, activity.name, 20, ui::kCream);
    if (activity.recommend) {
        const auto badge = ui::sprite("ui_huodong_tuijian.png");
        button->place(badge, {badge->contentSize().width / 2, button->contentSize().height / 2}, 2);
    }
    return cell;
}

// Makes the list's selection the current one and has the page built. The page must already be
// listening, or the message is lost.
void ActivityList::showSelected() {
    activities().currentIndex = m_selected;
    activities().sortReward(0);
    // The payload is empty, but its presence tells the page that the message comes from the list
    // and that it should scroll back to its top.
    post(notify::kActivityUpdateRight, Payload{});
}

void ActivityList::select(int index) {
    noteInput();
    // Touching the selected activity again neither rebuilds the page nor moves it.
    if (index == m_selected)
        return;
    // The controller's index still holds the old selection at this point. The loop needs both, to
    // switch one button off and the other on, so the controller is updated after it.
    m_selected = index;
    // Only the two buttons change; the rest of the list stays where it was scrolled.
    for (const int row : {activities().currentIndex, index})
        if (TableCell* cell = m_table->cellAt(row))
            static_cast<Sprite*>(cell->childByTag(kButtonTag))
                ->setFrame(
                    ui::picture(row == index ? "ui_huodong_anniuxuanzhong.png" : "ui_huodong_anniuweixuanzhong.png"));
    activities().currentIndex = index;
    // Sorted before the page hears of the change, because the page takes the rewards in the order
    // in which they stand.
    activities().sortReward(0);
    post(notify::kActivityUpdateRight, Payload{});
}

// The page.

Activity::Activity() {
    // Sorted before the list is built, since rows and selection are plain indexes into the sorted
    // activities.
    activities().sortActivity();
    post(notify::kFindWayLow);
    takeTouches(TouchPriority::kActivityPage, Claims::Own);
    buildLeft();
    buildRight();
}

Activity::~Activity() = default;

void Activity::buildLeft() {
    const float height = kDesignSize.height - kFrameMargin;
    place(ui::anchored(ui::background(11, {kLeftWidth, height}), anchor::kBottom), {kLeftWidth / 2 + 20, kBottom});
    m_list = place(make<ActivityList>(Vec2(34, height / 3 - 80), Size(kLeftWidth - 30, height - 72)), Vec2());
}

void Activity::buildRight() {
    const Size size{kDesignSize.width - 35 - kLeftWidth - 10, kDesignSize.height - kFrameMargin};
    const auto panel =
        place(ui::anchored(ui::background(11, size), anchor::kBottomLeft), {kLeftWidth / 2 + 20 + 110 + 8, kBottom});
    const Vec2 centre = size.centre();
    panel->place(ui::background(13, {size.width - 10, size.height - 10}), centre);
    panel->place(ui::sprite("ui_huodong_ren.png"), centre + Vec2(60, 0));
    // The rows above the first reward push its button and amounts so far down that the window reaches nearly to the
    // inner frame's bottom edge, so that they show before the page is scrolled.
    constexpr float kTopMargin = 25, kBottomMargin = 10;
    const Size clipSize{size.width - 30, size.height - kTopMargin - kBottomMargin};
    m_clip = panel->place(make<ClipNode>(clipSize, anchor::kBottom), {centre.x - 5, kBottomMargin});
    // The content hangs by its top from the window's top edge and has no height of its own.
    // Everything on it is placed at negative y, so adding rows does not move those above.
    m_content = m_clip->place(ui::anchored(make<Node>(), anchor::kTop), m_clip->GetAnchorPosition(anchor::kTop));
    m_content->setContentSize({clipSize.width, 0});
    // The resting place, to which the page returns when it is pulled too low or another activity
    // is chosen.
    m_top = m_content->position();
    // Adds up the offsets from the page to the window's corner, as the touch methods compare this
    // area directly with touch locations.
    const Vec2 origin = panel->position() + m_clip->position() + m_clip->GetOriginPosition();
    m_clipArea = {origin.x, origin.y, clipSize.width, clipSize.height};
}

void Activity::onEnter() {
    Layer::onEnter();
    // The page hears its notifications for as long as it lives, from its first entry on.
    if (!std::exchange(m_listening, true)) {
        listen(notify::kActivityUpdateRight, [this](const Payload* fromList) { updateRight(fromList != nullptr); });
        listen(notify::kActivityUpdateFinishProgress, [this] { updateConditionProgress(); });
        listen(notify::kActivityUpdateFinishMoreProgress, [this] { updateMoreConditionProgress(); });
    }
    // The first content of the page comes from the message that this posts, so it has to follow
    // the listeners above.
    m_list->showSelected();
    schedule("countDown", 1.0f, [this](float) { updateCountDown(); });
}

void Activity::updateRight(bool fromList) {
    const SActivityData* found = activities().getActivityData();
    // Without an activity the page keeps what it shows.
    if (!found)
        return;
    const SActivityData& activity = *found;
    // Labels, buttons and slots are all made anew below, so no pointer to one of them may be kept
    // across an update; the other methods look them up by tag.
    m_content->removeAllChildren();
    const float width = m_content->contentSize().width;

    const auto title = ui::caption(formatText("Activity_title"_key, activity.name), kTitleFontSize, ui::kCream);
    m_content->place(title, {width / 2, title->contentSize().height / 2 - 30}, {}, kTitleTag);
    // Dates are packed as year, month and day, times as hours, minutes and seconds. The date
    // 20000101 gives 2000, 1 and 1; the time 183000 gives 18 and 30, and the seconds are dropped.
    const auto begin = activity.beginTime, end = activity.endTime;
    const auto deadline =
        ui::caption(formatText("Activity_deadline"_key, begin.date / 10000, begin.date % 10000 / 100, begin.date % 100,
                               begin.time / 10000, begin.time % 10000 / 100, end.date / 10000, end.date % 10000 / 100,
                               end.date % 100, end.time / 10000, end.time % 10000 / 100),
                    kFontSize, CommonMethods::findColorByMark("Y"));
    // Drawn at nine tenths, or smaller when the line would not fit between the margins: with 400
    // points of room, a line of 500 is scaled to 0.8.
    deadline->setScale(std::min(0.9f, (width - 2 * kMargin) / deadline->contentSize().width));
    m_content->place(ui::anchored(deadline, anchor::kTopLeft), {kMargin, title->position().y - 30}, {}, kDeadlineTag);

    // The label's own height ignores its scale, so the scale is multiplied in.
    float top = deadline->position().y - deadline->contentSize().height * deadline->scale().y - 5;
    for (const auto& [heading, words, tag] : {std::tuple("Activity_content_title"_key, activity.content, kContentTag),
                                              std::tuple("Activity_warmtip"_key, activity.warmTip, kTipTag)}) {
        const auto label = m_content->place(
            ui::anchored(ui::label(text(heading), kFontSize, ui::kInk), anchor::kTopLeft), {kMargin, top});
        // The paragraph starts behind its heading, so a longer heading leaves it a narrower column
        // to wrap in.
        const float headingWidth = label->contentSize().width;
        const auto paragraph = m_content->place(
            ui::anchored(ui::paragraph(words, kFontSize, ui::kInk, width - headingWidth - 60), anchor::kTopLeft),
            {kMargin + headingWidth + 6, top}, {}, tag);
        // A paragraph 40 high still takes the full 65, which keeps short texts evenly spaced; one
        // that is 100 high takes 105.
        top -= std::max(kTextRow, paragraph->contentSize().height + 5);
    }
    m_cursor = top - 5;

    // Tags and callbacks use the reward's index in the activity, not the number of blocks drawn,
    // so a skipped reward does not shift those after it.
    for (int r = 0; r < std::ssize(activity.rewards); ++r)
        addRewardBlock(activity, r);
    // Has to follow the blocks, whose buttons it replaces.
    markTaken(activity);
    // The countdown labels were created empty; filling them now spares the player up to a second
    // of blank text.
    updateCountDown();
    // An update from elsewhere keeps the player's place on the page; a choice in the list glides
    // back to the top.
    if (fromList) {
        m_content->stopAllActions();
        m_content->runAction(action::moveTo(kScrollSeconds, m_top));
    }
}

// Adds one reward at the cursor: its condition, a heading with the countdown, the prizes, the
// claim button and a dividing line. It leaves the cursor below the line, ready for the next block.
void Activity::addRewardBlock(const SActivityData& activity, int r) {
    const ActivityReward& reward = activity.rewards[static_cast<size_t>(r)];
    // A target of 0xFFFF passes this test: its block is drawn with an empty condition line.
    if (reward.target == 0 || reward.target == -1)
        return;
    int valid = 0, pets = 0, owned = 0;
    for (const protocol::SPrizeUnit& unit : reward.units) {
        // Counts as valid each type from Gold to Pet, so the test relies on the order of the
        // enumeration.
        valid += unit.type >= PrizeType::Gold && unit.type <= PrizeType::Pet;
        pets += unit.type == PrizeType::Pet;
        owned += unit.type == PrizeType::Pet && playerState().isHavePet(unit.id);
    }
    // A reward made up of pets the player already has is left out. Two pets, both owned, count 2,
    // 2 and 2 and give no block; one owned pet with some gold counts 2 valid but 1 pet, and the
    // block stays.
    if (valid > 0 && pets >= valid && owned >= pets)
        return;

    const float width = m_content->contentSize().width;
    m_content->place(conditionLine(plainCondition(activity, reward)), {kMargin, m_cursor}, {}, kConditionTag + r);
    m_cursor -= 30;
    const auto heading =
        m_content->place(ui::anchored(ui::label(text("Activity_award"_key), kFontSize, kAwardRed), anchor::kTopLeft),
                         {kMargin, m_cursor}, {}, kAwardTag + r);
    // Filled by updateCountDown(), which finds it by its tag.
    m_content->place(ui::label("", kFontSize, CommonMethods::findColorByMark("G")),
                     {width / 2, m_cursor - heading->contentSize().height / 2}, {}, kCountDownTag + r);
    m_cursor -= kPrizeDrop;

    float x = kMargin + kSlotSide / 2;
    for (int k = 0; k < std::ssize(reward.units); ++k) {
        const protocol::SPrizeUnit& unit = reward.units[static_cast<size_t>(k)];
        // A pet that the player owns is passed over. The x position moves on just for prizes that
        // are drawn, so no gap is left: the first stands at 47, the second at 143.
        const bool drawn = unit.type == PrizeType::Gold || unit.type == PrizeType::Money ||
                           unit.type == PrizeType::Item ||
                           (unit.type == PrizeType::Pet && !playerState().isHavePet(unit.id));
        if (!drawn)
            continue;
        // Four tags are set aside for each reward, so unit 1 of reward 2 gets 9. The numbers stay
        // distinct as long as a reward has no more than four units.
        addPrize(unit, 4 * r + k, x, m_cursor + kSlotSide / 2 - 8);
        x += kPrizeColumn;
    }

    const auto get = ui::button("main_button_0_normal.png", [this, r] { doGetReward(r); });
    ui::addCaption(*get, text("bossGetAward"_key), kFontSize, ui::kCream);
    get->setTag(kGetTag + r);
    // The menu gets the tag as well as the button, because markTaken() searches the children of
    // the content, and the menu is the one that is placed there.
    m_content->place(ui::menuOf(get, TouchPriority::kActivityRewards), {width - 85, m_cursor - kButtonDrop}, {},
                     kGetTag + r);
    m_cursor -= kBlockDrop;
    const auto line =
        m_content->place(ui::sprite("ui_huodong_fengexian.png"), {width / 2, m_cursor}, {}, kSeparatorTag + r);
    m_cursor -= line->contentSize().height / 2 + 10;
}

// Draws one prize with its words below. Gold and money are a plain picture with an amount; an item
// or a pet gets a slot that answers to touch. The number j makes the prize's tags distinct across
// the whole page.
void Activity::addPrize(const protocol::SPrizeUnit& unit, int j, float x, float y) {
    const Vec2 at{x, y}, below{x, y - kPrizeNameDrop};
    auto amount = [&](int tag) {
        m_content->place(ui::anchored(ui::caption(formatText("Activity_Money_Amount"_key, unit.count), kPrizeFontSize,
                                                  CommonMethods::findColorByMark("Y")),
                                      anchor::kTop),
                         below, {}, tag);
    };
    switch (unit.type) {
    case PrizeType::Gold:
        m_content->place(ui::sprite("ui_icon_yuanbaotubiao.png"), at, {}, kGoldIconTag + j);
        return amount(kGoldTag + j);
    case PrizeType::Money:
        m_content->place(ui::sprite("ui_icon_tongqian.png"), at, {}, kMoneyIconTag + j);
        return amount(kMoneyTag + j);
    default: break;
    }

    const auto slot = m_content->place(ImageResource::createNormalSlot(kSlotSide), at, {}, kSlotTag + j);
    slot->SetSlotNodeListener(this);
    slot->SetTouchPrioritySwallow(TouchPriority::kActivitySlots, true);

    std::string name;
    Color color = ui::kCream;
    int fontSize = kPrizeFontSize;
    if (unit.type == PrizeType::Item) {
        auto adapter = PropsAdapterFactory::createPropsAdapterById(unit.id);
        adapter->setDataID(unit.id);
        // A count below 1 is raised to 1.
        adapter->setCount(static_cast<uint32_t>(std::max(unit.count, 1)));
        // An item without base data leaves the slot empty and its name blank, but still takes up
        // its column.
        if (adapter->getBaseData()) {
            const auto item = PropsDataNodeFactory::createPropsDataNode(adapter);
            slot->BindDataNode(item);
            item->SetDataObject(adapter);
            constexpr uint32_t kShown = DataNodeUpdateDefine::kIcon | DataNodeUpdateDefine::kCount;
            // Icons measure 78 and the slot 64, so they are drawn at about 0.82 of their size.
            item->Update_UI({.showFlags = kShown, .updateFlags = kShown, .iconScale = kSlotSide / kIconSide});
            name = formatText("Activity_Item_Amount"_key, adapter->getName());
            color = adapter->getQualityLevelColor();
        }
    } else {
        const SActorData& pet = DataTools::getInstance().getActorDataById(unit.id);
        auto portrait = Icons::create_character_icon_sprite(GamePlayNetController::getPetIconByLibid(unit.id));
        // The lower limit of 1 avoids a division by zero for a picture without width.
        portrait->setScale(kSlotSide / std::max(portrait->contentSize().width, 1.f));
        slot->place(portrait, {}, 1);
        // The slot's type holds the pet's id, which SlotNode_TouchBegin() reads back to build the
        // tip.
        slot->SetSlotType(unit.id);
        name = pet.name;
        color = petColor(pet.quality);
        fontSize = kFontSize;
    }
    const auto label = ui::caption(name, fontSize, color);
    // Names are shrunk to 90 points, which leaves 6 between neighbours in columns of 96.
    m_content->place(ui::anchored(ui::shrunkToWidth(label, kPrizeColumn - 6), anchor::kTop), below, {},
                     kPrizeNameTag + j);
}

// Puts a picture with a caption in place of the button of each reward that has been taken. The
// picture has no callback, so it cannot be pressed.
void Activity::markTaken(const SActivityData& activity) {
    for (int p = 0; p < std::ssize(activity.rewards); ++p) {
        Node* old = m_content->childByTag(kGetTag + p);
        if (!old || !activity.rewards[static_cast<size_t>(p)].taken)
            continue;
        // Read before the removal, since the node may be destroyed by it.
        const Vec2 at = old->position();
        old->removeFromParent();
        const auto done = ui::sprite("main_button_0_disable.png");
        ui::addCaption(*done, text("Activity_HasGet_Reward"_key), kFontSize, ui::kCream);
        // Placed under the old tag, so the reward's place can still be found by it.
        m_content->place(done, at, {}, kGetTag + p);
    }
}

// Swaps the condition line of one reward for a new one at the same place and with the same tag, so
// the next refresh finds it again. The rest of the page is not touched.
void Activity::replaceCondition(int position, const std::vector<ColoredText>& segments) {
    Node* old = m_content->childByTag(kConditionTag + position);
    if (!old)
        return;
    const Vec2 at = old->position();
    old->removeFromParent();
    m_content->place(conditionLine(segments), at, {}, kConditionTag + position);
}

// A reward whose block is not shown has no line; those after it are still brought up to date.

void Activity::updateConditionProgress() {
    refreshConditions(plainCondition);
}

void Activity::updateMoreConditionProgress() {
    refreshConditions(splitCondition);
}

// Rewrites the condition lines of the current activity in the form that `lineOf` gives. A rebuilt
// page begins with the plain form; the message for split progress changes its lines to the other
// one.
void Activity::refreshConditions(Segments (*lineOf)(const SActivityData&, const ActivityReward&)) {
    const SActivityData* activity = activities().getCurrentActivity();
    if (!activity)
        return;
    for (int r = 0; r < std::ssize(activity->rewards); ++r)
        replaceCondition(r, lineOf(*activity, activity->rewards[static_cast<size_t>(r)]));
}

void Activity::doGetReward(int position) {
    noteInput();
    const SActivityData* activity = activities().getCurrentActivity();
    // The button carries an index from the time when the page was built, so it is checked against
    // the rewards as they are now.
    if (!activity || !hasIndex(activity->rewards, position))
        return;
    const int items = activity->rewards[static_cast<size_t>(position)].itemCount();
    // A reward of three items needs three empty places in the bag; with two, a toast appears and
    // no request is made. A reward without items skips this check.
    if (items > 0 && PropsBag::sharedPropsBag().getEmptyCount() < items)
        return MutiToastDisplayController::shareMutiToastDisplayController().addToastByConfig(
            "commonMessageNotEnoughSpaceInPropsBag"_key, ToastKind::Failure, globalUi().getGlobalToastNode());
    // The button is not changed here. It gives way to the picture for a taken reward when the page
    // is next rebuilt.
    activities().getReward(position);
}

void Activity::updateCountDown() {
    const SActivityData* activity = activities().getCurrentActivity();
    if (!activity)
        return;
    // An activity without an end has nothing to count down to: it reads zero.
    const SVIPRestTime left = activity->endTime.date <= kNoDate
                                  ? SVIPRestTime{}
                                  : calculateRestTime(activity->endTime, VIPController::serverTime());
    // Hours, minutes and seconds have two digits each. The days are put in front when there are
    // any: two days and three hours read as the text for 2 days followed by 03:00:00.
    std::string words = format("%02d:%02d:%02d", left.hours, left.minutes, left.seconds);
    if (left.days > 0)
        words = formatText("day"_key, left.days) + words;
    // Goes through the largest possible number of rewards, and passes over those without a label
    // because their block was not drawn.
    for (int r = 0; r < static_cast<int>(protocol::kActivityRewards); ++r)
        if (auto* label = m_content->childByTag<TextViewFT>(kCountDownTag + r))
            label->ChangeText(words);
}

// Dragging the page scrolls the rewards.

bool Activity::onTouchBegan(const Touch& touch) {
    m_lastTouch = touch.location;
    // A touch that begins outside the window does not scroll, even if the finger moves into it
    // later.
    m_dragging = m_clipArea.contains(touch.location);
    return true;
}

void Activity::onTouchMoved(const Touch& touch) {
    // While the finger is outside the window the page stands still and m_lastTouch is kept, so on
    // its return the page catches up with the whole distance.
    if (!m_dragging || !m_clipArea.contains(touch.location))
        return;
    // Ends a glide that is still running, which would otherwise pull against the finger.
    m_content->stopAllActions();
    m_content->setPosition(m_content->position() + Vec2(0, touch.location.y - m_lastTouch.y));
    m_lastTouch = touch.location;
}

void Activity::onTouchEnded(const Touch&) {
    if (!std::exchange(m_dragging, false))
        return;
    // The cursor lies as far below the top as the content is high. With the cursor at -500 and a
    // window 350 high the overflow is 150, and the page may rest up to 163 above its starting
    // place. Content that fits has no overflow, just the 13 points of slack.
    const float overflow = std::max(0.f, -m_cursor - m_clip->GetClipSize().height);
    const float y = m_content->position().y;
    if (y < m_top.y)
        m_content->runAction(action::moveTo(kScrollSeconds, m_top));
    else if (y > m_top.y + overflow + kOverscroll)
        m_content->runAction(action::moveTo(kScrollSeconds, m_top + Vec2(0, overflow + kOverscroll)));
}

// A touched prize tells what it is while the finger rests.

void Activity::SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) {
    noteInput();
    // Just the slots of items have such a data node bound; for a pet's slot the cast gives null
    // and the tip below is shown.
    if (auto* item = dynamic_cast<PropsDataNode*>(slot.GetBindedDataNode()); item && item->IsDataObjectAvailable()) {
        slot.SwitchHighLight(true);
        item->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(this));
        item->ShowDetailInfor();
        return;
    }
    slot.SwitchHighLight(true);
    // One tip at a time: a second finger on another pet does not open another.
    if (childByTag(kPetTipTag))
        return;
    const auto tip = ImageResource::createPetDetailNode(slot.GetSlotType(), kTipWidth, (kTipWidth - kTipWrap) / 2);
    if (!tip)
        return;
    // The size on the screen, with the tip's scale included, as the placing below works in screen
    // points.
    const Size size = tip->contentSize() * tip->scale().x;
    // The tip goes to the right of the finger when 270 points are free there, the gap and its full
    // width, and to the left otherwise.
    const bool right = touch.location.x + kTipGap + kTipWidth <= kDesignSize.width;
    const float x = right ? touch.location.x + kTipGap + size.width / 2 : touch.location.x - kTipGap - size.width / 2;
    // Keeps the whole height of the tip on the screen when the touch is near the top or bottom
    // edge.
    const float y = std::clamp(touch.location.y, size.height / 2, kDesignSize.height - size.height / 2);
    place(tip, {x, y}, 100, kPetTipTag);
}

// Closes either kind of explanation, so the caller need not know whether the slot held an item or
// a pet.
void Activity::letGo(SlotNode& slot) {
    slot.CloseItemDetails();
    if (Node* tip = childByTag(kPetTipTag))
        tip->removeFromParent();
}

} // namespace game
