/*
 * Builds the fixed parts once in the constructor and fills the changing ones from the growth
 * record of the character at m_characterIndex, looked up afresh at each refresh. That index and
 * m_selectedType decide what is shown: entering, a carousel move, a tab press and a brewing result
 * all end in update_medic_infor, which redraws the dots and the total. Pressing a level lays the
 * refining layer over the module. While the guided choice of medicine is still open, entering and
 * pressing a level also post a notice, which this node itself hears in order to handle its
 * pointer.
 */
#include "screens/character/growth/CharacterMedicNode.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/CharacterMedicData.h"
#include "features/character/GrowthRules.h"
#include "features/hub/NotifyObjects.h"
#include "screens/character/growth/CharacterMedicNingLianNode.h"
#include "screens/character/growth/GrowthGuide.h"
#include "ui/Builders.h"

namespace game {
namespace {

using namespace MedicineRules;

constexpr int kFontSize = 18;
// Both the size of the total's frame and the limit its text is shrunk to fit.
constexpr Size kTotalSize{100, 22};
// Shared by the background, the level buttons and the dots, so shifting it moves all three
// together.
constexpr Vec2 kBackgroundCentre{-20, 0};
/// Around the background's centre, as a path from the top left down to the bottom left.
constexpr std::array<Vec2, CharacterMedicData::kLevels> kLevelPlaces{
    {{-110, 95}, {0, 150}, {118, 95}, {0, 30}, {118, -32}, {0, -86}, {-112, -132}}};

struct MedicineTab {
    const char* art;
    TextKey caption;
};

// Indexed by medicine type, so the order must match the type numbers that the record is asked
// with.
const std::array<MedicineTab, CharacterMedicData::kTypes> kMedicineTabs{{
    {"ui_function_pills_tab_1.png", "Cmn_WuLi"_key},
    {"ui_function_pills_tab_2.png", "Cmn_ShenTong"_key},
    {"ui_function_pills_tab_3.png", "Cmn_Magic"_key},
}};

// The item has no callback of its own, as the toggle that holds both states carries it.
Ptr<MenuItem> tabState(const char* frame, const char* art) {
    const auto ground = ui::sprite(frame);
    ground->setFlippedX(true);
    ground->place(ui::sprite(art), ground->contentSize().centre(), 100);
    return make<MenuItem>(ground, nullptr);
}

bool isLevelGuideDone() {
    return GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::ChooseMedicine);
}

} // namespace

CharacterMedicNode::CharacterMedicNode(int characterIndex, Size size, int touchPriority)
    : m_touchPriority(touchPriority), m_characterIndex(characterIndex) {
    setContentSize(size);
    // An empty holder, which the guide's listener below finds by tag.
    addChild(make<Node>(), kGuides, kGuides);
    place(ui::sprite("texture/background/background_4.png"), kBackgroundCentre, kBackground, kBackground);
    buildTabs();
    buildLevels();
    // Has to exist before the first refresh, which empties and refills it; its order puts the dots
    // above the level buttons.
    addChild(make<Node>(), kRings, kRings);
    const Vec2 totalPlace{-size.width / 2 + 65, size.height / 2 - 31};
    place(ui::nineSlice("character_medic_value_bg.png", {13, 11}, kTotalSize), totalPlace, kTotalFrame, kTotalFrame);
    place(ui::caption({}, kFontSize, {0, 204, 0}), totalPlace, kTotal, kTotal);
    listenOnStage(notify::kItemBrewResult, [this] { update_medic_infor(); });
    listenOnStage(notify::kGuideCharacterMedicSelect, [this](const NotifyGuideOperateObject& step) {
        stepOperationGuide(*childByTag(kGuides), GuidedOperation::ChooseMedicine, step.value != 0,
                           *childByTag(kLevels)->childByTag(0), 0, GuidePointer::TouchRight);
    });
}

void CharacterMedicNode::buildTabs() {
    const auto menu = make<Menu>(m_touchPriority - 1);
    float widest = 0;
    for (int type = 0; type < CharacterMedicData::kTypes; ++type) {
        const auto toggle = menu->addChild(
            make<MenuToggle>(std::vector{tabState("ui_function_pills_tab_button_normal.png", kMedicineTabs[type].art),
                                         tabState("ui_function_pills_tab_button_select.png", kMedicineTabs[type].art)},
                             [this, type] { menu_medic_type(type); }),
            {}, type);
        widest = std::max(widest, toggle->contentSize().width);
        // The chosen tab is disabled, so a second press can't flip it back to its unselected look.
        if (type == m_selectedType) {
            toggle->setSelectedIndex(1);
            toggle->setEnabled(false);
        }
    }
    menu->alignItemsVertically(5);
    // Lets the widest tab reach 2 past the right edge: for a width of 400 and a tab of 60 the
    // centre is at 172, the tab's edge at 202.
    place(menu, {contentSize().width / 2 - widest / 2 + 2, 0}, kTabMenu, kTabMenu);
}

