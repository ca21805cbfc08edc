/*
 * Turns encoded pictures into straight-alpha RGBA and back. requireImage picks the decoder by
 * content: the engine's own for PVR and its container, SDL_image for the rest. It throws on bad
 * input, which decodeImage turns into a log line and no image; loadImage adds the reading of the
 * file. The texture key is shared state that must be set before a container is opened. Saving
 * encodes into memory first and only then writes the file.
 */
#include "engine/io/Image.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFormats.h"

#include <SDL_image.h>

#include <memory>

namespace engine {

namespace {

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

TextureKey g_textureKey{};

Image decodeWithLibrary(std::string_view bytes) {
    // Inspected first, so that the library is not given a picture whose size or structure was
    // rejected.
    const ImageFormat format = inspectImage(bytes);
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    require(rgba != nullptr, SDL_GetError());

    // Rows of four-byte pixels are never padded.
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    Image image{rgba->w, rgba->h, {pixels, pixels + rgba->pitch * rgba->h}};
    // The library's TIFF reader returns colours multiplied by alpha, while an Image keeps them
    // straight.
    if (format == ImageFormat::Tiff)
        unpremultiply(image);
    return image;
}

/// A stream that appends to `bytes`.
Stream streamInto(std::string& bytes) {
    Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    // SDL expects the number of items written, not of bytes.
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Nothing is moved: the position is always the end of the string.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    stream->close = [](SDL_RWops* self) { return SDL_FreeRW(self), 0; };
    return stream;
}

bool encode(const Image& image, bool asJpeg, std::string& bytes) {
    // The surface borrows image.pixels without knowing how many there are, so a 2 by 3 picture
    // must hold exactly 24 bytes. The product is taken in 64 bits, since large sides would
    // overflow an int.
    if (image.width <= 0 || image.height <= 0 || std::ssize(image.pixels) != int64_t{4} * image.width * image.height)
        return SDL_SetError("the picture is empty or inconsistent"), false;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                             image.height, 32, image.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    const Stream stream = streamInto(bytes);
    return surface && (asJpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), SDL_FALSE, kJpegQuality)
                              : IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE)) == 0;
}

} // namespace

void setTextureKey(const TextureKey& key) {
    g_textureKey = key;
}

Image requireImage(std::string_view bytes) {
    if (isPvrContainer(bytes))
        return decodePvr(openPvrContainer(bytes, g_textureKey));
    return isPvr(bytes) ? decodePvr(bytes) : decodeWithLibrary(bytes);
}

std::optional<Image> decodeImage(std::string_view bytes, std::string_view nameForLog) {
    return readOrReport(nameForLog, [&] { return requireImage(bytes); });
}

std::optional<Image> loadImage(const std::filesystem::path& path) {
    const auto bytes = Files::readOrLog(path);
    return bytes ? decodeImage(*bytes, path.native()) : std::nullopt;
}

bool saveImage(const Image& image, const std::filesystem::path& path) {
    std::string bytes;
    if (encode(image, path.extension() == ".jpg" || path.extension() == ".jpeg", bytes))
        return Files::write(path, bytes);
    // Only a failed encoding gets here; Files::write logs its own failures.
    logLine("Cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
}

} // namespace engine
