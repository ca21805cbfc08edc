/*
 * Turns a relative name into an ordered list of paths and returns the first that exists or can be
 * read. Both device places share m_folder, while the device paths and the card's state come from
 * AndroidDeviceInfor, so the card is searched only after checkSDCardState() has found it. The
 * static helpers at the end judge a path by its text alone or format a size.
 */
#include "app/files/FileHelper.h"

#include "app/host/AndroidDeviceInfor.h"
#include "app/text/Encoding.h"
#include "app/text/Format.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace game {

FileHelper& FileHelper::getInstance() {
    static FileHelper instance;
    return instance;
}

void FileHelper::destroyInstance() {
    getInstance() = {};
}

int FileHelper::setGameResourcePath(std::string_view name) {
    if (name.empty())
        return -1;
    // under() adds no slash before m_folder, so the name must start with one: "data" and "/data"
    // both become "/data".
    m_folder = (name.starts_with('/') ? "" : "/") + std::string(name);
    return 0;
}

std::string FileHelper::under(const std::string& devicePath, std::string_view relative) const {
    return devicePath.empty() || relative.empty() ? "" : devicePath + m_folder + "/" + std::string(relative);
}

std::string FileHelper::getFullPathForSDCard(std::string_view relative) const {
    return under(AndroidDeviceInfor::getInstance().getSDCardFullPath(), relative);
}

std::string FileHelper::getFullPathForAppInstallPath(std::string_view relative) const {
    return under(AndroidDeviceInfor::getInstance().getAppInstallFullPath(), relative);
}

std::vector<std::string> FileHelper::candidates(std::string_view relative) const {
    // A place that is unavailable or has no path gives an empty string, which is dropped below. An
    // empty relative path therefore leaves no candidates.
    std::vector<std::string> paths{
        AndroidDeviceInfor::getInstance().isSDCardAvailable() ? getFullPathForSDCard(relative) : "",
        getFullPathForAppInstallPath(relative), std::string(relative)};
    std::erase(paths, "");
    return paths;
}

std::optional<std::string> FileHelper::getFullPathInResource(std::string_view relative) const {
    for (const auto& path : candidates(relative))
        if (isFileExist(path))
            return path;
    return std::nullopt;
}

std::optional<std::string> FileHelper::getFileDataInResource(std::string_view relative) const {
    // A file that exists but cannot be read does not end the search here, whereas
    // getFullPathInResource() stops at the first that exists.
    for (const auto& path : candidates(relative))
        if (auto bytes = getFileData(path))
            return bytes;
    return std::nullopt;
}

bool FileHelper::isFileExist(std::string_view path) {
    return engine::Files::exists(path);
}

std::optional<std::string> FileHelper::getFileData(std::string_view path) {
    return engine::Files::read(path);
}

std::string FileHelper::get_file_parent_path(std::string_view path) {
    // Keeping the separator lets a caller append a file name directly, also when the result is
    // empty.
    const size_t separator = path.find_last_of("/\\");
    return separator == path.npos ? "" : std::string(path.substr(0, separator + 1));
}

std::string FileHelper::get_file_size_txt(int64_t size) {
    constexpr std::array kUnits{"Bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    if (size < 1024)
        return format("%lld%s", size, size < 0 ? "" : kUnits[0]);
    // Each unit spans 10 bits. 1536 is 11 bits wide, so the unit is (11 - 1) / 10 = 1, "KB"; the
    // whole part is 1536 >> 10 = 1 and the remainder 512 / 1024 gives "50". The largest int64_t
    // reaches unit 6, the last in the table.
    const int unit = (std::bit_width(static_cast<uint64_t>(size)) - 1) / 10;
    const int bits = 10 * unit;
    const double fraction = std::ldexp(static_cast<double>(size % (int64_t{1} << bits)), -bits);
    // For very large sizes the remainder can round up to 1.0 as a double; the cap then prints 99
    // and not a three-digit 100.
    return format("%lld.%02d%s", size >> bits, std::min(static_cast<int>(fraction * 100), 99), kUnits[unit]);
}

FileHelper::ImageType FileHelper::get_image_type(std::string_view path) {
    // In this order, so that "a.png.jpg" is a PNG.
    static constexpr std::pair<std::string_view, ImageType> kTypes[] = {
        {".png", ImageType::Png},  {".jpg", ImageType::Jpeg},  {".jpeg", ImageType::Jpeg},
        {".tif", ImageType::Tiff}, {".webp", ImageType::WebP},
    };
    const std::string lower = Encoding::toLower(path);
    for (const auto& [extension, type] : kTypes)
        if (lower.find(extension) != lower.npos)
            return type;
    return ImageType::Unknown;
}

bool FileHelper::is_image_pvr(std::string_view path) {
    return Encoding::toLower(path).find(".pvr") != std::string::npos;
}

} // namespace game
