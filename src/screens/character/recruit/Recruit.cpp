/*
 * Shows the pets open to recruitment as two strips of cards, general and special, with tabs to
 * switch between them, and opens a details panel for a tapped card. The lists are made once from
 * the battle progress; when kRecruitFlushList names a pet, the details close, the pet leaves the
 * lists and both strips are rebuilt. While the details are open, m_shown holds a copy of the
 * chosen record, the strip takes no touches and the tabs do not switch. An invitation locks the
 * details' menu until kRecruitUnlockButton arrives or the details close. Changes of page, details
 * or mission state redraw the tutorial pointers.
 */
#include "screens/character/recruit/Recruit.h"

#include "app/Notify.h"
#include "app/util/MathUtil.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/QualityColors.h"
#include "engine/scene/Director.h"
#include "features/battle/BattleController.h"
#include "features/character/RecruitLayout.h"
#include "features/city/missions/MissionController.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/figure/SkeletalFigure.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/GuideMaker.h"

namespace game {

namespace {

using namespace RecruitLayout;

constexpr int kFontSize = 18;
constexpr float kLineHeight = 22;
// The tags let the tips find out whether they are already open. The depths put the details at 5,
// the tips above them at 10 and the pointers on top at kGuideZ.
constexpr int kDetailTag = 17, kSkillTipsTag = 25, kComTipsTag = 26, kTipsZ = 10, kDetailZ = 5;
constexpr float kStripY = 83, kPriceY = 54;
/// How far a finger may stray before the skill's tips close.
constexpr float kTipsSlack = 15;
constexpr Vec2 kCentre = kDesignSize.centre();
/// Skill names.
constexpr Color kSkillGreen{0, 204, 0};
/// The pet that the tutorial has the player recruit.
constexpr int kTutorialPet = 2;
constexpr int kGuideZ = 20;
/// The frame that the card's pointer leads to is a little taller than the card.
constexpr float kCardFrameExtra = 19;

std::string levelText(int level) {
    return format("%s: %d", text("Cmn_Level"_key, "level"), level);
}

// A quality outside 0 to 8 gets cream and never reaches the colour table.
Color nameColor(int quality) {
    return quality >= 0 && quality <= 8 ? QualityColors::pet(quality) : ui::kCream;
}

Ptr<TextViewFT> row(std::string_view words, Color color = ui::kCream) {
    return ui::anchored(ui::caption(words, kFontSize, color), anchor::kLeft);
}

} // namespace

Recruit::Recruit() {
    takeTouches(TouchPriority::kRecruit, Claims::Every);
    addChild(ImageResource::createDefaultBGNode());
    place(ui::anchored(ui::background(12, {778, 412}), anchor::kBottom), {kDesignSize.width / 2, 10});
    const auto menu = addChild(make<Menu>(), 1);
    menu->place(ui::anchored(ui::closeButton([this] { closeScreen(); }), anchor::kTopRight),
                kDesignSize.at(anchor::kTopRight));
    // The guide node, the lists and the tabs must exist before initList, which ends in showPage:
    // that restyles the tabs and, through updateNewPlayer, empties the guide node.
    m_guide = addChild(make<Node>(), kGuideZ);
    m_lists = RecruitLists::initPetList(battleController().progress.entries);
    buildMoneyBar();
    buildTabs();
    initList();

    listen(notify::kRecruitFlushList, [this](const IntPayload& pet) { flushList(pet.value); });
    listen(notify::kUpdateRecruitPrestige,
           [this] { m_prestige->ChangeText(format("%u", playerState().baseInfo.prestige)); });
    listen(notify::kRecruitUnlockButton, [this] { lockButton(false); });
    listen(notify::kUpdateSpecialMissionState, [this] { updateNewPlayer(); });
}

void Recruit::buildMoneyBar() {
    const auto bar = place(ui::sprite("ui_recruit_money_bg.png"), {kDesignSize.width / 2, 43});
    const Vec2 middle = bar->contentSize().centre();
    const auto amount = [&bar](std::string_view icon, std::string words, Vec2 at) {
        bar->place(ui::anchored(ui::sprite(icon), anchor::kRight), at);
        return bar->place(ui::anchored(ui::caption(words, kFontSize, ui::kGold), anchor::kLeft), at + Vec2(4, 0));
    };
    // The money is drawn once, while the prestige label is kept so that its notification can
    // rewrite it. Both numbers are anchored on the left, so a longer one grows away from its icon.
    amount("main_money_icon.png", MathUtil::getNumWithSymbolWanLimit(playerState().baseInfo.money), middle);
    m_prestige = amount("main_prestige_icon.png", format("%u", playerState().baseInfo.prestige), middle - Vec2(120, 0));
}

void Recruit::buildTabs() {
    const auto menu = addChild(make<Menu>(), 1);
    // The order must follow the numeric values of Page, because showPage compares the page with
    // the tab's index to pick the selected picture.
    const std::pair<Page, TextKey> tabs[] = {{Page::General, "recruitGeneralPet"_key},
                                             {Page::Special, "recruitSpecialPet"_key}};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        const Page page = tabs[i].first;
        m_tabs[i] = menu->place(ui::button("main_button_5_normal.png",
                                           [this, page] {
                                               playerState().idle.noteInput();
                                               changePage(page);
                                           }),
                                {80 + 140.f * static_cast<float>(i), kDesignSize.height - 30});
        ui::shrunkToWidth(ui::addCaption(*m_tabs[i], text(tabs[i].second), 22, ui::kCream),
                          m_tabs[i]->contentSize().width - 10);
    }
}