void CharacterMedicNode::buildLevels() {
    const auto menu = make<Menu>(m_touchPriority - 1);
    for (int level = 1; level <= CharacterMedicData::kLevels; ++level) {
        const std::string frame = format("ui_function_pills_level_%d.png", level);
        auto pressed = ui::sprite(frame);
        pressed->setColor(ui::kPressed);
        // Levels count from 1 but places and tags from 0, so level 1 has tag 0, the one the guide
        // points at.
        menu->place(make<MenuItem>(ui::sprite(frame), pressed, [this, level] { menu_medic_level(level); }),
                    kBackgroundCentre + kLevelPlaces[level - 1], {}, level - 1);
    }
    addChild(menu, kLevels, kLevels);
}

void CharacterMedicNode::onEnter() {
    switch_character(m_characterIndex);
    if (!isLevelGuideDone())
        post(notify::kGuideCharacterMedicSelect, NotifyGuideOperateObject(0));
}

void CharacterMedicNode::switch_character(int characterIndex) {
    m_characterIndex = characterIndex;
    update_medic_infor();
}

void CharacterMedicNode::update_medic_infor() {
    update_medic_infor_count();
    update_medic_infor_effect_value();
}

void CharacterMedicNode::update_medic_infor_count() {
    const auto subject = growthSubjectAt(m_characterIndex);
    if (!subject)
        return;
    const CharacterMedicData& record = subject->medicine();
    Node& rings = *childByTag(kRings);
    // The number and angles of the dots depend on the type, so they are rebuilt rather than
    // switched; without the clearing, old dots would stay beneath the new.
    rings.removeAllChildren();
    for (int level = 1; level <= CharacterMedicData::kLevels; ++level) {
        const auto ring = rings.place(make<Node>(), kBackgroundCentre + kLevelPlaces[level - 1], {}, level - 1);
        const int taken = record.GetMedicItemCount(m_selectedType, level);
        int dot = 0;
        // Lights the first dots in the order of the angles: with 2 taken out of 4, dots 0 and 1
        // are on, 2 and 3 off.
        for (const int angle : pillDotAngles(m_selectedType, level)) {
            const float a = radians(static_cast<float>(angle));
            ring->place(ui::sprite(dot++ < taken ? "character_check_box_on.png" : "character_check_box_off.png"),
                        Vec2(std::cos(a), std::sin(a)) * kRingRadius);
        }
    }
}

void CharacterMedicNode::update_medic_infor_effect_value() {
    const auto subject = growthSubjectAt(m_characterIndex);
    if (!subject)
        return;
    const int total = subject->medicine().GetMedicEffectTotalValue(m_selectedType);
    const std::string caption = text(kMedicineTabs[m_selectedType].caption);
    auto& label = *childByTag<TextViewFT>(kTotal);
    label.ChangeText(caption.empty() ? format("+%ld", total) : format("%s+%ld", caption, total));
    // Shrinks long text but never enlarges: the limit is 96, so a width of 120 gives 0.8 and one
    // of 60 stays at 1. The inner maximum keeps an empty label from dividing by zero.
    label.setScale(std::min(1.f, (kTotalSize.width - 4) / std::max(label.contentSize().width, 1.f)));
}

void CharacterMedicNode::menu_medic_type(int type) {
    playerState().idle.noteInput();
    auto& tabs = *childByTag(kTabMenu);
    // Must be fetched before m_selectedType changes, as that is the only record of which tab to
    // release.
    auto* previous = tabs.childByTag<MenuToggle>(m_selectedType);
    previous->setSelectedIndex(0);
    previous->setEnabled(true);
    tabs.childByTag<MenuToggle>(type)->setEnabled(false);
    m_selectedType = type;
    update_medic_infor();
}

void CharacterMedicNode::menu_medic_level(int level) {
    playerState().idle.noteInput();
    // Drops a layer opened earlier, so that there is one at most and its tag stays unique.
    removeChildByTag(kRefining);
    place(make<CharacterMedicNingLianNode>(-72, m_characterIndex, m_selectedType, level), toLocal({}), kRefining,
          kRefining);
    if (!isLevelGuideDone())
        post(notify::kGuideCharacterMedicSelect, NotifyGuideOperateObject(0, 1));
}

} // namespace game
