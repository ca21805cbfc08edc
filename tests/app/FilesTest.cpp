/*
 * Checks where a resource is looked up and how sheets and pictures enter and leave the caches. The
 * tests write files into the packaged, installed or card folder, ask for them by one relative
 * name, and tell from the contents, the result code or the picture's width which copy was used.
 * Handles and direct loads share the same frames, so some tests also settle which of them may
 * unload a sheet.
 */
#include "app/Device.h"
#include "app/files/SheetHandle.h"
#include "app/files/SpriteFrameManager.h"
#include "app/files/Texture2DUtil.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "support/Stage.h"

namespace game {
namespace {

using namespace SpriteFrameManager;

TEST_F(Device, AResourceIsTakenFromTheSdCardThenTheInstallPathThenTheAssets) {
    const auto& files = FileHelper::getInstance();
    // A path of 401 characters, which has to work at full length.
    const auto name = std::string(200, 'a') + "/" + std::string(200, 'b');
    EXPECT_FALSE(files.getFileDataInResource(name));
    dir.write("assets/" + name, std::string("pack\0aged", 9));
    dir.write("sd/res/" + name, "card");
    // The card's copy is ignored while no card is reported. The explicit length of 9 keeps the
    // zero byte, which has to survive the reading.
    EXPECT_EQ(files.getFileDataInResource(name), std::string("pack\0aged", 9));
    // A packaged file goes by its relative name, an installed one by its path on disk.
    EXPECT_EQ(files.getFullPathInResource(name), name);
    const auto installed = dir.write("app/res/" + name, "installed");
    EXPECT_EQ(files.getFullPathInResource(name), installed.string());
    insertSdCard();
    EXPECT_EQ(files.getFileDataInResource(name), "card");
}

TEST(FileHelper, WritesSizesWithTwoTruncatedDecimals) {
    // 1048575 bytes are 1023.999 KB, which rounding would show as 1024.00. A negative size is
    // written as a bare number.
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "-5"},          {1023, "1023Bytes"},    {1536, "1.50KB"},
        {1 << 20, "1.00MB"}, {1048575, "1023.99KB"}, {INT64_MAX, "7.99EB"}};
    for (const auto& [size, shown] : cases)
        EXPECT_EQ(FileHelper::get_file_size_txt(size), shown);
}

struct Sheets : Device, support::Stage {
    // Writing the empty file first yields the full path, which the picture then overwrites. The
    // side is what tells one copy from another.
    void writePicture(const std::string& path, int side) {
        saveImage({side, side, std::vector<uint8_t>(side * side * 4, 255)}, dir.write(path, ""));
    }

    // The list holds a single 2 by 2 frame. With an empty texture name, the texture is found by
    // the list's own name, a.png for a.plist.
    void writeList(const std::string& path, const std::string& texture) {
        dir.write(path, "<plist><dict><key>frames</key><dict><key>dot.png</key><dict><key>frame</key>"
                        "<string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key>"
                        "<string>{2,2}</string></dict></dict><key>metadata</key><dict><key>format</key>"
                        "<integer>2</integer><key>textureFileName</key><string>" +
                            texture + "</string></dict></dict></plist>");
    }

    static bool hasFrame() { return SpriteFrameCache::find("dot.png"); }
};

TEST_F(Sheets, ASheetNeedsATextureAndAListAndIsNotCounted) {
    // The lack of a texture is reported before the lack of a list: -3 first, then -100 once the
    // picture is there. Both times it is the list's name that is noted as missing.
    EXPECT_EQ(addSpriteFramesInResource("ui/a.plist"), -3);
    writePicture("assets/ui/a.png", 2);
    EXPECT_EQ(addSpriteFramesInResource("ui/a.plist"), -100);
    EXPECT_THAT(missing, testing::ElementsAre("ui/a.plist", "ui/a.plist"));
    writeList("assets/ui/a.plist", "");
    EXPECT_EQ(addSpriteFramesInResource("ui/a.plist"), 0);
    // A second load gives 1 and adds no count, so a single removal is enough and another one finds
    // nothing.
    EXPECT_EQ(addSpriteFramesInResource("ui/a.plist"), 1);
    EXPECT_TRUE(hasFrame());
    EXPECT_EQ(removeSpriteFrames("ui/a.plist"), 0);
    EXPECT_FALSE(hasFrame());
    EXPECT_EQ(removeSpriteFrames("ui/a.plist"), -3);
}