// Replaces both strips, which are still null on the first call. The widths depend on the list
// sizes, so a shorter list needs new strips and not just a redraw.
void Recruit::initList() {
    for (const auto& strip : {m_general, m_special})
        if (strip)
            strip->removeFromParent();
    const StripWidths widths = stripWidths(m_lists.general.size(), m_lists.special.size());
    m_general = makeStrip(m_lists.general, widths.general);
    m_special = makeStrip(m_lists.special, widths.special);
    showPage();
}

// The callbacks hold a reference to the list itself, so it must be one of the m_lists members,
// which outlive the strip, and not a temporary. A tap passes on just the index, which initContent
// looks up in the list of the page shown.
Ptr<TableView> Recruit::makeStrip(std::vector<SRecruitInfo>& pets, float width) {
    TableView::Source source{
        .cellSize = kCardSize,
        .count = [&pets] { return static_cast<int>(pets.size()); },
        .cellAt = [this, &pets](TableView& table, int index) { return cellAt(table, pets, index); },
        .touched =
            [this](TableCell& cell) {
                playerState().idle.noteInput();
                initContent(cell.index());
            },
    };
    // The x comes from kMostWidth and not from the strip's own width, so both strips start at the
    // same place however few cards they hold.
    return place(make<TableView>(Size(width, kCardSize.height), ScrollView::Flow::LeftToRight, std::move(source)),
                 {(kDesignSize.width - kMostWidth) / 2, kStripY});
}

Ptr<TableCell> Recruit::cellAt(TableView& table, const std::vector<SRecruitInfo>& pets, int index) const {
    playerState().idle.noteInput();
    if (index < 0 || index >= std::ssize(pets))
        return nullptr;
    const SRecruitInfo& pet = pets[static_cast<size_t>(index)];
    const float middle = kCardSize.width / 2;
    auto cell = table.emptyCell();
    cell->addChild(ui::anchored(ui::sprite("ui_recruit_cell.png"), anchor::kBottomLeft));

    const std::string& portrait = DataTools::getInstance().getActorDataById(pet.libId).portraitName;
    // A pet whose actor record names no portrait gets a stock picture.
    auto face = Icons::create_character_icon_sprite(portrait.empty() ? "icon_pet_b_12.jpg" : portrait + ".jpg");
    cell->place(face, {middle, 210});
    cell->place(ui::anchored(ui::sprite(format("ui_recruit_occ_%d.png", pet.occupation)), anchor::kBottom),
                {kCardSize.width - 50, 218}, 1);
    const Color color = nameColor(pet.quality);
    const auto name = cell->place(ui::caption(pet.name, kFontSize, color), {middle, 110});
    cell->place(ui::caption(levelText(pet.level), kFontSize, color), name->position() - Vec2(0, kLineHeight));
    if (pet.locked)
        cell->place(ui::sprite("ui_recruit_zhaomusuo.png"), {middle, 211}, 2);

    // A pet that can rejoin shows a caption where the price would stand, so the cell is finished
    // here.
    if (pet.mode == PetAdoptMode::Rejoin) {
        cell->place(ui::caption(text("recruitCanRejoin"_key), kFontSize, ui::kGold), {middle, kPriceY});
        return cell;
    }
    const auto icon = ui::anchored(ui::sprite("main_prestige_icon.png"), anchor::kRight);
    const auto price = ui::anchored(ui::caption(format("%d", pet.prestigeCost), kFontSize, ui::kGold), anchor::kLeft);
    // Centres the icon and the price as a pair that meets at one edge. With an icon 30 wide and a
    // price 40 wide, the pair starts 35 left of the middle and the two meet 5 left of it.
    const float start = middle - (icon->contentSize().width + price->contentSize().width) / 2;
    cell->place(icon, {start + icon->contentSize().width, kPriceY});
    cell->place(price, {start + icon->contentSize().width, kPriceY});
    return cell;
}

