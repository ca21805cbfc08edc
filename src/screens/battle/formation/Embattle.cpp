/*
 * Runs the screen on which fighters are dragged between the seats of the line-up and the listed
 * places beside them. m_formation is a working copy, and redraw() rebuilds the whole grid from it
 * instead of moving single icons. A touch picks an icon up, moves it and on release hands the two
 * points to change(), after which the grid is drawn afresh. Only a drop that alters the line-up is
 * written to the player's state and sent. The tutorial's hands sit in a node of their own, so they
 * can be renewed without touching the grid.
 */
#include "screens/battle/formation/Embattle.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "data/rules/PlayerRules.h"
#include "engine/scene/Director.h"
#include "features/battle/EmbattleController.h"
#include "features/character/FighttingVimController.h"
#include "features/city/missions/MissionController.h"
#include "features/shop/VIPController.h"
#include "screens/battle/formation/FormationFacts.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/GuideMaker.h"

namespace game {

namespace {

// The values from kIconZ to kDraggedZ order the children of m_grid. kTipsZ and kGuideZ order
// children of the panel itself, so tips and guide lie over the whole grid.
enum Z { kIconZ = 1, kMarkZ, kHighlightZ, kDraggedZ, kTipsZ, kGuideZ = 100 };
constexpr Size kSlot{78, 78};
constexpr int kFontSize = 18;
constexpr float kSeatPitch = 110;
constexpr int kResetDialog = 1020, kOpenSeatDialog = 1021;

// Indexed by occupation.
constexpr std::array kOccupationMarks{"ui_function_formation_wusheng.png", "ui_function_formation_yaoling.png",
                                      "ui_function_formation_jianxian.png", "ui_function_formation_zhanjiang.png",
                                      "ui_function_formation_fangshi.png"};

EmbattleController& controller() {
    return EmbattleController::getInstance();
}

// Null for a fighter that is no pet; callers then leave out the name, the occupation mark and the
// tips.
const GameCharacterPet* petOf(int fighter) {
    return Formation::isPet(fighter) ? playerState().getCharacterPetByDBID(fighter) : nullptr;
}

Ptr<Node> portraitOf(int fighter) {
    const auto portrait =
        Icons::create_character_icon_sprite(playerState().getCharacterIconFileNameByLineUpDBID(fighter));
    return portrait ? portrait : ui::sprite("itemIcon/icon_pet_10.jpg");
}

// The box that takes touches is as large as the slot. Slots are 78 wide and at least 90 apart, so
// boxes never overlap and a touch in a gap hits none.
Rect boxOf(int point) {
    return Rect::centredOn(Embattle::positionOf(point), kSlot);
}

bool isTutorial() {
    return missionController().featureGuides.formation;
}

} // namespace

Embattle::Embattle() : Panel(TouchPriority::kFormation, Menu::kDefaultPriority) {
    addChild(ImageResource::createDefaultBGNode());
    place(ui::sprite("ui_function_formation_title.png"), {400, 452});
    place(ui::background(13, {204, 356}), {126, 219});
    place(ui::background(11, {168, 396}), {697, 218});
    m_grid = addChild(make<Node>());
    m_guide = addChild(make<Node>(), kGuideZ);
    addCloseButton(kDesignSize.at(anchor::kTopRight))->setAnchorPoint(anchor::kTopRight);
    const auto reset = addButton(ui::button("main_button_0_normal.png", [this] { askToReset(); }), {695, 76});
    ui::addCaption(*reset, text("embattleReset"_key), 18, ui::kCream);

    controller().screen.attach(*this);
    // A change of mission state renews the hands alone, so a drag in progress is not interrupted.
    listenOnStage(notify::kUpdateSpecialMissionState, [this] { updateNewPlayer(); });
    // m_grid and m_guide must exist by now, because redrawing empties both.
    updateAll();
}

Vec2 Embattle::positionOf(int point) {
    // Seats run down a column of three and then one column to the left; the division is done in
    // integers. Seat 4 is in column 1, row 1, at (430, 200).
    if (Formation::isSeat(point))
        return {540 - point / 3 * kSeatPitch, 310 - point % 3 * kSeatPitch};
    // The listed places fill two columns from left to right. Place 3 is the right one of the
    // second row, at (175, 265).
    const int place = point - Formation::kSeats;
    return {place % 2 == 0 ? 77 : 175, 355 - place / 2 * 90};
}

void Embattle::close() {
    Director::instance().SafePopScene();
}

// Replaces the working copy with the current formation, so any difference held only here is lost.
void Embattle::updateAll() {
    m_formation = Formation::current();
    redraw();
    fightPowerController().updateToNewFightVim();
}

void Embattle::redraw() {
    // The drag refers to an icon of the grid that is about to be emptied, so it ends first.
    m_drag.reset();
    // The tips are a child of the panel, so emptying the grid would leave them on screen.
    if (const auto tips = m_tips.lock())
        tips->removeFromParent();
    m_grid->removeAllChildren();
    m_highlight = m_grid->addChild(ui::nineSlice("main_slot_0_highlight.png", {9, 9}, kSlot), kHighlightZ);
    highlight({});

    // Numbers the occupied seats without gaps: fighters in seats 0, 3 and 4 show 1, 2 and 3.
    int order = 0;
    for (int point = 0; point < Formation::kPoints; ++point) {
        addPoint(point);
        if (Formation::isSeat(point) && m_formation.fighterAt(point))
            addSeatedFighter(point, ++order);
    }
    m_grid->addChild(createFormationFacts(m_formation));
    updateNewPlayer();
}

void Embattle::addPoint(int point) {
    const Vec2 position = positionOf(point);
    if (Formation::isSeat(point))
        m_grid->place(ui::sprite("ui_function_formation_ditu.png"), position - Vec2(0, 10));
    m_grid->place(ImageResource::createNormalSlotIcon(), position);
    if (!Formation::isSeat(point) || m_formation.isLocked(point))
        m_grid->place(ui::sprite("ui_function_formation_lock.png"), position);
    if (m_formation.isLocked(point))
        addLock(point);
    const int fighter = m_formation.fighterAt(point);
    // The grid owns the icons and m_icons only refers to them. An entry without an icon tells
    // onTouchBegan() that there is nothing to pick up.
    m_icons[point] = fighter ? m_grid->place(portraitOf(fighter), position, kIconZ) : nullptr;
}

void Embattle::addLock(int seat) {
    // The button to open the seat appears only while at least one more may be opened; otherwise a
    // plain lock stands in its place.
    if (controller().getCanOpenCount() < 1) {
        m_grid->place(ui::sprite("main_slot_0_lock.png"), positionOf(seat));
        return;
    }
    m_grid->addChild(make<Menu>())
        ->place(ui::button("ui_function_formation_dianjikaiqi.png", [this, seat] { askToOpen(seat); }),
                positionOf(seat));
}

void Embattle::addSeatedFighter(int seat, int order) {
    const Rect slot = boxOf(seat);
    m_grid->place(ui::anchored(ui::sprite(format("ui_function_formation_%d.png", order)), anchor::kTopRight),
                  slot.centre() + Vec2(35, 35), kMarkZ);
    const GameCharacterPet* pet = petOf(m_formation.fighterAt(seat));
    if (!pet)
        return;
    const auto name = ui::shrunkToWidth(ui::caption(pet->name(), kFontSize, pet->getQualityColor()), kSeatPitch - 4);
    m_grid->place(ui::anchored(name, anchor::kTop), {slot.centre().x, slot.y}, kMarkZ);
    const int occupation = DataTools::getInstance().getActorDataById(pet->attrib.libId).occupation;
    // An occupation outside the table gives null and simply shows no mark.
    if (const char* mark = valueAt(kOccupationMarks, occupation, static_cast<const char*>(nullptr)))
        m_grid->place(ui::anchored(ui::sprite(mark), anchor::kBottomLeft), slot.origin(), kMarkZ);
}

// Clears the old hands before it chooses, so leaving the tutorial also removes them. Outside the
// tutorial the stage counts as None, which matches neither check below.
void Embattle::updateNewPlayer() {
    m_guide->removeAllChildren();
    const NewPlayerStage stage = isTutorial() ? missionController().newPlayerStage : NewPlayerStage::None;
    if (stage == NewPlayerStage::Done)
        m_guide->addChild(
            GuideMaker::pointerAt({kDesignSize.width - 38, kDesignSize.height - 45, 38, 45}, GuidePointer::TouchRight));
    if (stage != NewPlayerStage::Underway)
        return;

    constexpr int kSeatToOpen = 1, kFirstListed = Formation::kSeats;
    const auto emptySeat = std::ranges::find(m_formation.seats, kOpenSeat);
    // With a count of at most 1 the hand points at seat 1 while that is locked, and no hand shows
    // once it is open. With a higher count it shows the drag from the first listed place to the
    // first open, empty seat, provided that both a fighter and such a seat exist.
    if (controller().getEmbattleCount() <= 1) {
        if (m_formation.isLocked(kSeatToOpen))
            m_guide->addChild(GuideMaker::pointerAt(boxOf(kSeatToOpen), GuidePointer::TouchLeft));
    } else if (emptySeat != m_formation.seats.end() && m_formation.fighterAt(kFirstListed)) {
        const Vec2 from = positionOf(kFirstListed),
                   to = positionOf(static_cast<int>(emptySeat - m_formation.seats.begin()));
        m_guide->addChild(GuideMaker::pointerAt(boxOf(kFirstListed), GuidePointer::DragLeft));
        // This hand hangs from its top-left corner, where the tutorial's other hands hang from their top middle.
        m_guide->place(ui::anchored(ImageResource::createGuideDragHand(from, to), anchor::kTopLeft), from);
    }
}

bool Embattle::onTouchBegan(const Touch& touch) {
    post(kPlayerInput);
    const auto point = openPointAt(touch.location);
    // Returning true claims the touch even when it picks up nothing, so its end still reaches
    // onTouchEnded().
    if (!point || !m_icons[*point])
        return true;
    m_drag = {*point, m_icons[*point].lock()};
    // Lifts the icon over its neighbours and over the highlight while it is dragged.
    m_drag->icon->setZOrder(kDraggedZ);
    if (const GameCharacterPet* pet = petOf(m_formation.fighterAt(*point)))
        showTips(pet->attrib.libId, touch.location);
    return true;
}

void Embattle::onTouchMoved(const Touch& touch) {
    constexpr float kDragThreshold = 6;
    // The distance is measured from where the touch began. Small jitters leave the icon in place
    // and the tips open, and a finger that comes back within 6 units leaves the icon where it last
    // was.
    if (!m_drag || distance(touch.start, touch.location) < kDragThreshold)
        return;
    if (const auto tips = m_tips.lock())
        tips->removeFromParent();
    m_drag->icon->setPosition(touch.location);
    highlight(openPointAt(touch.location));
}

void Embattle::onTouchEnded(const Touch& touch) {
    fightPowerController().setFightVimValue();
    if (!m_drag)
        return;
    // A plain tap also gets here, with the same point as source and target.
    if (const auto target = openPointAt(touch.location))
        change(m_drag->point, *target);
    // Redrawing follows a refused drop and a release outside all slots too; that is what puts the
    // icon back.
    redraw();
}

std::optional<int> Embattle::openPointAt(Vec2 location) const {
    // Locked points are never found, so they can be neither the source nor the target of a drag.
    for (int point = 0; point < Formation::kPoints; ++point)
        if (boxOf(point).contains(location) && !m_formation.isLocked(point))
            return point;
    return std::nullopt;
}

void Embattle::highlight(std::optional<int> point) {
    m_highlight->setVisible(point.has_value());
    // Without a point the highlight is hidden, and point 0 merely serves as a valid place to park
    // it.
    m_highlight->setPosition(positionOf(point.value_or(0)));
}

void Embattle::showTips(int actorId, Vec2 touch) {
    constexpr float kWidth = 240, kGap = 30;
    const auto tips = addChild(ImageResource::createPetDetailNode(actorId, kWidth, 10, true), kTipsZ);
    if (!tips)
        return;
    m_tips = tips;
    const float height = tips->contentSize().height * tips->scale().y;
    // The tips go to the right of the touch unless they would pass the screen's edge. On a screen
    // 800 wide, a touch at 200 puts them at 350, while one at 600 would need 870 and so puts them
    // at 450.
    const float side = touch.x + kGap + kWidth > kDesignSize.width ? -1 : 1;
    // The larger of the touch's height and the tips' own keeps them from going below the screen:
    // tips 200 high touched at 120 are set at 100.
    tips->setPosition({touch.x + side * (kGap + kWidth / 2), std::max(touch.y, height) - height / 2});
}

void Embattle::change(int from, int to) {
    // drop() works on the local copy and reports what came of it. Results without a case of their
    // own need no message, since the redraw that follows shows the outcome.
    switch (m_formation.drop(from, to)) {
    case Formation::Drop::HeroMustStay:
        globalUi().showSimpleTextToastByConfigTxt("commonMessagePlayerCanNotOutFormation"_key, kRed);
        break;
    case Formation::Drop::Full: globalUi().showSimpleTextToastByConfigTxt("embattleFull"_key, kRed); break;
    case Formation::Drop::LineupChanged:
        playerState().lineup = m_formation.seats;
        controller().sendChangeEmbattle();
        break;
    default: break;
    }
}

void Embattle::askToOpen(int seat) {
    // The tutorial opens the seat at once, without the dialog.
    if (isTutorial())
        return controller().sendOpenEmbattle(seat);
    highlight(seat);
    DialogUtil::ShowDialogOKCancel(kOpenSeatDialog, "embattlePromptOpenSelect"_key, *this,
                                   [this, seat](DialogLayer&, DialogButton button) {
                                       // The seat stays highlighted while the question is open, so
                                       // the mark is cleared for either answer.
                                       highlight({});
                                       if (button == DialogButton::Ok)
                                           controller().sendOpenEmbattle(seat);
                                       return DialogReply::Close;
                                   });
}

void Embattle::askToReset() {
    // The order matters: a sufficient VIP level that has not run out resets without a question.
    // Otherwise a count above 1 asks first, and a count of exactly 1 already gets the refusal.
    if (VIPController::hasEnoughVIPLevel(PlayerRules::kFreeLineupResetVipLevel) && !VIPController::isVIPOutOfTime())
        controller().sendResetEmbattle();
    else if (controller().getCanEmbattleCount() > 1)
        DialogUtil::ShowDialogOKCancel(kResetDialog, "embattleResetPrompt"_key, *this,
                                       onOk([] { controller().sendResetEmbattle(); }));
    else
        globalUi().showSimpleTextToastByConfigTxt("embattleNoReset"_key, kRed);
}

} // namespace game
