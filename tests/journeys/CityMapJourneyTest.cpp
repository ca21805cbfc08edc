#include "journeys/Journey.h"
#include "screens/city/LoadingScreen.h"
#include "screens/city/map/MainMap.h"

namespace support {
namespace {

TEST_F(Journey, TheCityLoadsAroundTheHero) {
    logIn("newcomer");
    waitFor<Player>();
    waitFor(caption("Elder Rowan"));
    screenshot("city");
}

} // namespace
} // namespace support
