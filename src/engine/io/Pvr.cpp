/*
 * Decodes uncompressed PVR pictures into images of four 8-bit channels, and opens containers that
 * hold a deflated and possibly encrypted stream. decodePvr() finds the pixel layout in a table,
 * checks that the pixels are all there and then copies or unpacks them. openPvrContainer() checks
 * the container's header, decrypts if it says so and inflates; it returns plain bytes and leaves
 * decoding to the caller. Failures in both leave as BadInput.
 */
#include "engine/io/ImageFormats.h"

#include <sodium.h>

#include <algorithm>

namespace engine {

namespace {

constexpr size_t kPvrHeaderSize = 52;
constexpr uint32_t kPremultipliedFlag = 2;

constexpr size_t kContainerHeaderSize = 12;
constexpr uint32_t kContainerVersion = 1;
constexpr uint32_t kPlain = 0, kEncrypted = 1;
// The largest picture, with room for its mipmaps.
constexpr size_t kMaxInflatedSize = size_t{Image::kMaxSide} * Image::kMaxSide * 6;

/// A PVR pixel format names up to four channels, then gives their widths in bits.
struct PixelFormat {
    std::string_view channels;
    std::array<uint32_t, 4> bits;

    size_t size() const { return (bits[0] + bits[1] + bits[2] + bits[3]) / 8; }
};

// The 8-bit rgba row must stay first: decodePvr() compares with its address to choose the plain
// copy. Widths left out are zero and must be zero in the file too.
constexpr PixelFormat kPixelFormats[] = {
    {"rgba", {8, 8, 8, 8}},
    {"bgra", {8, 8, 8, 8}},
    {"rgb", {8, 8, 8}},
    {"rgba", {4, 4, 4, 4}},
    {"rgba", {5, 5, 5, 1}},
    {"rgb", {5, 6, 5}},
    {"la", {8, 8}},
    {"l", {8}},
    {"a", {8}},
};

const PixelFormat& pixelFormatOf(std::string_view bytes) {
    std::array<uint32_t, 4> bits;
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = numberAt(bytes, 12 + i, 1);
    // Short names are padded with zero bytes, so "rgb\0" compares as "rgb"; without a zero, find()
    // gives npos and all four letters count.
    const std::string_view names = bytes.substr(8, 4);
    for (const PixelFormat& format : kPixelFormats) {
        if (format.bits == bits && format.channels == names.substr(0, names.find('\0')))
            return format;
    }
    throw BadInput("a compressed or unknown PVR pixel format");
}

void unpackPixel(const PixelFormat& format, std::string_view stored, uint8_t* rgba) {
    // Whole-byte channels are stored in order; narrower ones fill a little-endian word from its top.
    const uint32_t word =
        numberAt(stored, 0, stored.size(), format.bits[0] == 8 ? std::endian::big : std::endian::little);
    // Channels are taken from the top bit down: widths of 5, 6 and 5 give shifts of 11, 5 and 0.
    size_t shift = stored.size() * 8;
    for (size_t i = 0; i < format.channels.size(); ++i) {
        shift -= format.bits[i];
        const uint32_t most = (1u << format.bits[i]) - 1;
        // Widens to 0..255 with rounding: a five-bit 16 gives (16 * 255 + 15) / 31 = 132, and 31
        // gives 255.
        const auto value = static_cast<uint8_t>(((word >> shift & most) * 255 + most / 2) / most);
        // Grey fills red, green and blue. Other letters go to their place in "rgba", so the b that
        // opens "bgra" lands at index 2.
        if (format.channels[i] == 'l')
            std::fill_n(rgba, 3, value);
        else
            rgba[std::string_view("rgba").find(format.channels[i])] = value;
    }
}

std::string decrypt(std::string_view container, const TextureKey& key) {
    constexpr size_t kNonceEnd = kContainerHeaderSize + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    // The container is header, nonce, encrypted stream and tag. Without this check the subtraction
    // that sizes `stream` could wrap around.
    require(container.size() >= kNonceEnd + kTagSize, "the picture is cut short");
    // A repeated sodium_init() returns 1, which is no failure; only a negative result is.
    require(sodium_init() >= 0, "the cipher is not available");

    uint8_t keyBytes[sizeof key], cipherKey[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    // Takes the lowest byte of each word first on any machine: 0x0A0B0C0D gives 0D, 0C, 0B, 0A.
    // Another order would hash to another cipher key.
    for (size_t i = 0; i < sizeof keyBytes; ++i)
        keyBytes[i] = static_cast<uint8_t>(key[i / 4] >> i % 4 * 8);
    crypto_generichash(cipherKey, sizeof cipherKey, keyBytes, sizeof keyBytes, nullptr, 0);

    const auto* bytes = reinterpret_cast<const uint8_t*>(container.data());
    std::string stream(container.size() - kNonceEnd - kTagSize, '\0');
    // The header goes in as additional data: it stays readable but is covered by the tag, so a
    // changed size field fails just as a wrong key does.
    require(crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<uint8_t*>(stream.data()), nullptr, nullptr,
                                                       bytes + kNonceEnd, container.size() - kNonceEnd, bytes,
                                                       kContainerHeaderSize, bytes + kContainerHeaderSize,
                                                       cipherKey) == 0,
            "the texture key is wrong or the picture is damaged");
    return stream;
}

} // namespace

bool isPvr(std::string_view bytes) {
    return bytes.starts_with("PVR\3");
}

Image decodePvr(std::string_view bytes) {
    require(isPvr(bytes), "not a PVR file of version 3");
    const PixelFormat& format = pixelFormatOf(bytes);
    const uint32_t height = numberAt(bytes, 24, 4), width = numberAt(bytes, 28, 4);
    requireSaneSize(width, height);
    // The number at 48 is the length of what lies between the header and the pixels. It can be
    // near 4 GiB, so the sum is made in 64 bits.
    const uint64_t start = uint64_t{kPvrHeaderSize} + numberAt(bytes, 48, 4);
    const size_t count = size_t{width} * height, pixelSize = format.size();
    // Only the first picture is needed; bytes after it, such as smaller mipmaps, are ignored.
    require(start + count * pixelSize <= bytes.size(), "the picture is cut short");

    // Filling with 255 settles the channels that a format lacks: "rgb" pictures come out opaque
    // and "a" pictures white.
    Image image{static_cast<int>(width), static_cast<int>(height), std::vector<uint8_t>(count * 4, 255)};
    if (&format == &kPixelFormats[0]) {
        std::ranges::copy(bytes.substr(start, count * 4), reinterpret_cast<char*>(image.pixels.data()));
    } else {
        for (size_t i = 0; i < count; ++i)
            unpackPixel(format, bytes.substr(start + i * pixelSize, pixelSize), &image.pixels[i * 4]);
    }
    if (numberAt(bytes, 4, 4) & kPremultipliedFlag)
        unpremultiply(image);
    return image;
}

bool isPvrContainer(std::string_view bytes) {
    return bytes.starts_with("TVTX");
}

std::string openPvrContainer(std::string_view bytes, const TextureKey& key) {
    const uint32_t version = numberAt(bytes, 4, 2), protection = numberAt(bytes, 6, 2), size = numberAt(bytes, 8, 4);
    require(version == kContainerVersion && (protection == kPlain || protection == kEncrypted),
            "an unknown kind of texture container");
    // The size comes from the file, so it is bounded before inflateExactly() gets it.
    require(size <= kMaxInflatedSize, "the picture's size is absurd");
    return protection == kEncrypted ? inflateExactly(decrypt(bytes, key), size)
                                    : inflateExactly(bytes.substr(kContainerHeaderSize), size);
}

} // namespace engine
