// Finds a resource: in the resource folder on the SD card, then under the install path, then among the packaged assets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FileHelper {
public:
    static FileHelper& getInstance();
    static void destroyInstance();

    /// Names the resource folder; -1 for an empty name.
    int setGameResourcePath(std::string_view name);

    /// Where the file would lie, whether or not it does. Empty without a relative path or a device path.
    std::string getFullPathForSDCard(std::string_view relative) const;
    std::string getFullPathForAppInstallPath(std::string_view relative) const;
    /// The places to try, in order. The last is the relative path itself, which the engine takes from the assets.
    std::vector<std::string> candidates(std::string_view relative) const;

    std::optional<std::string> getFullPathInResource(std::string_view relative) const;
    std::optional<std::string> getFileDataInResource(std::string_view relative) const;

    static bool isFileExist(std::string_view path);
    static std::optional<std::string> getFileData(std::string_view path);

    /// Up to and including the last separator of either kind.
    static std::string get_file_parent_path(std::string_view path);
    /// Such as "1023Bytes" or "1.50KB".
    static std::string get_file_size_txt(int64_t size);

    /// The picture format that a name gives, found anywhere in it, whatever its case.
    enum class ImageType { Jpeg, Png, Tiff, WebP, Unknown };
    static ImageType get_image_type(std::string_view path);
    /// Also for the compressed ".pvr.ccz".
    static bool is_image_pvr(std::string_view path);

private:
    std::string under(const std::string& devicePath, std::string_view relative) const;

    std::string m_folder = "/vemogameres";
};

/// The folders under the device's root path.
inline constexpr char kResourceFolder[] = "vemo_qeb_data";
inline constexpr char kCacheFolder[] = "vemo_cache";

} // namespace game
