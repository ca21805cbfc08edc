// Pictures in memory, and the file formats they are read from and saved to.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// RGBA8888 with straight alpha, top row first.
struct Image {
    static constexpr int kMaxSide = 4096;

    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

using TextureKey = std::array<uint32_t, 4>;

/// The key that encrypted ".pvr.ccz" files are read with.
void setTextureKey(const TextureKey& key);

/// Reads PNG, JPEG, TIFF, WebP, PVR and ".pvr.ccz", told apart by content. A failure is one log line.
std::optional<Image> decodeImage(std::string_view bytes, std::string_view nameForLog);
std::optional<Image> loadImage(const std::filesystem::path& path);
/// JPEG for the extensions ".jpg" and ".jpeg", else PNG.
bool saveImage(const Image& image, const std::filesystem::path& path);

} // namespace engine
