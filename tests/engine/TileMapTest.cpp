/*
 * Builds maps from small TMX files written to a temporary folder, then checks tile ids, log lines
 * and drawn pixels. mapOf() writes a file and loads it at once, and redMap() uses it to fill a map
 * with tile 1. Tile rows count down from the top while positions count up from the map's bottom
 * edge, which is why some expected values subtract from the height.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/ParallaxNode.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;

constexpr Rgba kRedTile{255, 0, 0, 255};

/// Maps of 16-pixel tiles over a tileset of two: a red one and a green one.
struct TileMaps : testing::Test, support::Stage {
    explicit TileMaps(Size window = kDesignSize) : Stage(window) {
        Image tiles{32, 16};
        // Pixel columns 0 to 15 become tile 1, red, and 16 to 31 become tile 2, green.
        for (int i = 0; i < 32 * 16; ++i)
            tiles.pixels.insert(tiles.pixels.end(),
                                {uint8_t(i % 32 < 16 ? 255 : 0), uint8_t(i % 32 < 16 ? 0 : 255), 0, 255});
        saveImage(tiles, dir.path() / "tiles.png");
    }

    // The data text continues an open tag, so it must bring its attributes, the closing bracket
    // and then the content. Each call overwrites the same map.tmx.
    Ptr<TileMap> mapOf(int side, const std::string& data, const std::string& tileset = kTileset) {
        const std::string size = " width='" + std::to_string(side) + "' height='" + std::to_string(side) + "'";
        return TileMap::create(dir.write("map.tmx", "<map orientation='orthogonal' tilewidth='16' tileheight='16'" +
                                                        size + ">" + tileset + "<layer" + size + "><data " + data +
                                                        "</data></layer></map>"));
    }

    Ptr<TileMap> redMap(int side) {
        std::string data = "encoding='csv'>1";
        for (int i = 1; i < side * side; ++i)
            data += ",1";
        return mapOf(side, data);
    }

    static constexpr const char* kTileset =
        "<tileset firstgid='1' tilewidth='16' tileheight='16'><image source='tiles.png'/></tileset>";
    support::TempDir dir;
};

// editor.tmx was saved by the map editor Tiled, and editor.png is that program's picture of its tile layers. It has
// margins, an external tileset of tall tiles with an offset, all eight flips, a translucent group and a hidden layer.
TEST_F(TileMaps, AMapLooksAsItDoesInTheEditor) {
    Files::setAssetRoot(support::sourceDir() / "tests/engine/fixtures");
    const Image wanted = loadImage("editor.png").value();
    // Puts the map's top edge at the top of the window, because the comparison below starts at row
    // 0 of both images.
    const auto map = scene().place(TileMap::create("editor.tmx"), {0, 480 - wanted.height});
    ASSERT_TRUE(map);
    ASSERT_EQ(map->contentSize(), Size(wanted.width, wanted.height));

    const Image seen = capture();
    int worst = 0;
    for (int y = 0; y < wanted.height; ++y) {
        // Each image is stepped by its own width, since the capture covers the window and not just
        // the map.
        for (int i = 0; i < wanted.width * 4; ++i)
            worst = std::max(worst,
                             std::abs(wanted.pixels[y * wanted.width * 4 + i] - seen.pixels[y * seen.width * 4 + i]));
    }
    EXPECT_LE(worst, 2);

    const auto& people = map->objectGroup("people")->objects;
    EXPECT_EQ(people.at(0).text("type"), "npc");
    EXPECT_EQ(people.at(0).number("spriteID"), 42);
    // The map is 96 high, so an object 10 below its top and 24 high has its lower edge at 62.
    EXPECT_EQ(people.at(0).number("y"), 96 - 10 - 24);
    EXPECT_EQ(people.at(1).number("y"), 96 - 64);
}

TEST_F(TileMaps, EveryEncodingGivesTheSameGridWithRowZeroOnTop) {
    for (const char* data : {"encoding='csv'>\n1,0,\n0,2\n", "encoding='base64'>\n AQAAAAAAAAAAAAAAAgAAAA==\n",
                             "encoding='base64' compression='zlib'>eJxjZEAAJiAGAAAoAAQ="}) {
        const auto map = mapOf(2, data);
        ASSERT_TRUE(map) << data;
        const TileLayer& layer = *map->childByTag<TileLayer>(kNoTag);
        EXPECT_EQ(layer.tileIdAt(0, 0), 1u);
        EXPECT_EQ(layer.tileIdAt(1, 1), 2u);
        // Column 3 is outside the 2 x 2 grid and reads as 0, the id of an empty cell.
        EXPECT_EQ(layer.tileIdAt(3, 0), 0u);
        // Row 0 of 2 lies at 16 x (2 - 1 - 0) = 16. The same sum goes on outside the grid, so row
        // 2 gives -16.
        EXPECT_EQ(layer.positionAt(0, 0), Vec2(0, 16));
        EXPECT_EQ(layer.positionAt(-1, 2), Vec2(-16, -16));
    }
}

TEST_F(TileMaps, ABadMapGivesNullAndOneLogLine) {
    // The compressed data is that of the 2 x 2 map in the test above. It is the wrong size for
    // side 1, while side 4000 must be refused for its dimensions before the data's length is
    // judged.
    const struct {
        int side;
        const char *data, *reason, *tileset = kTileset;
    } cases[] = {
        {1, "encoding='csv'>3", "outside its tileset"},
        {1, "encoding='csv'>1", "outside its tileset", ""},
        {2, "encoding='csv'>1,1,1", "size"},
        {1, "encoding='csv'>x", "damaged"},
        {1, "encoding='base64'>A*==", "damaged"},
        {1, "encoding='base64' compression='zlib'>eJxjZEAAJiAGAAAoAAQ=", "wrong size"},
        {4000, "encoding='base64' compression='zlib'>eJxjZEAAJiAGAAAoAAQ=", "absurd"},
        {-1, "encoding='csv'>1", "absurd"},
        {1, "encoding='csv'>1", "gone.tsx", "<tileset firstgid='1' source='gone.tsx'/>"},
        {1, "encoding='csv'>1", "gone.png",
         "<tileset firstgid='1' tilewidth='16' tileheight='16'><image source='gone.png'/></tileset>"},
        {1, "encoding='csv'>1", "suit",
         "<tileset firstgid='1' tilewidth='16' tileheight='17'><image source='tiles.png'/></tileset>"},
    };
    for (const auto& [side, data, reason, tileset] : cases) {
        // A fresh capture for each case proves that one failed load logs exactly one line.
        const support::LogCapture log;
        EXPECT_FALSE(mapOf(side, data, tileset)) << data;
        EXPECT_THAT(log.lines(), ElementsAre(AllOf(HasSubstr("map.tmx"), HasSubstr(reason))));
    }
}

TEST_F(TileMaps, OnlyTheTilesInViewAreDrawnInOneBatch) {
    scene().place(redMap(200), {-1000, -1000});
    size_t quadCount = 0, batchCount = 0;
    director.renderer().setInspector([&](auto quads, auto batches) {
        quadCount += quads.size();
        batchCount += batches.size();
    });
    capture();
    // 1000 / 16 = 62.5, so the grid is shifted by half a tile and a view of 50 x 30 tiles touches
    // 51 x 31 of them.
    EXPECT_EQ(quadCount, 51u * 31);
    EXPECT_EQ(batchCount, 1u);
}

TEST_F(TileMaps, AParallaxPlaneIsDrawnAtItsShareOfTheMove) {
    const auto parallax = scene().addChild(make<ParallaxNode>());
    const auto plane = redMap(1);
    parallax->addPlane(plane, 0, {0.5, 0.25}, {300, 200});
    // Takes the plane to 300 - 200 x 0.5 = 200 and 200 - 400 x 0.25 = 100; the pixel read next is
    // the middle of its one tile.
    parallax->setPosition({-200, -400});
    EXPECT_EQ(pixelAt({208, 108}), kRedTile);
    EXPECT_EQ(plane->toWorld({}), Vec2(200, 100));
}

// A window of this size scales the design by a fraction, so tile edges fall between pixels, where
// seams would show.
struct StretchedTileMaps : TileMaps {
    StretchedTileMaps() : TileMaps({1111, 777}) {}
};

TEST_F(StretchedTileMaps, NoSeamsShowBetweenTiles) {
    // The map is 60 x 16 = 960 wide and high and covers the view even when shifted, so a pixel
    // that is not pure red counts as a gap.
    scene().place(redMap(60), {-3.3, -7.7});
    const Image seen = capture();
    int stray = 0;
    for (size_t at = 0; at < seen.pixels.size(); at += 4)
        stray += seen.pixels[at] != 255 || seen.pixels[at + 1] != 0;
    EXPECT_EQ(stray, 0);
}

} // namespace
} // namespace engine