TEST_F(Sheets, AReloadedSheetTakesTheUpdatedTextureWhileTheOldIsStillShown) {
    writeList("assets/ui/a.plist", "named.png");
    writePicture("assets/ui/named.png", 2);
    writePicture("app/res/ui/named.png", 4);
    addSpriteFramesInResource("ui/a.plist");
    // Holding the texture keeps the 4-wide one alive through the removal. The reload must read the
    // new 8-wide file all the same, and not hand back the one still in use.
    const auto shown = SpriteFrameCache::get("dot.png").texture;
    writePicture("app/res/ui/named.png", 8);
    removeSpriteFrames("ui/a.plist");
    addSpriteFramesInResource("ui/a.plist");
    EXPECT_EQ(shown->width(), 4);
    EXPECT_EQ(SpriteFrameCache::get("dot.png").texture->width(), 8);
}

TEST_F(Sheets, TheLastHandleUnloadsOnlyWhatAHandleLoaded) {
    writeList("assets/a.plist", "a.png");
    writePicture("assets/a.png", 2);
    SheetHandle first("a.plist"), second("a.plist");
    first = {};
    EXPECT_TRUE(second && hasFrame());
    second = {};
    EXPECT_FALSE(hasFrame());

    // This time the sheet was loaded directly, so a handle that comes and goes must leave it in
    // place.
    addSpriteFramesInResource("a.plist");
    EXPECT_TRUE(SheetHandle("a.plist"));
    EXPECT_TRUE(hasFrame());
}

TEST_F(Sheets, AReleasedSheetComesBackUnreadUntilItsTextureIsLetGoOrItIsRemoved) {
    const auto writeFiles = [this] {
        writeList("assets/a.plist", "a.png");
        writePicture("assets/a.png", 2);
    };
    const auto removeFiles = [this] { std::filesystem::remove_all(dir.path() / "assets"); };
    const auto shownTexture = [] { return SpriteFrameCache::get("dot.png").texture.get(); };

    writeFiles();
    // The handle ends with the lambda, so this pointer is only good for comparing.
    const Texture* first = [&] {
        const SheetHandle handle("a.plist");
        return shownTexture();
    }();
    EXPECT_FALSE(hasFrame());
    removeFiles();
    {
        // With the files gone, the sheet can only come from memory, and the same texture address
        // shows that it does.
        const SheetHandle again("a.plist");
        EXPECT_TRUE(again);
        EXPECT_EQ(shownTexture(), first);
    }
    // Once the texture is let go, the sheet needs its files again, and they are not there.
    TextureCache::clearRecent();
    EXPECT_FALSE(SheetHandle("a.plist"));

    writeFiles();
    EXPECT_TRUE(SheetHandle("a.plist"));
    // Removing the sheet by name also gives up the released copy, without the texture cache being
    // cleared.
    removeSpriteFrames("a.plist");
    removeFiles();
    EXPECT_FALSE(SheetHandle("a.plist"));
}

TEST_F(Sheets, ADamagedDownloadFallsBackToThePackagedPicture) {
    // The installed file is found first but cannot be decoded, so the packaged one is used.
    dir.write("app/res/a.png", "damaged");
    writePicture("assets/a.png", 2);
    EXPECT_TRUE(Texture2DUtil::createTexture2DInResource("a.png"));
    // Only the create call notes a missing picture; the find call stays silent.
    EXPECT_FALSE(Texture2DUtil::findInResource("optional.png"));
    EXPECT_FALSE(Texture2DUtil::createTexture2DInResource("needed.png"));
    EXPECT_THAT(missing, testing::ElementsAre("needed.png"));
}

TEST_F(Sheets, OnlyANameThatGivesAPictureFormatIsReadAsAPicture) {
    // The pixels are the same throughout, so the name alone makes the difference.
    const std::pair<const char*, bool> cases[] = {
        {"upper.PNG", true}, {"a.png.jpg", true}, {"photo.jpeg", true}, {"plain.bmp", false}, {"bare", false}};
    for (const auto& [name, read] : cases) {
        writePicture(std::string("assets/") + name, 2);
        EXPECT_EQ(Texture2DUtil::findInResource(name) != nullptr, read) << name;
    }
    // With two formats in one name, png wins over the jpg that ends it.
    EXPECT_EQ(FileHelper::get_image_type("a.png.jpg"), FileHelper::ImageType::Png);
    EXPECT_TRUE(FileHelper::is_image_pvr("ui/a.PVR.ccz"));

    // A sheet's texture is found by its name the same way, and only then by the list's own name.
    writeList("assets/ui/a.plist", "a.bmp");
    // The named a.bmp exists but does not count as a picture, so the sheet loads only when a.png
    // is there.
    writePicture("assets/ui/a.bmp", 2);
    EXPECT_EQ(addSpriteFramesInResource("ui/a.plist"), -3);
    writePicture("assets/ui/a.png", 2);
    EXPECT_EQ(addSpriteFramesInResource("ui/a.plist"), 0);
}

} // namespace
} // namespace game
