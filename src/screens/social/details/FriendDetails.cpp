/*
 * Shows a friend's figure, attributes and equipment, with a page for the player and one for each
 * pet. The constructor builds the slots, strips and pages from the record it is given; the values
 * come later, read from the friend controller's shared details when one of two notices arrives.
 * Turning a page stores m_page and asks the controller for that page's details, and the update
 * methods choose between player and pet by m_page. The details hold one pet at a time, so a pet's
 * cell starts empty and is filled on its notice.
 */
#include "screens/social/details/FriendDetails.h"

#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/DataTools.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "data/player/GamePlayNetController.h"
#include "features/social/FriendController.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/figure/HeroLook.h"
#include "ui/figure/SkeletalFigure.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

// Tags of the panel's children. The gaps are taken: 3 to 8 by the six slots and 9 to 14 by the six
// strips, while 15 is the label inside a strip.
enum Child { kPageBackground = 0, kTitle = 1, kLevel = 2, kPages = 16, kDots = 18 };
// It shares its parent with the page dots, whose tags are their page numbers from 0, so a page
// numbered 17 would clash with it.
enum DotChild { kDotOn = 17 };

constexpr Size kPanelSize{kDesignSize.width * 0.5f, kDesignSize.height * 0.9f};
constexpr Size kStripSize{165, 22};
constexpr int kFontSize = 18;
constexpr float kColumnGap = 280, kStripColumnGap = 175, kStripRowGap = 25;

struct AttributeLook {
    TextKey caption;
    std::string_view fallback;
};
// setAttribute indexes this by Attribute, so the order must follow that enum.
constexpr AttributeLook kAttributes[] = {{"Cmn_Occ"_key, "Occ"},     {"Cmn_Skill"_key, "Skill"},
                                         {"Cmn_HP"_key, "HP"},       {"Cmn_WuLi"_key, "WuLi"},
                                         {"Cmn_Magic"_key, "Magic"}, {"Cmn_ShenTong"_key, "ShenTong"}};

FriendController& friends() {
    return FriendController::sharedFriendController();
}

const SpecifiedFriendDetails& details() {
    return friends().details;
}

int petCount() {
    return static_cast<int>(details().petIds.size());
}

} // namespace

FriendDetails::FriendDetails(const Friends& record, bool fromSearch) : m_record(record), m_fromSearch(fromSearch) {
    setContentSize(kPanelSize);
    takeTouches(TouchPriority::kFriendDetails, Claims::Every);
    place(ImageResource::createDefaultBGWithSize(kPanelSize), {});
    place(ui::menuOf(ui::closeButton([this] { closeSelf(); }), TouchPriority::kFriendDetailsClose), {})
        ->setPosition({kPanelSize.width / 2 - 20, kPanelSize.height / 2 - 20});

    place(ui::background(11, {380, 360}), {0, -20});
    const auto picture =
        place(ui::sprite("texture/other/ui_function_abilitybackground.png"), {0, 20}, 0, kPageBackground);
    // The picture sets the page's size and place. The title, slots, strips, dots and pages are
    // positioned from them, so these two come first.
    m_pageSize = picture->contentSize();
    m_pagePlace = picture->position();

    m_title = place(TextViewFT::create(formatText("Friend_FriendName"_key, m_record.name),
                                       {.fontSize = kFontSize, .color = {127, 0, 255}, .stroke = {1, kBlack}}),
                    m_pagePlace + Vec2(0, m_pageSize.height / 2 + 30), 0, kTitle);
    m_level = place(ui::label(formatText("Friend_Level"_key, m_record.level), kFontSize, ui::kInk),
                    m_title->position() - Vec2(0, 23), 0, kLevel);

    initSlot(m_pagePlace + Vec2(-140, 100));
    initProperty(m_pagePlace + Vec2(-170, -150));

    m_dots = place(make<Node>(), m_pagePlace - Vec2(5, m_pageSize.height / 2 + 30), 18, kDots);
    // The player's own page, until the details tell how many pets follow it.
    createPageIcon(1);
    m_pages = place(make<SingleDisplayView>(
                        TouchPriority::kFriendPages,
                        SingleDisplayViewDataSource{[] { return petCount() + 1; },
                                                    [this](TableView& table, int page) { return cellAt(table, page); }},
                        m_pageSize),
                    m_pagePlace, 1, kPages);
    m_pages->SetListener(this);

    listenOnStage(notify::kUpdateFriendDetails, [this] { updateFriendDetails(); });
    listenOnStage(notify::kUpdateFriendOfPetDetails, [this] { refreshPet(); });
}

// Fills two columns of three, downwards: position 4 goes to the right column's second row, 280
// across and one slot's height plus 20 down, with the tag 3 + 4 = 7.
void FriendDetails::initSlot(Vec2 topLeft) {
    for (int position = 0; position < static_cast<int>(m_slots.size()); ++position) {
        auto slot = ImageResource::createNormalSlot(*this, TouchPriority::kFriendDetailsSlots);
        if (const auto shading = PropsEquipAdapter::get_equip_type_icon(position, m_record.occupation);
            !shading.empty())
            slot->SetSlotShadingNode(ui::sprite(shading));
        slot->SetSlotIndex(position);
        const float rowStep = slot->contentSize().height + 20;
        m_slots[position] =
            place(slot, topLeft + Vec2(position < 3 ? 0 : kColumnGap, -(position % 3) * rowStep), 0, 3 + position);
    }
}

