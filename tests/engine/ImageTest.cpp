/*
 * Decodes one small picture from several file formats and compares the pixels, then damages the
 * files to see that they are refused. The fixtures carry the same picture, so one set of expected
 * pixels serves them all. The texture key is shared state, and a test that decodes the encrypted
 * file sets it first.
 */
#include "engine/io/Image.h"

#include "engine/base/Color.h"
#include "engine/io/Files.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

constexpr TextureKey kKey{1, 2, 3, 0xA0B0C0D0};
// All show 3 x 2 blue pixels, of which the top-left one is half-transparent red.
constexpr const char* kFixtures[] = {"picture.png", "picture.tiff",  "picture.webp",
                                     "picture.pvr", "plain.pvr.ccz", "encrypted.pvr.ccz"};

std::string fixture(std::string_view name) {
    // A fixture that can't be read makes value() throw, so the test fails here and not on an empty
    // picture.
    return Files::read(support::sourceDir() / "tests/engine/fixtures" / name).value();
}

Rgba pixel(const Image& image, size_t index) {
    const uint8_t* bytes = &image.pixels.at(index * 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

// Asks for exactly one log line, holding both the picture's name and the reason. A refusal that
// logs twice, or not at all, fails.
void expectRejected(std::string_view bytes, const char* reason = "") {
    const support::LogCapture log;
    EXPECT_FALSE(decodeImage(bytes, "bad.pic")) << bytes.size() << " bytes";
    EXPECT_THAT(log.lines(), ElementsAre(AllOf(HasSubstr("bad.pic"), HasSubstr(reason))));
}

TEST(Image, EveryFormatGivesStraightAlphaWithTheTopRowFirstAndNothingWhenCutShort) {
    setTextureKey(kKey);
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::string bytes = fixture(name);
        const auto image = decodeImage(bytes, name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 3);
        // Straight alpha keeps red at 255; multiplied by its alpha it would be 128.
        EXPECT_EQ(pixel(*image, 0), (Rgba{255, 0, 0, 128}));
        EXPECT_EQ(pixel(*image, 5), (Rgba{0, 0, 255, 255}));

        // A PNG is whole without the checksum that ends it.
        for (size_t size = 0; size + 4 < bytes.size(); ++size)
            expectRejected(bytes.substr(0, size));
    }
}

TEST(Image, AnAbsurdSizeIsRefusedBeforeAnythingIsAllocated) {
    const std::pair<const char*, size_t> sizeFields[] = {
        {"picture.png", 18}, {"picture.tiff", 19}, {"picture.webp", 22}, {"picture.pvr", 26}, {"plain.pvr.ccz", 11}};
    // One byte of a size field is enough: in the PNG, the width 0x00000003 becomes 0x00007F03, or
    // 32515.
    for (const auto& [name, offset] : sizeFields)
        expectRejected(fixture(name).replace(offset, 1, "\x7F"), "absurd");
}

TEST(Image, AnEncryptedTextureNeedsItsKeyAndAllItsBytes) {
    std::string bytes = fixture("encrypted.pvr.ccz");
    setTextureKey({1, 2, 3, 4});
    expectRejected(bytes, "key");
    setTextureKey(kKey);
    // One flipped bit under the right key has to be told apart from a wrong key.
    bytes[40] ^= 1;
    expectRejected(bytes, "damaged");
}

TEST(Image, EveryPvrPixelFormatWidensToRgba) {
    // A format is four channel letters followed by the bits of each, written in octal, so \10 is
    // 8. Packed pixels are stored low byte first: \x34\x12 is 0x1234, and its four-bit channels
    // widen to 0x11, 0x22, 0x33 and 0x44. The flag 2 in the last case marks colours multiplied by
    // alpha, which are divided out again: 0x11 * 255 / 0x33 = 85.
    const struct {
        std::string format, stored;
        Rgba wanted;
        char flags = 0;
    } cases[] = {
        {"bgra\10\10\10\10", "\1\2\3\4", {3, 2, 1, 4}},
        {"rgb\0\10\10\10\0"s, "\1\2\3", {1, 2, 3, 255}},
        {"rgba\4\4\4\4", "\x34\x12", {0x11, 0x22, 0x33, 0x44}},
        {"rgba\5\5\5\1", "\x01\xF8", {255, 0, 0, 255}},
        {"rgb\0\5\6\5\0"s, "\xE0\x07", {0, 255, 0, 255}},
        {"la\0\0\10\10\0\0"s, "\1\2", {1, 1, 1, 2}},
        {"l\0\0\0\10\0\0\0"s, "\7", {7, 7, 7, 255}},
        {"a\0\0\0\10\0\0\0"s, "\7", {255, 255, 255, 7}},
        {"rgba\10\10\10\10", "\x33\x11\0\x33"s, {255, 85, 0, 0x33}, 2},
    };
    std::string header = fixture("picture.pvr").substr(0, 56);
    // Height and width become 1, so that the few stored bytes make a whole picture.
    header[24] = header[28] = 1;
    for (const auto& [format, stored, wanted, flags] : cases) {
        header[4] = flags;
        // Eight bytes replace eight, so the header keeps its length and can be used again for the
        // next case.
        EXPECT_EQ(pixel(decodeImage(header.replace(8, 8, format) + stored, "pvr").value(), 0), wanted) << format;
    }
    expectRejected(header.replace(8, 8, "\3\0\0\0\0\0\0\0"s) + "12345678", "compressed");
}

TEST(Image, ASavedPictureTakesItsFormatFromItsName) {
    const support::TempDir dir;
    const Image image = decodeImage(fixture("picture.png"), "png").value();
    ASSERT_TRUE(saveImage(image, dir.path() / "a.png"));
    ASSERT_TRUE(saveImage(image, dir.path() / "a.jpg"));

    // PNG loses nothing, so the pixels must match exactly, alpha included.
    EXPECT_EQ(loadImage(dir.path() / "a.png").value().pixels, image.pixels);
    const std::string jpeg = Files::read(dir.path() / "a.jpg").value();
    EXPECT_TRUE(jpeg.starts_with("\xFF\xD8"));
    // JPEG is lossy, so blue is merely required to be strong.
    EXPECT_GT(pixel(decodeImage(jpeg, "jpeg").value(), 5).b, 150);
    // Takes away the two-byte end marker and three bytes before it. The decoder must refuse this
    // rather than fill in the rest.
    expectRejected(jpeg.substr(0, jpeg.size() - 5), "cut short");
}

} // namespace
} // namespace engine
