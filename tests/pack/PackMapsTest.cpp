// The generated tile maps, as the engine reads them.
#include "engine/tilemap/TmxFile.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Takes a position in pixels with y counted upwards, while map rows count from the top. With
// 32-pixel tiles and 20 rows, (400, 400) is column 12 and row 20 - 1 - 12 = 7. The tile width
// serves both axes, so tiles have to be square.
bool isBlocked(const TmxFile& map, int x, int y) {
    const int tile = static_cast<int>(map.tileSize.width);
    return map.layer("physical")->tileAt(x / tile, map.rows - 1 - y / tile).id() != 0;
}

TEST(PackMaps, EveryCityHasItsPlanesAndEveryoneInItCanBeWalkedUpTo) {
    for (const std::string city : {"4", "10005", "33"}) {
        SCOPED_TRACE(city);
        const auto map =
            TmxFile::load(support::assetsDir() / "gamemap/city" / ("city_" + city) / ("map_city_" + city + ".tmx"));
        ASSERT_TRUE(map);
        // isBlocked() uses the physical layer without a check, so its presence is asserted before
        // the first call.
        for (const char* name : {"far_0", "near_0", "main_0", "fore_0", "physical"})
            ASSERT_NE(map->layer(name), nullptr) << name;
        EXPECT_TRUE(isBlocked(*map, 400, 400)) << "the sky";

        const TmxObjectGroup* group = map->objectGroup("npc_object");
        ASSERT_NE(group, nullptr);
        int portals = 0;
        for (const TmxProperties& object : group->objects) {
            const bool isPortal = object.text("type") == "transfer";
            portals += isPortal;
            // A portal is tested at the middle of its area: x 100 and width 64 give 132. Anyone
            // else is tested 32 pixels below their own position.
            const int x = object.number("x") + (isPortal ? object.number("width") / 2 : 0);
            const int y = object.number("y") + (isPortal ? object.number("height") / 2 : -32);
            EXPECT_FALSE(isBlocked(*map, x, y)) << object.text("spriteID");
        }
        EXPECT_EQ(portals, 1);
    }
}

TEST(PackMaps, TheWorldMapListsTheOrdinaryCities) {
    const auto map = TmxFile::load(support::assetsDir() / "worldmap/worldmap.tmx");
    ASSERT_TRUE(map && map->objectGroup("city_object"));
    std::vector<int> cities;
    for (const TmxProperties& object : map->objectGroup("city_object")->objects)
        if (object.text("type") == "city")
            cities.push_back(object.number("cityID"));
    // City 33 is tested above but must not appear among the ordinary cities.
    EXPECT_EQ(cities, (std::vector{4, 10005}));
}

} // namespace
} // namespace engine
