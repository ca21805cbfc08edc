/*
 * Walks FileHelper's candidates and returns the first texture that loads; a null from one place
 * only moves the search on to the next. Reporting is a separate step around the silent search.
 */
#include "app/files/Texture2DUtil.h"

#include "app/files/FileHelper.h"
#include "engine/base/Missing.h"
#include "engine/render/Texture.h"

namespace game::Texture2DUtil {
namespace {

Ptr<Texture> reportIfNull(Ptr<Texture> texture, std::string_view relative) {
    if (!texture)
        reportMissing("picture", relative);
    return texture;
}

} // namespace

Ptr<Texture> createTexture2DInResource(std::string_view relative) {
    return reportIfNull(findInResource(relative), relative);
}

Ptr<Texture> findInResource(std::string_view relative) {
    for (const auto& path : FileHelper::getInstance().candidates(relative))
        if (auto texture = findInDefault(path))
            return texture;
    return nullptr;
}

Ptr<Texture> findInDefault(std::string_view path) {
    return isPictureName(path) && FileHelper::isFileExist(path) ? Texture::load(std::string(path)) : nullptr;
}

bool isPictureName(std::string_view path) {
    // PVR needs its own test because get_image_type() has no value for it: "a.pvr.ccz" is Unknown
    // there.
    return FileHelper::is_image_pvr(path) || FileHelper::get_image_type(path) != FileHelper::ImageType::Unknown;
}

} // namespace game::Texture2DUtil
