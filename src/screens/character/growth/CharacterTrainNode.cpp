/*
 * Shows one character's trained attributes and runs the cycle of training, then saving or
 * cancelling the change. Totals and the pending change live in the subject's training record, and
 * the table and buttons are redrawn from it after each answer or cancel. A press passes through
 * menu_train, may stop at a question in askDialog that onDialog resolves, and ends in a NetHub
 * request; m_lock is marked as the request goes out and released when onTrained or onSaved hears
 * the answer. switch_character must come first, as it finds the subject that the other steps need.
 */
#include "screens/character/growth/CharacterTrainNode.h"

#include "app/Notify.h"
#include "app/settings/GlobalSettings.h"
#include "app/text/Text.h"
#include "app/text/Words.h"
#include "app/util/MathUtil.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/CharacterTrainData.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/GuideMaker.h"

namespace game {
namespace {

using namespace TrainRules;

constexpr int kFontSize = 18;
constexpr Size kRowSize{155, 28}, kTypeAreaSize{170, 30};
constexpr Color kGain{0, 255, 36};

struct TrainType {
    TextKey name;
    Color color;
};

// Indexed by training type, the same number that is priced, checked against the VIP level and sent
// in the request.
const std::array<TrainType, kTypes> kTrainTypes{{
    {"Cmn_TrainTypePuTong"_key, ui::kInk},
    {"Cmn_TrainTypeJiaQiang"_key, kGreen},
    {"Cmn_TrainTypeBaiJin"_key, ui::kSkyBlue},
    {"Cmn_TrainTypeZuanShi"_key, kMagenta},
    {"Cmn_TrainTypeZhiZun"_key, ui::kOrange},
}};

// In the order of the record's attribute indices, which differs from that of the medicine tabs:
// here Magic is 1 and ShenTong 2.
const std::array<TextKey, kAttributes> kAttributeNames{"Cmn_WuLi"_key, "Cmn_Magic"_key, "Cmn_ShenTong"_key};

/// In the gold of prices.
Ptr<TextViewFT> priceLabel(std::string_view words = {}, Color color = ui::kGold) {
    return ui::anchored(ui::caption(words, kFontSize, color), anchor::kLeft);
}

// Callers ask for the blink when an answer has come in, and not when the panel is first filled or
// moves to another character.
void writeText(TextViewFT& label, std::string_view words, bool blink) {
    if (blink)
        label.ChangeTextWithBlinkIfDiff(words, 0.6f, 2);
    else
        label.ChangeText(words);
}

const char* checkBoxFrame(bool on) {
    return on ? "character_check_box_on.png" : "character_check_box_off.png";
}

} // namespace

// The build steps create every label and button that later updates look up by tag, so they have to
// run before any update.
CharacterTrainNode::CharacterTrainNode(int characterIndex, Size size, int touchPriority)
    : m_touchPriority(touchPriority), m_characterIndex(characterIndex) {
    setContentSize(size);
    addChild(make<Node>(), kGuides, kGuides);
    buildBackground();
    buildCurrencies();
    buildTable();
    buildTypes();
    buildButtons();
    // The lock keeps no time itself and is driven from here; while it isn't free, menu_train
    // ignores presses.
    schedule("request", RequestLock::kTickSeconds, [this](float dt) { m_lock.tick(dt); });
    listenOnStage(notify::kTrainAttribute, [this] { onTrained(); });
    listenOnStage(notify::kSaveNewAttribute, [this] { onSaved(); });
}

void CharacterTrainNode::buildBackground() {
    const Size size = contentSize();
    addChild(ui::background(11, size), 0, 0);
    // 6 smaller both ways and centred on the first, which leaves a rim of 3 on each side.
    addChild(ui::background(13, {size.width - 6, size.height - 6}), 1, 1);
}

void CharacterTrainNode::buildCurrencies() {
    const float left = -contentSize().width / 2, top = contentSize().height / 2;
    place(ui::sprite("main_money_icon.png"), {left + 40, top - 30}, 2, 2);
    place(priceLabel(), {left + 65, top - 30}, kMoneyLabel, kMoneyLabel);
    place(ui::sprite("main_gold_icon.png"), {0, top - 30}, 4, 4);
    place(priceLabel(), {20, top - 30}, kGoldLabel, kGoldLabel);
}

void CharacterTrainNode::buildTable() {
    const float width = contentSize().width, top = contentSize().height / 2;
    // Centred 115 below the top with a height of 150, so it spans 40 to 190 below. The last of
    // three rows is centred at 166 and ends at 180, inside it.
    place(ui::nineSlice("character_property_bg.png", {3, 3}, {width - 30, 150}), {0, top - 40 - 75}, 6, 6);
    place(ui::anchored(ui::sprite("texture/other/ui_qianghua_wenli.png"), anchor::kTop), {0, top - 50}, 7, 7);
    place(ui::label(text("Cmn_OriginProperty"_key, "Property"), kFontSize, ui::kInk), {-width / 4, top - 70}, 8, 8);
    place(ui::label(text("Cmn_OriginPropertyChange"_key, "PropertyChange"), kFontSize, ui::kInk), {width / 4, top - 70},
          9, 9);

    constexpr float kMargin = 8;
    for (int i = 0; i < kAttributes; ++i) {
        const float y = top - 100 - i * (kRowSize.height + 5);
        for (const int side : {0, 1}) {
            // Side 0 is the left column with the totals, side 1 the right one with the changes;
            // their centres are half the width apart.
            const float x = (side ? 1 : -1) * width / 4;
            // The step of 3 per side counts on three attributes: frames take tags 10 to 12 and 13
            // to 15, captions 16 to 18 and 19 to 21, with no overlap.
            place(ui::nineSlice("character_property_item_bg.png", {5, 5}, kRowSize), {x, y}, 10 + 3 * side + i,
                  10 + 3 * side + i);
            place(ui::anchored(ui::label(text(kAttributeNames[i]), kFontSize, ui::kInk), anchor::kLeft),
                  {x - kRowSize.width / 2 + kMargin, y}, 16 + 3 * side + i, 16 + 3 * side + i);
        }
        // Values end at a margin of 8 inside their frames. For a width of 400, leftEnd is -100 +
        // 77.5 - 8 = -30.5 and rightEnd 169.5.
        const float leftEnd = -width / 4 + kRowSize.width / 2 - kMargin, rightEnd = leftEnd + width / 2;
        place(ui::anchored(ui::label({}, kFontSize, ui::kInk), anchor::kRight), {leftEnd, y}, kTotals + i, kTotals + i);
        // Made before the change's label, whose right edge is set off by the arrow's width. The
        // room stays reserved while the arrow is hidden, so the number doesn't shift when it
        // appears.
        const auto arrow = place(ui::anchored(ui::sprite("character_increase.png"), anchor::kRight), {rightEnd, y},
                                 kArrows + i, kArrows + i);
        arrow->setVisible(false);
        // Outlined, as an unchanged value is white.
        place(ui::anchored(ui::caption({}, kFontSize), anchor::kRight), {rightEnd - arrow->contentSize().width - 2, y},
              kChanges + i, kChanges + i);
    }
}

void CharacterTrainNode::buildTypes() {
    const auto areas = addChild(make<Node>(), kTypeAreas, kTypeAreas);
    const auto types = addChild(make<Node>(), kTypeList, kTypeList);
    const float left = -contentSize().width / 2;
    float y = -30;
    // Fills two columns row by row: types 0 and 1 share the first row, 2 and 3 the second, and 4
    // stands alone on the left of the third.
    for (int type = 0; type < kTypes; ++type) {
        const bool odd = type % 2 == 1;
        const auto box =
            types->place(ui::sprite(checkBoxFrame(type == m_selectedType)), {odd ? 30.f : left + 30, y}, {}, type);
        const float right = box->position().x + box->contentSize().width / 2;
        const std::string words = text(kTrainTypes[type].name);
        // Only the gold ones bear the outline of prices.
        const auto name = type == 0 ? ui::anchored(ui::label(words, kFontSize, kTrainTypes[type].color), anchor::kLeft)
                                    : priceLabel(words, kTrainTypes[type].color);
        // One parent holds a type's box at tag type, its name at type + 5 and its price at type +
        // 10. The ranges stay apart for up to five types; a sixth box would take the tag of the
        // first name.
        types->place(name, {right, y}, {}, type + 5);
        // Starts where the name ends, so the name must be made first. It stays empty until
        // update_train_type_cost_text fills it.
        types->place(priceLabel(), {right + name->contentSize().width, y}, {}, type + 10);

        // Wide enough for the name and price to answer a touch as well as the box: centred 70 to
        // its right and 170 wide, it runs from 15 left of the box's centre to 155 right. The areas
        // have a parent of their own, so their tags can be the bare type.
        const auto area = areas->place(make<TouchDelegateSingle>(), {box->position().x + 70, y}, {}, type);
        area->SetTouchSize(kTypeAreaSize);
        area->SetTouchPrioritySwallow(m_touchPriority - 1, true);
        area->SetListener(this);
        // y moves down only after the right-hand box, when the row is full.
        if (odd)
            y -= box->contentSize().height + 15;
    }
}

void CharacterTrainNode::buildButtons() {
    const auto menu = make<Menu>(m_touchPriority - 1);
    // In the order of the Button values, since the loop uses each as index, tag and z order.
    const std::array<std::pair<TextKey, const char*>, 3> kCaptions{
        {{"Cmn_Save"_key, "Save"}, {"Cmn_Train"_key, "Train"}, {"Cmn_CANCEL"_key, "Cancel"}}};
    float height = 0;
    for (int button = kSave; button <= kCancel; ++button) {
        const auto& [key, fallback] = kCaptions[button];
        const auto item = menu->addChild(
            ui::standardButton(text(key, fallback), [this, button] { menu_train(static_cast<Button>(button)); }),
            button, button);
        // The tallest button sets the menu's height, which keeps it 10 above the panel's bottom
        // edge.
        height = std::max(height, item->contentSize().height);
    }
    menu->alignItemsHorizontally(-20);
    place(menu, {0, -contentSize().height / 2 + height / 2 + 10}, kButtons, kButtons);
}

void CharacterTrainNode::onEnter() {
    // Before the costs, as update_train_type_cost_text returns at once without a subject.
    switch_character(m_characterIndex);
    update_train_type_cost_text();
    SetMoney(playerState().getMoney(), false);
    SetGold(playerState().getGold(), false);
}

void CharacterTrainNode::switch_character(int characterIndex) {
    m_characterIndex = characterIndex;
    m_subject = growthSubjectAt(characterIndex);
    update_property(false);
    update_menu_state();
    // A change left unsaved is still in the record when its character comes up again, so the guide
    // then points at Save; with nothing pending it points at Train.
    if (m_subject)
        pointGuideAt(!m_subject->training().IsCurrentTrainValueEmpty());
}

// Dereferences the result unchecked, so the tag must be that of a label made in the constructor.
TextViewFT& CharacterTrainNode::labelAt(int tag) const {
    return *childByTag<TextViewFT>(tag);
}

void CharacterTrainNode::update_property(bool blink) {
    if (!m_subject)
        return;
    const CharacterTrainData& record = m_subject->training();
    // The cap depends on the character's level and is the same for each attribute.
    const auto cap = static_cast<int>(CharacterTrainData::GetMaxTrainValue(static_cast<uint32_t>(m_subject->level)));
    m_capped = 0;
    for (int i = 0; i < kAttributes; ++i) {
        const int total = record.GetTotalTrainValue(i);
        // Counts the attributes at their cap, for answerTrain to judge later: with a cap of 100
        // and totals of 100, 80 and 100 it ends at 2. It is reset above because each redraw counts
        // afresh.
        m_capped += total >= cap;
        writeText(labelAt(kTotals + i), format("%d/%d", total, cap), blink);

        const int change = record.GetCurrentTrainValue(i);
        TextViewFT& changeLabel = labelAt(kChanges + i);
        // Only a gain needs its sign written: 5 gives "+5", -3 prints its own minus, and 0 stays
        // "0".
        changeLabel.ChangeText(format(change > 0 ? "+%d" : "%d", change));
        changeLabel.ChangeTextColor(change > 0 ? kGain : change < 0 ? kRed : kWhite);
        auto* arrow = childByTag<Sprite>(kArrows + i);
        arrow->setVisible(change != 0);
        // The frame is chosen only for a real change, as for 0 the arrow is hidden.
        if (change != 0)
            arrow->setFrame(ui::picture(change > 0 ? "character_increase.png" : "character_decrease.png"));
    }
}

void CharacterTrainNode::update_menu_state() {
    if (!m_subject)
        return;
    const Buttons shown = buttonsFor(m_subject->training());
    auto& menu = *childByTag<Menu>(kButtons);
    auto& saveItem = *menu.childByTag<MenuItem>(kSave);
    auto& trainItem = *menu.childByTag<MenuItem>(kTrain);
    saveItem.setVisible(shown.save);
    trainItem.setVisible(shown.train);
    menu.childByTag<MenuItem>(kCancel)->setVisible(shown.cancel);
    // Save and Train trade z orders 0 and 1 while Cancel keeps the 2 it was added with. The menu
    // is aligned afterwards, so that it is laid out with the new order and visibility.
    saveItem.setZOrder(shown.trainFirst ? 1 : 0);
    trainItem.setZOrder(shown.trainFirst ? 0 : 1);
    menu.alignItemsHorizontally(-15);
}

void CharacterTrainNode::update_train_type_cost_text() {
    if (!m_subject)
        return;
    auto& types = *childByTag(kTypeList);
    for (int type = 0; type < kTypes; ++type) {
        // Each type is priced in one currency only, and the unit follows that choice.
        const Cost cost = costOf(type);
        const std::string unit = cost.inGold ? text("Cmn_Gold"_key) : text("Cmn_Money"_key);
        types.childByTag<TextViewFT>(type + 10)->ChangeText(spaced({cost.amount, unit}));
    }
}

void CharacterTrainNode::SetMoney(uint32_t amount, bool blink) {
    writeText(labelAt(kMoneyLabel), MathUtil::getNumWithSymbolWanLimit(amount), blink);
}

void CharacterTrainNode::SetGold(uint32_t amount, bool blink) {
    writeText(labelAt(kGoldLabel), format("%lu", amount), blink);
}

void CharacterTrainNode::TouchDelegateSingle_TouchEnded(TouchDelegateSingle& area, const Touch& touch) {
    // Chooses only if the finger is lifted inside the area; sliding off before letting go changes
    // nothing.
    if (area.IsTouchMe(touch))
        train_type_selected(area.tag());
}

void CharacterTrainNode::train_type_selected(int type) {
    if (type == m_selectedType)
        return;
    const SCommunityVIPInfo& vip = playerState().vip;
    // A refusal returns before anything changes, so the earlier choice stays ticked and stays the
    // one that is sent.
    if (!isTrianTypeAvailable(type, vip.level, VIPController::isVIPOutOfTime())) {
        // The plain training, refused only to a VIP that has run out, names no level: its tip is the bare text.
        VIPTips::showVIPSpecifiedTip(getSpecifiedTrainTypeVipLevel(type), "VIP_NoPowerTip"_key);
        return;
    }
    // Clears the old box while m_selectedType still names it.
    set_train_type_select_state(m_selectedType, false);
    m_selectedType = type;
    set_train_type_select_state(type, true);
}

void CharacterTrainNode::set_train_type_select_state(int type, bool on) {
    childByTag(kTypeList)->childByTag<Sprite>(type)->setFrame(ui::picture(checkBoxFrame(on)));
}

void CharacterTrainNode::menu_train(Button button) {
    // Drops presses while a request is under way, so a double press can't send a second one.
    if (!m_lock.isFree())
        return;
    playerState().idle.noteInput();
    if (!m_subject)
        return;
    switch (button) {
    // Returns without ending the guide, because onTrained moves its pointer on to Save. Saving and
    // cancelling go on to finishGuide.
    case kTrain: train(); return;
    case kCancel:
        // Clears the pending change in the local record alone; no request is sent, so the view is
        // redrawn here and not in an answer's handler.
        m_subject->training().ResetCurrentTrainValueZero();
        update_property(false);
        update_menu_state();
        break;
    case kSave: save(); break;
    }
    finishGuide();
}

void CharacterTrainNode::train() {
    const GamePlayNetController& state = playerState();
    // Only Send goes out at once, and unforced. AskToForce sends the same training with the force
    // flag once the player agrees, and the remaining answers send nothing.
    switch (answerTrain(m_selectedType, m_capped, state.getMoney(), state.getGold())) {
    case TrainAnswer::AllAtCap: globalUi().showSimpleTextToastByConfigTxt("TRAIN_Msg_TrainFull"_key, kRed); break;
    case TrainAnswer::NoMoney: globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Money"_key, kRed); break;
    case TrainAnswer::NoGold: askDialog(kNotEnoughGold); break;
    case TrainAnswer::AskToForce: askDialog(kForceTrain); break;
    case TrainAnswer::Send: send(false); break;
    }
}

void CharacterTrainNode::save() {
    // Asks only if the rule finds reason in the pending change and the player hasn't turned the
    // question off.
    if (asksBeforeSaving(m_subject->training(),
                         GlobalSettings::isShowDialog_SaveDataContinueWhenTheTrainAttributeIsBad())) {
        askDialog(kSaveBadValue);
        return;
    }
    m_lock.sent();
    NetHub::SaveNewAttribute_OnRequest(m_subject->dbId);
}

// Needs a subject, which both menu_train and onDialog check first. The type is read now, not when
// a question was opened.
void CharacterTrainNode::send(bool force) {
    // Marked before the request leaves, so that even an immediate answer finds the lock taken and
    // releases it.
    m_lock.sent();
    NetHub::TrainAttribute_OnRequest(m_selectedType, force, m_subject->dbId);
}

void CharacterTrainNode::askDialog(Dialog id) {
    // The dialog hangs in the global container and can outlive this panel, so it holds a weak
    // reference. If the panel is gone, a press merely closes the dialog.
    DialogListener listener = [self = Weak<CharacterTrainNode>(this), id](DialogLayer& dialog, DialogButton button) {
        if (auto panel = self.lock())
            panel->onDialog(id, dialog, static_cast<int>(button));
        // Ticking the box isn't a decision, so the dialog stays open for OK or Cancel.
        return button == DialogButton::CheckBox ? DialogReply::KeepOpen : DialogReply::Close;
    };
    Node& container = globalUi().getGlobalDialogNode();
    switch (id) {
    case kSaveBadValue:
        DialogUtil::ShowDialogOKCancelCB(id, DialogContent("TRAIN_Msg_SaveBadValue"_key), container,
                                         std::move(listener), text("Cmn_NotifyNoMore"_key), ui::kInk, {430, 220});
        break;
    case kNotEnoughGold:
        DialogUtil::ShowDialogOKCancel(id, DialogContent("TRAIN_Msg_TrainNotEnoughGold"_key), container,
                                       std::move(listener), {400, 200});
        break;
    case kForceTrain:
        DialogUtil::ShowDialogOKCancel(id, DialogContent("TRAIN_Msg_ForceTainAlert"_key), container,
                                       std::move(listener), {430, 200});
        break;
    }
}

void CharacterTrainNode::onDialog(Dialog id, DialogLayer& dialog, int button) {
    // The caption asks for no more notices, hence the negation: ticked stores false and save stops
    // asking, unticked stores true. It is stored at the tick, whichever button follows.
    if (id == kSaveBadValue && button == static_cast<int>(DialogButton::CheckBox))
        GlobalSettings::setIsShowDialog_SaveDataContinueWhenTheTrainAttributeIsBad(!dialog.isChecked());
    if (button != static_cast<int>(DialogButton::Ok))
        return;
    // Comes before the subject check, as opening the payment frame doesn't depend on a character.
    if (id == kNotEnoughGold)
        return post(notify::kOpenPayFrame);
    // Checked again because the carousel may have moved while the dialog was open; the requests
    // below go to the subject held now.
    if (!m_subject)
        return;
    // Sends directly instead of calling save, which would put the same question again.
    if (id == kSaveBadValue) {
        m_lock.sent();
        NetHub::SaveNewAttribute_OnRequest(m_subject->dbId);
    } else if (id == kForceTrain) {
        send(true);
    }
}

void CharacterTrainNode::onTrained() {
    m_lock.answered();
    // Redraws the pending change without a blink on the totals; money and gold blink instead,
    // since the training was paid from them.
    update_property(false);
    update_menu_state();
    SetMoney(playerState().getMoney(), true);
    SetGold(playerState().getGold(), true);
    pointGuideAt(true);
}

void CharacterTrainNode::onSaved() {
    m_lock.answered();
    // Here the totals are what the answer may have changed, so they get the blink.
    update_property(true);
    update_menu_state();
}

void CharacterTrainNode::pointGuideAt(bool save) {
    // Does nothing outside this one step of the guide, so callers needn't check it themselves.
    if (GuideFunctionController::getInstance().trainingStep != TrainingStep::TrainingChosen)
        return;
    Node& guides = *childByTag(kGuides);
    // Removes the earlier pointer first, as otherwise those at Train and Save would both show.
    guides.removeAllChildren();
    const auto& target = *childByTag(kButtons)->childByTag(save ? kSave : kTrain);
    GuideMaker::MakeGuideByTargetNode(guides, target, save ? 1 : 0, {.pointer = GuidePointer::TouchRight});
}

void CharacterTrainNode::finishGuide() {
    auto& guide = GuideFunctionController::getInstance();
    if (guide.trainingStep != TrainingStep::TrainingChosen)
        return;
    childByTag(kGuides)->removeAllChildren();
    // Set before the notice is posted, so listeners already find the step done. It also makes a
    // second call return at the check above, and the notice goes out once.
    guide.trainingStep = TrainingStep::TrainingDone;
    post(notify::kGuideCharacterTrain, NotifyGuideOperateObject(static_cast<int>(TrainingStep::TrainingDone)));
}

} // namespace game