// Lays the strips out like the slots, with steps of 175 and 25: kMagic, number 4, goes to first +
// (175, -25). A strip's label is tagged 15 and must be in place before setAttribute, which looks
// it up.
void FriendDetails::initProperty(Vec2 first) {
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
        const int row = attribute % 3;
        const auto strip = ui::anchored(ui::nineSlice("ui_friend_chat_online.png", {8, 7}, kStripSize), anchor::kLeft);
        strip->place(ui::anchored(ui::label({}, kFontSize, ui::kInk), anchor::kLeft), {5, kStripSize.height / 2}, 15,
                     15);
        m_strips[attribute] =
            place(strip, first + Vec2(attribute < 3 ? 0 : kStripColumnGap, -row * kStripRowGap), 0, 9 + attribute);
        setAttribute(static_cast<Attribute>(attribute), " ");
    }
}

// The text is changed first, as the shrinking goes by the new text's width: the label gets 157 of
// the strip's 165 points.
void FriendDetails::setAttribute(Attribute attribute, const std::string& value) {
    const AttributeLook& look = kAttributes[attribute];
    auto* label = m_strips[attribute]->childByTag<TextViewFT>(15);
    label->ChangeText(labelled(text(look.caption, look.fallback), value), true);
    ui::shrunkToWidth(Ptr<TextViewFT>(label), kStripSize.width - 8);
}

// A pet's cell is handed out empty. Its figure needs the pet's own details, and refreshPet adds it
// once they have come.
Ptr<TableCell> FriendDetails::cellAt(TableView& table, int page) {
    auto cell = table.emptyCell();
    cell->setContentSize(m_pageSize);
    if (page == 0)
        placeFigure(*cell, 0, {m_pageSize.width / 2 + 5, 10});
    return cell;
}

Ptr<Node> FriendDetails::createCharactor(int page) const {
    Ptr<SkeletalFigure> figure;
    if (page == 0) {
        const HeroLook* look = HeroLook::of(m_record.occupation, m_record.sex);
        figure = look ? SkeletalFigure::createWithResPath(look->figure) : nullptr;
        if (!figure)
            figure = SkeletalFigure::createWithResPath(HeroLook::standIn().figure);
    } else if (page <= petCount()) {
        figure = SkeletalFigure::createWithResPath(format("role/city/role_%d_incity", details().pet.libId));
        if (!figure)
            figure = SkeletalFigure::createWithResPath(format("role/city/npc_%d", 0));
    }
    if (figure)
        figure->start();
    return figure;
}

// The cell is cleared once there is a new figure to put in, so a failed load leaves the old one
// standing and a repeated call does not stack two.
void FriendDetails::placeFigure(TableCell& cell, int page, Vec2 at) {
    if (auto figure = createCharactor(page)) {
        cell.removeAllChildren();
        cell.place(figure, at);
    }
}

void FriendDetails::updateFriendDetails() {
    // Only now is the number of pets known.
    m_pages->ReloadData();
    updatePageIcon();
    updateCharactorInfo();
    updateEquipInfo();
    updateNameAndLevel();
}

void FriendDetails::refreshPet() {
    if (TableCell* cell = m_pages->GetViewCell(m_page))
        placeFigure(*cell, m_page, {m_pageSize.width / 2 + 10, 20});
    updateNameAndLevel();
    updateEquipInfo();
    updateCharactorInfo();
}

void FriendDetails::updateCharactorInfo() {
    const SpecifiedFriendDetails& shown = details();
    // These start as the player's values and are replaced together on a pet's page. A pet's
    // occupation and skill come from the actor table by its libId, its four numbers from the
    // details.
    int occupation = shown.player.occupation, skill = shown.playerSkillId;
    int hitPoints = static_cast<int>(shown.player.hp);
    uint32_t wuLi = shown.player.physical, magic = shown.player.magic, shenTong = shown.player.supernatural;
    if (m_page > 0) {
        const SActorData& actor = DataTools::getInstance().getActorDataById(shown.pet.libId);
        occupation = actor.exists() ? actor.occupation : kNoId;
        skill = actor.exists() ? actor.skillId : kNoId;
        hitPoints = static_cast<int>(shown.pet.hp);
        wuLi = shown.pet.physical;
        magic = shown.pet.magic;
        shenTong = shown.pet.supernatural;
    }
    for (const int position : {0, 1})
        if (const auto shading = PropsEquipAdapter::get_equip_type_icon(position, occupation); !shading.empty())
            m_slots[position]->SetSlotShadingNode(ui::sprite(shading));
    // An occupation without a name, or a skill that is not in the table, leaves the strip's
    // earlier text.
    if (const std::string name = GamePlayNetController::getOccName(occupation); !name.empty())
        setAttribute(kOccupation, name);
    if (const SQTESkillData* known = DataTools::getInstance().getSkillDataById(skill))
        setAttribute(kSkill, known->name);
    setAttribute(kHitPoints, std::to_string(hitPoints));
    setAttribute(kWuLi, std::to_string(wuLi));
    setAttribute(kMagic, std::to_string(magic));
    setAttribute(kShenTong, std::to_string(shenTong));
}

