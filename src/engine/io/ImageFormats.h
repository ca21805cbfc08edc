// The layouts of picture files, as far as the engine reads them itself. All of these throw BadInput.
#pragma once

#include "engine/io/Image.h"
#include "engine/io/Parsing.h"

#include <bit>

namespace engine {

/// An unsigned number of up to four bytes.
uint32_t numberAt(std::string_view bytes, size_t offset, size_t size, std::endian order = std::endian::little);
void requireSaneSize(uint32_t width, uint32_t height);

/// The formats that the image library decodes.
enum class ImageFormat { Png, Jpeg, Tiff, WebP };

/// Tells the format, and rejects what the library would allocate for blindly or quietly patch up.
ImageFormat inspectImage(std::string_view bytes);

/// PVR files and their compressed container; docs/textures.md describes both.
bool isPvr(std::string_view bytes);
Image decodePvr(std::string_view bytes);
bool isPvrContainer(std::string_view bytes);
std::string openPvrContainer(std::string_view bytes, const TextureKey& key);

void unpremultiply(Image& image);

} // namespace engine
