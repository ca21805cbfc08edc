// Every screen behind every door with each of its tabs, and the states in which players found words run together. A
// screenshot fails on any label that runs into another of its screen or past what it is drawn on.
#include "engine/widgets/Menu.h"
#include "journeys/Doors.h"
#include "journeys/HudSteps.h"
#include "journeys/WorkshopSteps.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/items/workshop/EquipGemStoneMosaicNode.h"
#include "screens/social/Chat.h"

namespace support {
namespace {

using WordsJourney = Journey;

/// A screen's tabs, and the tabs that a tab of the character window holds in turn: the picture of a tab that is not
/// chosen, and of the one that is.
constexpr std::pair<std::string_view, std::string_view> kTabPictures[] = {
    {"main_button_5_normal.png", "main_button_5_selected.png"},
    {"ui_function_pills_tab_button_normal.png", "ui_function_pills_tab_button_select.png"},
};

/// Where each tab of the kind stands, chosen or not, in reading order.
std::vector<Vec2> tabsOf(const Finder& screen, std::pair<std::string_view, std::string_view> pictures) {
    const Finder button =
        node<MenuItem>([](const MenuItem& item) { return dynamic_cast<const Menu*>(item.parent()) != nullptr; });
    std::vector<Vec2> places;
    for (const std::string_view each : {pictures.first, pictures.second})
        for (const Node* tab : button.holding(picture(std::string(each))).in(screen).all())
            if (std::ranges::find(places, *pointOnScreen(*tab)) == places.end())
                places.push_back(*pointOnScreen(*tab));
    std::ranges::sort(places, {}, [](Vec2 place) { return std::pair(-std::round(place.y), place.x); });
    return places;
}

/// Taps each tab of the first kind, and each tab of the next kind within it.
void pictureEachTab(Journey& journey, const Finder& screen, const std::string& name,
                    std::span<const std::pair<std::string_view, std::string_view>> kinds) {
    if (kinds.empty())
        return;
    const std::vector<Vec2> tabs = tabsOf(screen, kinds.front());
    for (size_t index = 0; index < tabs.size(); ++index) {
        journey.tap(tabs[index]);
        journey.run(0.5f);
        const std::string shot = name + "-tab-" + std::to_string(index + 1);
        journey.screenshot(shot);
        pictureEachTab(journey, screen, shot, kinds.subspan(1));
    }
}

TEST_F(WordsJourney, EveryDoorAndEachOfItsTabsKeepsItsWordsApart) {
    prepareForDoors(server);
    logIn("veteran");
    for (const Door& door : everyDoor()) {
        SCOPED_TRACE(door.name);
        openDoor(*this, door);
        const std::string name = "words-" + fileNameOf(door.name);
        screenshot(name);
        pictureEachTab(*this, door.opens, name, kTabPictures);
        closeDoor(*this, door);
    }
}

TEST_F(WordsJourney, EachOfTheChatsChannelsKeepsItsWordsApart) {
    logIn("veteran");
    tap(picture("main_function_chat.png"));
    waitFor<Chat>();
    run(0.5f);
    screenshot("words-chat");
    pictureEachTab(*this, node<Chat>(), "words-chat", std::span(kTabPictures).first(1));
}

TEST_F(WordsJourney, ALineUpWithoutACombinationSaysSoWithinItsPanel) {
    server.editPlayer("veteran", [](devserver::Player& player) { player.lineup = {0, 0, 0, 0, player.dbId}; });
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::Formation));
    waitFor(caption("embattleNoCombination"_key).in(node<Embattle>()));
    run(0.5f);
    screenshot("words-line-up-without-a-combination");
}

TEST_F(WordsJourney, TheClosedSocketsOfAWornGlaiveEachSayWhatOpensThem) {
    logIn("veteran");
    openWorkshop(*this);
    tap(tab(SubFunctionId::GemMosaic));
    auto& panel = waitFor<EquipGemStoneMosaicNode>();
    drag(wornSlot(kWeapon), node(panel));
    waitUntil([&] { return panel.GetCurrentMosaicEquipAdapter() != nullptr; }, "the glaive in the panel");
    run(0.5f);
    screenshot("words-set-gem-glaive");
}

} // namespace
} // namespace support
