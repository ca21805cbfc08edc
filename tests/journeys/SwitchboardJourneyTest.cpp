// Every door of the game, walked as the veteran: each HUD icon, each townsperson's service and each button that
// leads to another screen opens something, which is closed again before the next door.
#include "journeys/Doors.h"
#include "journeys/HudSteps.h"

namespace support {
namespace {

using F = FunctionId;

class SwitchboardJourney : public Journey {
protected:
    SwitchboardJourney() { prepareForDoors(server); }
};

TEST_F(SwitchboardJourney, EveryIconServiceAndShortcutOpensItsScreen) {
    logIn("veteran");
    const std::vector<Door> doors = everyDoor();
    // The online award is claimed where it stands, and two functions have no icon of their own.
    const FunctionId opensNothing[] = {F::OnlineAward, F::Reserved, F::EliteMission};
    for (int each = 0; each <= static_cast<int>(F::Vitality); ++each) {
        const auto id = static_cast<FunctionId>(each);
        EXPECT_TRUE(std::ranges::find(opensNothing, id) != std::end(opensNothing) ||
                    std::ranges::find(doors, id, &Door::function) != doors.end())
            << "no door for function " << each;
    }

    for (const FunctionId id : {F::Reserved, F::EliteMission})
        EXPECT_FALSE(sees(hudIcon(id)));
    for (const Door& door : doors) {
        openDoor(*this, door);
        closeDoor(*this, door);
    }
}

} // namespace
} // namespace support