void FriendDetails::updateEquipInfo() {
    // Empty grids are skipped below, so without this a bare slot would keep the item of the page
    // before.
    for (const Ptr<SlotNode>& slot : m_slots)
        slot->UnBindDataNode();
    for (const SCommunityEquipGridInfo& grid : details().equipment) {
        if (grid.isEmpty())
            continue;
        auto adapter = PropsEquipAdapter::create();
        adapter->setSnapshot(grid);
        const int position = detailsSlotOf(adapter->getEquipType());
        // A negative result is a type with no place here; any other indexes m_slots, so it must be
        // below 6. When two grids claim one slot, the first in the list keeps it.
        if (position < 0 || m_slots[position]->GetBindedDataNode())
            continue;
        const auto item = PropsDataNodeFactory::createPropsDataNode(adapter);
        m_slots[position]->BindDataNode(item);
        item->SetDataObject(adapter);
        item->Update_UI({DataNodeUpdateDefine::kIcon, DataNodeUpdateDefine::kIcon, 1.0f});
    }
}

// On a pet's page both texts come from the pet, and an unknown actor leaves them as they were. On
// the player's page the name is the record's, but the level is that of the details.
void FriendDetails::updateNameAndLevel() {
    if (m_page > 0) {
        const SActorData& actor = DataTools::getInstance().getActorDataById(details().pet.libId);
        if (!actor.exists())
            return;
        m_title->Prepare_TextColor(FriendController::getPetColorByQuality(actor.quality));
        m_title->ChangeText(formatText("Friend_FriendName"_key, actor.name), true);
        m_level->ChangeText(formatText("Friend_Level"_key, details().pet.level), true);
        return;
    }
    m_title->Prepare_TextColor(ui::kOrange);
    m_title->ChangeText(formatText("Friend_FriendName"_key, m_record.name), true);
    m_level->ChangeText(formatText("Friend_Level"_key, details().player.level), true);
}

// Two pets give three dots. With no pets the row stays empty, as a single page has nothing to turn
// to, and switchPageIcon then finds no dot to mark.
void FriendDetails::updatePageIcon() {
    m_dots->removeAllChildren();
    if (petCount() > 0)
        createPageIcon(petCount() + 1);
}

// pages must be at least 1, as the height is read from the first dot. x runs one gap past the last
// dot, hence the 3 taken off: three dots 10 wide leave x at 39 and a row of 36.
void FriendDetails::createPageIcon(int pages) {
    float x = 0;
    for (int page = 0; page < pages; ++page) {
        const auto dot =
            m_dots->place(ui::anchored(ui::sprite("main_page_off.png"), anchor::kBottomLeft), {x, 0}, 0, page);
        x += dot->contentSize().width + 3;
    }
    m_dots->setContentSize({x - 3, m_dots->children().front()->contentSize().height});
    m_dots->setAnchorPoint(anchor::kCentre);
    m_dots->addChild(ui::anchored(ui::sprite("main_page_on.png"), anchor::kBottomLeft), 1, kDotOn);
    switchPageIcon(m_page);
}

// The larger dot stands over the smaller, 3 points out at its left and its foot.
void FriendDetails::switchPageIcon(int page) {
    const Node* dot = m_dots->childByTag(page);
    Node* on = m_dots->childByTag(kDotOn);
    if (dot && on)
        on->setPosition(dot->position() - Vec2(3, 3));
}

void FriendDetails::SingleDisplayView_SwitchPage(SingleDisplayView& view) {
    using enum SingleDisplayView::SwitchAction;
    const auto action = view.GetSwitchPageAction();
    if (action != AtPrevious && action != AtNext)
        return;
    // m_page changes before the request, as the handlers of both notices read it to choose between
    // player and pet.
    m_page = view.GetPageIndex();
    switchPageIcon(m_page);
    friends().showFriendDetails(m_record.dbId, m_page);
}

void FriendDetails::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    slot.SwitchHighLight(true);
    DataNode* item = slot.GetBindedDataNode();
    if (!item || !item->IsDataObjectAvailable())
        return;
    item->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(this));
    item->ShowDetailInfor();
}

void FriendDetails::SlotNode_TouchMoved(SlotNode& slot, const Touch&) {
    slot.CloseItemDetails();
}

void FriendDetails::SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) {
    SlotNode_TouchMoved(slot, touch);
}

void FriendDetails::closeSelf() {
    playerState().idle.noteInput();
    // Removal may free this object, so it comes last.
    removeFromParent();
}

} // namespace game
