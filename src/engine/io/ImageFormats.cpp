/*
 * Checks picture headers before an image library decodes them. inspectImage finds the format by
 * its first bytes and runs the matching inspector, which reads the sides, holds them to the size
 * limit and looks for signs that the data is cut short. Header numbers are read through numberAt,
 * which throws past the end, so the inspectors can follow offsets found in the data without
 * checking them first. unpremultiply stands apart and works on decoded pixels.
 */
#include "engine/io/ImageFormats.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::endian kBig = std::endian::big;

void inspectPng(std::string_view bytes) {
    // The sides follow the 8-byte signature and the length and name of the first chunk, 4 bytes
    // each.
    requireSaneSize(numberAt(bytes, 16, 4, kBig), numberAt(bytes, 20, 4, kBig));
    require(bytes.rfind("IEND") != bytes.npos, "the picture is cut short");
}

void inspectJpeg(std::string_view bytes) {
    constexpr uint32_t kFill = 0xFF, kBaseline = 0xC0, kProgressive = 0xC2, kScan = 0xDA;
    bool sized = false;
    size_t at = 2;
    for (uint32_t marker; (marker = numberAt(bytes, at + 1, 1)) != kScan;) {
        // Markers without a length have no place here, and would let the decoder see other segments than we do.
        require(numberAt(bytes, at, 1) == kFill && marker >= kBaseline && (marker < 0xD0 || marker > kScan),
                "the picture is damaged");
        if (marker >= kBaseline && marker <= kProgressive) {
            requireSaneSize(numberAt(bytes, at + 7, 2, kBig), numberAt(bytes, at + 5, 2, kBig));
            sized = true;
        }
        // A segment's length counts its own two bytes but not the marker: a segment at 2 with
        // length 16 puts the next one at 20. A fill byte is stepped over alone.
        at += marker == kFill ? 1 : 2 + numberAt(bytes, at + 2, 2, kBig);
    }
    require(sized, "an unsupported kind of JPEG");
    require(bytes.find("\xFF\xD9", at) != bytes.npos, "the picture is cut short");
}

/// The values of a tag in the first directory.
std::vector<uint32_t> tiffValues(std::string_view bytes, uint32_t tag) {
    constexpr size_t kEntrySize = 12;
    constexpr uint32_t kShort = 3, kLong = 4;
    const std::endian order = bytes[0] == 'M' ? kBig : std::endian::little;
    const auto read = [&](size_t offset, size_t size) { return numberAt(bytes, offset, size, order); };

    std::vector<uint32_t> values;
    const size_t directory = read(4, 4);
    for (size_t entry = directory + 2, left = read(directory, 2); left > 0; entry += kEntrySize, --left) {
        if (read(entry, 2) != tag)
            continue;
        const uint32_t type = read(entry + 2, 2);
        require(type == kShort || type == kLong, "the picture is damaged");
        const size_t size = type == kShort ? 2 : 4, count = read(entry + 4, 4);
        // Values of up to 4 bytes together sit in the entry itself, as two shorts do; otherwise it
        // holds their offset.
        const size_t first = size * count <= 4 ? entry + 8 : read(entry + 8, 4);
        for (size_t i = 0; i < count; ++i)
            values.push_back(read(first + i * size, size));
        break;
    }
    return values;
}

void inspectTiff(std::string_view bytes) {
    constexpr uint32_t kWidth = 256, kHeight = 257, kStripOffsets = 273, kStripSizes = 279;
    const auto width = tiffValues(bytes, kWidth), height = tiffValues(bytes, kHeight);
    const auto offsets = tiffValues(bytes, kStripOffsets), sizes = tiffValues(bytes, kStripSizes);
    require(!width.empty() && !height.empty() && !offsets.empty() && offsets.size() == sizes.size(),
            "an unsupported kind of TIFF");
    requireSaneSize(width[0], height[0]);
    // Added in 64 bits, since an offset near 4 GiB plus a size would wrap to a small number.
    for (size_t i = 0; i < offsets.size(); ++i)
        require(uint64_t{offsets[i]} + sizes[i] <= bytes.size(), "the picture is cut short");
}

void inspectWebP(std::string_view bytes) {
    constexpr uint32_t kSideMask = 0x3FFF;
    require(numberAt(bytes, 4, 4) <= bytes.size() - 8, "the picture is cut short");
    switch (numberAt(bytes, 15, 1)) {
    case 'X': return requireSaneSize(numberAt(bytes, 24, 3) + 1, numberAt(bytes, 27, 3) + 1);
    case ' ': return requireSaneSize(numberAt(bytes, 26, 2) & kSideMask, numberAt(bytes, 28, 2) & kSideMask);
    case 'L': {
        // Both sides are stored less one, in 14 bits each: 0x3FC1FF gives 0x1FF + 1 = 512 wide and
        // 0xFF + 1 = 256 high.
        const uint32_t sides = numberAt(bytes, 21, 4);
        return requireSaneSize((sides & kSideMask) + 1, (sides >> 14 & kSideMask) + 1);
    }
    default: throw BadInput("an unsupported kind of WebP");
    }
}

} // namespace

uint32_t numberAt(std::string_view bytes, size_t offset, size_t size, std::endian order) {
    // Compared by subtraction, because offset + size could wrap.
    require(offset <= bytes.size() && size <= bytes.size() - offset, "the picture is cut short");
    uint32_t number = 0;
    for (size_t i = 0; i < size; ++i)
        number = number << 8 | static_cast<uint8_t>(bytes[offset + (order == kBig ? i : size - 1 - i)]);
    return number;
}

void requireSaneSize(uint32_t width, uint32_t height) {
    require(std::min(width, height) > 0 && std::max(width, height) <= Image::kMaxSide, "the picture's size is absurd");
}

ImageFormat inspectImage(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The TIFF marks contain a zero byte, so they need the sv suffix to keep their full length.
    static constexpr struct {
        std::string_view magic;
        ImageFormat format;
        void (*inspect)(std::string_view);
    } kFormats[] = {
        {"\x89PNG", ImageFormat::Png, inspectPng},   {"\xFF\xD8", ImageFormat::Jpeg, inspectJpeg},
        {"II*\0"sv, ImageFormat::Tiff, inspectTiff}, {"MM\0*"sv, ImageFormat::Tiff, inspectTiff},
        {"RIFF", ImageFormat::WebP, inspectWebP},
    };
    for (const auto& known : kFormats) {
        if (bytes.starts_with(known.magic)) {
            known.inspect(bytes);
            return known.format;
        }
    }
    throw BadInput("not a picture of a known format");
}

void unpremultiply(Image& image) {
    for (size_t at = 0; at < image.pixels.size(); at += 4) {
        const int alpha = image.pixels[at + 3];
        // Divides by alpha with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Colours
        // under alpha 0 cannot be recovered and stay as they are; the cap is for a colour greater
        // than its alpha.
        for (size_t i = at; alpha > 0 && i < at + 3; ++i)
            image.pixels[i] = static_cast<uint8_t>(std::min(255, (image.pixels[i] * 255 + alpha / 2) / alpha));
    }
}

} // namespace engine