// The page must not change while the details are open, since hidContent gives touches back to the
// strip of the page then shown.
void Recruit::changePage(Page page) {
    if (m_detail || page == m_page)
        return;
    m_page = page;
    showPage();
}

void Recruit::showPage() {
    for (const auto& [strip, shown] :
         {std::pair{m_general, m_page == Page::General}, {m_special, m_page == Page::Special}}) {
        // Hiding and touch go together, so that the hidden strip, which lies in the same place,
        // does not take taps. This also turns touches on for the shown strip, so the details
        // should be closed by now.
        strip->setVisible(shown);
        strip->setTouchEnabled(shown);
    }
    for (size_t i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setNormalPicture(
            ui::sprite(static_cast<size_t>(m_page) == i ? "main_button_5_selected.png" : "main_button_5_normal.png"));
    updateNewPlayer();
}

void Recruit::flushList(int libId) {
    // The details close first, while the strip they disabled still exists; initList then replaces
    // it. A pet found in neither list still leads to a rebuild.
    hidContent();
    for (std::vector<SRecruitInfo>* list : {&m_lists.general, &m_lists.special})
        if (const auto found = std::ranges::find(*list, libId, &SRecruitInfo::libId); found != list->end())
            list->erase(found);
    initList();
}

void Recruit::closeScreen() {
    playerState().idle.noteInput();
    Director::instance().SafePopScene();
}

void Recruit::updateNewPlayer() {
    m_guide->removeAllChildren();
    // The card's pointer hangs on the strip and not on the guide node, so it has to be removed
    // separately. The reference is weak because a rebuilt strip may already have taken the pointer
    // with it.
    if (const auto pointer = m_cardPointer.lock())
        pointer->removeFromParent();
    const MissionController& missions = missionController();
    const NewPlayerStage stage = missions.featureGuides.recruit ? missions.newPlayerStage : NewPlayerStage::None;
    // Points at the top right corner, where the screen's close button sits.
    if (stage == NewPlayerStage::Done)
        m_guide->addChild(
            GuideMaker::pointerAt({kDesignSize.width - 38, kDesignSize.height - 45, 38, 45}, GuidePointer::TouchRight));
    if (stage != NewPlayerStage::Underway)
        return;
    // While the stage is underway, the pointer leads to the next tap from wherever the player is:
    // the invite button for the tutorial pet, the close button for another pet, the general tab
    // from the special page, and otherwise the pet's card.
    if (m_detail) {
        if (m_shown.libId == kTutorialPet)
            m_guide->addChild(GuideMaker::pointerAt(m_actionButton->worldBox(), GuidePointer::TouchLeft));
        else
            m_guide->addChild(GuideMaker::pointerAt(m_detailClose->worldBox(), GuidePointer::TouchRight));
        return;
    }
    if (m_page == Page::Special) {
        m_guide->addChild(GuideMaker::pointerAt(m_tabs[0]->worldBox(), GuidePointer::TouchLeft));
        return;
    }
    // Once the tutorial pet is no longer in the general list, no card is pointed at.
    const auto card = std::ranges::find(m_lists.general, kTutorialPet, &SRecruitInfo::libId);
    if (card == m_lists.general.end())
        return;
    // On the strip, so that it scrolls with the card.
    const float x = static_cast<float>(card - m_lists.general.begin()) * kCardSize.width;
    // The cards lie side by side from the strip's start, so the third card's pointer begins at two
    // card widths.
    m_cardPointer = m_general->content().addChild(
        GuideMaker::pointerAt({x, 0, kCardSize.width, kCardSize.height + kCardFrameExtra}, GuidePointer::TouchLeft), 2);
}

// The details.

void Recruit::initContent(int index) {
    // A second panel is refused while one is open, and so is an index that the list does not hold.
    if (m_detail || index < 0 || index >= std::ssize(shownList()))
        return;
    // Keeps the cards from answering while the panel is open; hidContent turns them on again.
    shownStrip()->setTouchEnabled(false);
    m_shown = shownList()[static_cast<size_t>(index)];
    m_detail = place(ImageResource::createDefaultBGWithSize({600, 360}), kCentre, kDetailZ, kDetailTag);
    m_detailMenu = m_detail->addChild(make<Menu>(), 1);
    // The combination tips are children of the screen and not of the panel, so removing the panel
    // would leave them standing; they are hidden first. The place is the panel's top right corner,
    // half of 600 by 360 from its centre.
    m_detailClose = m_detailMenu->place(ui::anchored(ui::closeButton([this] {
                                                         playerState().idle.noteInput();
                                                         hideComTips();
                                                         hidContent();
                                                     }),
                                                     anchor::kTopRight),
                                        {300, 180});
    m_detail->place(ui::caption(text("recruitPetInfo"_key), 25, ui::kCream), {0, 160});
    buildDetailLeft(*m_detail, *m_detailMenu);
    buildDetailRight(*m_detail, *m_detailMenu);
    // Comes last because the pointers read the boxes of the invite and close buttons, which must
    // be built by then.
    updateNewPlayer();
}

void Recruit::buildDetailLeft(Node& panel, Menu& menu) {
    // Around the panel's centre.
    const float right = 8 - 5, middleY = -15;
    panel.place(ui::anchored(ui::background(11, {293, 295}), anchor::kRight), {8, middleY});
    // The inner box lies 5 inside the outer one on each side: the outer spans -285 to 8 across,
    // the inner -280 to 3.
    const Rect inner{right - 283, middleY - 142.5f, 283, 285};
    panel.place(ui::anchored(ui::background(12, inner.size()), anchor::kRight), {right, middleY});
    const float nameX = right - 141.5f;
    const auto name =
        panel.place(ui::caption(m_shown.name, kFontSize, nameColor(m_shown.quality)), {nameX, inner.top() - 20});
    panel.place(ui::label(levelText(m_shown.level), kFontSize, ui::kInk), name->position() - Vec2(0, kLineHeight));
    const auto stage =
        panel.place(ui::sprite("texture/other/ui_function_abilitybackground.png"), {nameX, inner.centre().y});
    auto figure = ImageResource::createSpriteX(format("role/battle/%s", m_shown.figureName));
    // Falls back to a stock figure when the pet's own cannot be made; if that fails too, the stage
    // stays empty.
    if (!figure)
        figure = ImageResource::createSpriteX(format("role/city/npc_%d", 0));
    if (figure) {
        figure->start();
        stage->place(figure, {stage->contentSize().width / 2, 20});
    }

    // A pet without a lineup record gets no combination buttons, and the left half ends here.
    const SLibIDForCombination* combinations = DataTools::getInstance().getLineupById(m_shown.libId);
    if (!combinations)
        return;
    const Vec2 under(nameX, inner.y + 25);
    const size_t count = std::min(combinations->combinationIds.size(), SLibIDForCombination::kMaxCombinations);
    for (size_t i = 0; i < count; ++i) {
        const int id = combinations->combinationIds[i];
        const SPetCombinationData* combination = DataTools::getInstance().getCombinationDataById(id);
        // Tips that are open must go first, since showComTips does nothing while some are up.
        auto button = ui::button("main_button_4_normal.png", [this, id] {
            playerState().idle.noteInput();
            hideComTips();
            showComTips(id);
        });
        // A combination without a record still gets a button, with an empty caption; tapping it
        // opens nothing.
        ui::addCaption(*button, combination ? combination->name : "", kFontSize, ui::kCream);
        const ButtonPlace placed = combinationButton(count, i);
        menu.place(ui::anchored(button, placed.anchor), under + placed.offset);
    }
}

void Recruit::buildDetailRight(Node& panel, Menu& menu) {
    // The top edge of the box: its middle at -15 plus half its height of 295, which gives 132.5.
    const float left = 10, top = -15 + 147.5f;
    panel.place(ui::anchored(ui::background(11, {273, 295}), anchor::kLeft), {left, -15});
    const float barX = left + 273.f / 2;
    const std::string rows[] = {
        format("%s %s", text("recruitOcc"_key), CharacterRoster::getOccName(m_shown.occupation)),
        format("%s %s", text("recruitSkillName"_key), m_shown.skillName),
        format("%s %d", text("recruitHp"_key), m_shown.hp),
        format("%s %d", text("recruitMp"_key), m_shown.mp),
        format("%s %d", text("recruitForce"_key), m_shown.force),
        format("%s %d", text("recruitSkikll"_key), m_shown.skillFigure),
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The six rows run from 97.5 down to -87.5 in steps of 37, and the action button follows
        // at -131.5.
        const float y = top - 35 - 37 * static_cast<float>(i);
        const auto bar = panel.place(ui::nineSlice("main_background_small_0.png", {12, 12}, {250, 30}), {barX, y});
        auto words = i == 1 ? row(rows[i], kSkillGreen) : row(rows[i]);
        // The skill's row is no button: its world box is kept, and onTouchBegan tests touches
        // against it. The bar must already hang on the placed panel, or the box would not be in
        // screen coordinates.
        if (i == 1) {
            words->Prepare_UnderLine(2, kSkillGreen);
            words->ChangeText(rows[i], true);
            m_skillRow = bar->worldBox();
        }
        // A width of 236 from 118 left of the middle leaves 7 free at each end of the 250 wide
        // bar.
        panel.place(ui::shrunkToWidth(words, 236), {barX - 118, y});
    }
    auto action = ui::standardButton(
        text(m_shown.mode == PetAdoptMode::Rejoin ? "recruitRejoin"_key : "recruitInvite"_key), [this] { invite(); });
    action->setEnabled(!m_shown.locked);
    m_actionButton = menu.place(action, {barX, top - 35 - 229});
}

// Does nothing when no details are open, so flushList can call it at any time.
void Recruit::hidContent() {
    if (!m_detail)
        return;
    hideSkillTips();
    m_detail->removeFromParent();
    // Cleared before updateNewPlayer runs, which would otherwise take the panel for open and point
    // at its removed buttons. The empty menu pointer likewise makes lockButton do nothing.
    m_detail = nullptr;
    m_detailMenu = nullptr;
    shownStrip()->setTouchEnabled(true);
    m_shown = {};
    updateNewPlayer();
}

void Recruit::invite() {
    playerState().idle.noteInput();
    hideComTips();
    if (!canAfford(m_shown, playerState().baseInfo.prestige)) {
        globalUi().showSimpleTextToastByConfigTxt("recruitPrestigeNotEnough"_key, kRed);
        return;
    }
    // Locked before the request goes out, so that a second tap cannot send another while the first
    // awaits its reply.
    lockButton(true);
    RecruitController::sendInvite(m_shown.libId, m_shown.mode);
}

// Covers the whole menu of the details, the close and combination buttons included. An unlock that
// arrives after the details have closed has no effect.
void Recruit::lockButton(bool locked) {
    if (m_detailMenu)
        m_detailMenu->setEnabled(!locked);
}

// The tips.

void Recruit::showSkillTips(Vec2 point) {
    if (childByTag(kSkillTipsTag))
        return;
    // The starting point is kept so that onTouchMoved can measure how far the finger has strayed.
    m_skillTouch = point;
    playerState().idle.noteInput();
    // The recruit record carries the skill's name but not its description, so the skill is looked
    // up through the pet's actor record. Without one, no tips open.
    const SQTESkillData* skill =
        DataTools::getInstance().getSkillDataById(DataTools::getInstance().getActorDataById(m_shown.libId).skillId);
    if (!skill)
        return;
    // The box is 200 wide and starts 30 from the finger, with the text 10 inside. A touch at 500
    // that opens to the left gives a box from 270 to 470 and text from 280.
    const bool left = skillTipsOpenLeft(point.x, kDesignSize.width);
    const float x = left ? point.x - 30 : point.x + 30;
    const float textX = left ? x - 190 : x + 10;
    auto tips = make<Node>();
    const auto name = tips->place(ui::anchored(ui::label(skill->name, kFontSize, kSkillGreen), anchor::kTopLeft),
                                  {textX, point.y - 20});
    const auto about = ui::anchored(ui::paragraph(skill->description, kFontSize, ui::kCream, 180, 5), anchor::kTopLeft);
    tips->place(about, {textX, point.y - 20 - name->contentSize().height - 2}, 1);
    // The 42 is made up of 20 above the name, 2 between the name and the description, and 20
    // below.
    const float height = name->contentSize().height + about->contentSize().height + 42;
    auto back = ImageResource::createTipsBG();
    back->setContentSize({200, height});
    // The background can be sized only after the texts are measured, so it is added last and put
    // behind them by its depth of -1.
    tips->place(ui::anchored(back, left ? anchor::kTopRight : anchor::kTopLeft), {x, point.y}, -1);
    addChild(tips, kTipsZ, kSkillTipsTag);
}

// Also runs at the end of touches that opened no tips, and when the details close.
void Recruit::hideSkillTips() {
    m_skillTouch.reset();
    playerState().idle.noteInput();
    removeChildByTag(kSkillTipsTag);
}

void Recruit::showComTips(int combinationId) {
    if (childByTag(kComTipsTag))
        return;
    const SPetCombinationData* combination = DataTools::getInstance().getCombinationDataById(combinationId);
    if (!combination)
        return;
    auto content = make<Node>();
    const auto title = content->place(ui::anchored(ui::label(combination->name, 22, kWhite), anchor::kTop), {100, -20});
    // Heights run downwards from 0 at the top of the box, so y is negative and falls with each
    // line.
    float y = -20 - title->contentSize().height;
    for (const int libId : combination->pets) {
        // A pet without an actor record is skipped and takes up no line.
        const SActorData& pet = DataTools::getInstance().getActorDataById(libId);
        if (!pet.exists())
            continue;
        // Gold marks the members that the player already has.
        const Color color = playerState().getPetByLibId(libId) ? ui::kGold : ui::kCream;
        const auto line = content->place(ui::anchored(ui::label(pet.name, kFontSize, color), anchor::kTop), {100, y});
        y -= line->contentSize().height + 1;
    }
    const auto about = content->place(
        ui::anchored(ui::paragraph(combination->description, kFontSize, {255, 255, 181}, 180, 10), anchor::kTopLeft),
        {10, y - 3});
    // The distance from the top to the end of the description. With y at -100 and a description 60
    // high it is 163, and the background adds 40 below that.
    const float height = 3 - y + about->contentSize().height;
    auto tips = make<Node>();
    auto back = ImageResource::createTipsBG();
    back->setContentSize({200, height + 40});
    // The top rises with the height, so the box's lower edge stays at 155 however long the text
    // is: height + 195 less height + 40.
    const Vec2 at(170, height + 195);
    tips->place(ui::anchored(back, anchor::kTopLeft), at);
    tips->place(content, at);
    addChild(tips, kTipsZ, kComTipsTag);
}

void Recruit::hideComTips() {
    removeChildByTag(kComTipsTag);
}

// The layer's own touches, which it swallows.

bool Recruit::onTouchBegan(const Touch& touch) {
    // The tips open on the press and last while the finger stays down near where it began. The
    // saved box is stale once the details close, hence the test of m_detail first.
    if (m_detail && m_skillRow.contains(touch.location))
        showSkillTips(touch.location);
    hideComTips();
    return true;
}

void Recruit::onTouchMoved(const Touch& touch) {
    // Empty unless this touch began on the skill's row or the tips have already closed.
    if (!m_skillTouch)
        return;
    const Vec2 away = touch.location - *m_skillTouch;
    // Each axis is measured on its own: 14 across and 14 up keeps the tips, 16 along either one
    // closes them.
    if (std::abs(away.x) > kTipsSlack || std::abs(away.y) > kTipsSlack)
        hideSkillTips();
}

void Recruit::onTouchEnded(const Touch&) {
    hideSkillTips();
}

} // namespace game
