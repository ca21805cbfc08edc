/*
 * Lays out one mission from the top of the page downwards. m_y is the cursor the blocks share:
 * titles, links and the description are placed at it and then lower it, so the order of calls in
 * the constructor is the order on the page. The rewards hang from its last value, while the
 * buttons sit at a fixed height above the bottom. Links and buttons belong to one menu, so
 * lockButton() disables them together.
 */
#include "screens/city/missions/MissionPage.h"

#include "app/text/Words.h"
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/city/missions/MissionController.h"
#include "screens/city/missions/MissionParts.h"
#include "ui/Builders.h"

namespace game {

namespace {

using Mission = SMissionData_Usual;

constexpr int kFontSize = 18;
constexpr float kMargin = 16, kLineHeight = 24, kGap = 5;

const std::string& actorName(int id) {
    return DataTools::getInstance().getActorDataById(id).name;
}

// The count isn't capped, so 7 held of 5 wanted reads 7/5. The space at the end sets one link off
// from the next.
std::string need(std::string_view what, int64_t have, int64_t wanted) {
    return labelled(what, format("%d/%d", have, wanted)) + " ";
}

/// Whom to see, or else each thing that is needed with its count.
std::vector<std::string> requirementsOf(const Mission& mission) {
    // No progress means that the mission isn't accepted yet, so the one to see is the NPC who
    // gives it. Once it can be completed, it is the NPC who takes it.
    const SPlayerMissionData* progress = missionController().progressOf(mission.id);
    if (!progress)
        return {actorName(mission.acceptNpc.id)};
    if (missionController().isCanComplete(mission))
        return {actorName(mission.handInNpc.id)};

    std::vector<std::string> needs;
    const SItemPackData &items = mission.requiredItems, &monsters = mission.requiredMonsters;
    // Unused slots are skipped and don't end the loop, so a gap between two needs does no harm.
    for (int i = 0; i < SItemPackData::kSize; ++i)
        if (items.ids[i] != kNoId)
            needs.push_back(need(GamePlayNetController::getItemNameByID(items.ids[i]),
                                 PropsBag::sharedPropsBag().getPropsCountById(items.ids[i]), items.counts[i]));
    // Kills are counted by slot in the mission's progress, with the same index as the monster's
    // id, whereas items are counted in the bag.
    for (int i = 0; i < SItemPackData::kSize; ++i)
        if (monsters.ids[i] != kNoId)
            needs.push_back(need(actorName(monsters.ids[i]), progress->counts[i], monsters.counts[i]));
    return needs;
}

Ptr<TextViewFT> underlined(std::string_view words, Color color) {
    return TextViewFT::create(
        words, {.fontSize = kFontSize, .color = color, .stroke = ui::kCaptionStroke, .underline = {1, color}});
}

} // namespace

MissionPage::MissionPage(Size size, const Mission* mission, const Actions& actions)
    : m_menu(addChild(make<Menu>(), 1)), m_y(size.height - 12) {
    setContentSize(size);
    // An empty tab gets just a line of text, and the menu stays without entries.
    if (!mission) {
        place(ui::caption(text(actions.giveUp ? "missionNoneCurrent"_key : "missionNoneOffered"_key), kFontSize),
              size.centre());
        return;
    }
    addName(mission->name);
    addTitle(text(actions.giveUp ? "missionTarget"_key : "missionCondition"_key));
    addLinks(requirementsOf(*mission), actions.findWay);
    addTitle(text("missionDesc"_key));
    addDescription(DataTools::getInstance().getStringById(mission->descriptionTextId));
    addTitle(text("missionAward"_key));
    addRewards(*mission);
    addButtons(actions);
}

float MissionPage::addTitle(std::string_view title) {
    // The label hangs from m_y, which moves down a line only afterwards. Callers that want to
    // write beside the title must save m_y first.
    const auto label = place(ui::anchored(ui::caption(title, kFontSize, ui::kGold), anchor::kTopLeft), {kMargin, m_y});
    m_y -= kLineHeight;
    return kMargin + label->contentSize().width;
}

void MissionPage::addName(std::string_view name) {
    // The top is saved before addTitle() lowers m_y, which puts the name on the title's own line.
    // After a title 60 wide it starts at 16 + 60 + 10 = 86.
    const float top = m_y, left = addTitle(text("missionName"_key)) + 2 * kGap;
    place(ui::anchored(ui::caption(name, kFontSize), anchor::kTopLeft), {left, top});
    m_y -= kGap;
}

void MissionPage::addLinks(const std::vector<std::string>& links, const MenuItem::Callback& callback) {
    float x = kMargin;
    for (const std::string& words : links) {
        const auto link = make<MenuItem>(underlined(words, kGreen), underlined(words, {0, 155, 0}), callback);
        const float width = link->contentSize().width;
        // On a page 300 wide, lines end at 284. Of three links 120 wide, the first two start at 16
        // and 141; the third would start at 266 and end at 386, so it wraps. The first link of a
        // line never wraps, however wide, as that would only leave a blank line.
        if (x > kMargin && x + width > contentSize().width - kMargin) {
            x = kMargin;
            m_y -= kLineHeight;
        }
        m_menu->place(ui::anchored(link, anchor::kTopLeft), {x, m_y});
        x += width + kGap;
    }
    m_y -= kLineHeight + kGap;
}

void MissionPage::addDescription(std::string_view words) {
    const auto label = ui::paragraph(words, kFontSize, ui::kCream, contentSize().width - 2 * kMargin, 5);
    place(ui::anchored(label, anchor::kTopLeft), {kMargin, m_y});
    // A description lower than one line, or an empty one, still takes 24 + 5 points, so the next
    // title keeps its distance.
    m_y -= std::max(label->contentSize().height, kLineHeight) + kGap;
}

void MissionPage::addRewards(const Mission& mission) {
    const auto plate = ui::anchored(ui::sprite("ui_function_quest_rewardbackground.png"), anchor::kTop);
    // m_y isn't lowered here, as no later block is placed by it.
    place(plate, {contentSize().width / 2, m_y - 2});
    place(createMissionRewards(mission, std::to_string(mission.rewardExp)), {kMargin, plate->boundingBox().centre().y});
}

void MissionPage::addButtons(const Actions& actions) {
    constexpr float kY = 34, kOffCentre = 90;
    const float middle = contentSize().width / 2;
    // With both buttons, this one stands 90 right of the middle and the other 90 left; alone it
    // takes the middle.
    m_menu->place(ui::standardButton(text("missionFindWay"_key), actions.findWay),
                  {actions.giveUp ? middle + kOffCentre : middle, kY});
    if (!actions.giveUp)
        return;
    const auto giveUp =
        m_menu->place(ui::button("main_button_2_normal.png", actions.giveUp), {middle - kOffCentre, kY});
    ui::addCaption(*giveUp, text("missionCancel"_key), kFontSize);
}

} // namespace game
