#include "app/files/SpriteFrameManager.h"

#include "app/Prelude.h"
#include "app/files/FileHelper.h"
#include "app/files/Texture2DUtil.h"
#include "engine/base/Missing.h"
#include "engine/io/Image.h"
#include "engine/io/SheetFile.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>

namespace game::SpriteFrameManager {
namespace {

constexpr int kAlreadyLoaded = 1, kNoPath = -2, kNoTexture = -3, kNotLoaded = -3, kNoList = -100;

using Places = std::vector<std::string> (*)(std::string_view relative);

/// What a sheet was made of, kept past its release for as long as the texture cache holds on to its texture.
struct Parts {
    SheetFile list;
    Weak<Texture> texture;
};

// Never destroyed, as the frame cache is not.
std::map<std::string, Parts>& partsOfSheets() {
    static auto& parts = *new std::map<std::string, Parts>;
    return parts;
}

/// A sheet released lately comes back without reading or decoding anything.
bool addReleased(const std::string& plist) {
    const auto parts = partsOfSheets().find(plist);
    if (parts == partsOfSheets().end())
        return false;
    const Ptr<Texture> texture = parts->second.texture.lock();
    return texture && SpriteFrameCache::addSheet(plist, parts->second.list, texture);
}

void keepParts(const std::string& plist, SheetFile list, const Ptr<Texture>& texture) {
    std::erase_if(partsOfSheets(), [](const auto& entry) { return !entry.second.texture; });
    partsOfSheets().insert_or_assign(plist, Parts{std::move(list), texture});
}

std::vector<std::string> inResource(std::string_view relative) {
    return FileHelper::getInstance().candidates(relative);
}

std::vector<std::string> inDefault(std::string_view relative) {
    return {std::string(relative)};
}

/// Not through the cache: after a data update, sprites still hold the texture that the old frames belonged to.
Ptr<Texture> textureOf(const std::string& plist, const std::optional<SheetFile>& sheet, Places places) {
    const bool named = sheet && !sheet->textureName.empty();
    const auto stem = plist.substr(0, plist.rfind('.'));
    for (const auto& name :
         {named ? FileHelper::get_file_parent_path(plist) + sheet->textureName : "", stem + ".png", stem + ".webp"})
        for (const auto& path : places(name))
            if (const auto image = Texture2DUtil::isPictureName(path) && FileHelper::isFileExist(path) ? loadImage(path)
                                                                                                       : std::nullopt)
                return Texture::create(*image);
    return nullptr;
}

int add(const std::string& plist, Places places) {
    if (plist.empty())
        return kNoPath;
    if (isExist(plist))
        return kAlreadyLoaded;
    if (addReleased(plist))
        return 0;
    const auto lists = places(plist);
    const auto list = std::ranges::find_if(lists, FileHelper::isFileExist);
    const auto sheet = list == lists.end() ? std::nullopt : SheetFile::load(*list);
    const auto texture = textureOf(plist, sheet, places);
    if (texture && sheet && SpriteFrameCache::addSheet(plist, *sheet, texture)) {
        keepParts(plist, std::move(*sheet), texture);
        return 0;
    }
    reportMissing("sheet", plist);
    return texture ? kNoList : kNoTexture;
}

} // namespace

bool isExist(const std::string& plist) {
    return SpriteFrameCache::hasSheet(plist);
}

int addSpriteFramesInResource(const std::string& plist) {
    return add(plist, inResource);
}

int addSpriteFramesInDefault(const std::string& plist) {
    return add(plist, inDefault);
}

int removeSpriteFrames(const std::string& plist) {
    partsOfSheets().erase(plist);
    return releaseSpriteFrames(plist);
}

int releaseSpriteFrames(const std::string& plist) {
    if (plist.empty())
        return kNoPath;
    if (!isExist(plist))
        return kNotLoaded;
    if (const auto parts = partsOfSheets().find(plist); parts != partsOfSheets().end())
        if (const Ptr<Texture> texture = parts->second.texture.lock())
            TextureCache::touch(texture);
    SpriteFrameCache::removeSheet(plist);
    return 0;
}

void forgetKept() {
    // A loaded sheet's parts go too: released later, it must not come back from files that have since changed.
    partsOfSheets().clear();
    TextureCache::clearRecent();
}

} // namespace game::SpriteFrameManager
