/*
 * Pins the frame bytes exactly, then runs appendFrame output back through FrameReader. A frame is
 * an eight-byte header plus the body, and what follows the two length bytes is scrambled with a
 * key taken from the length. A reader is fed bytes, drained with next() until it yields nothing,
 * and asked through broken() whether it gave up.
 */
#include "protocol/Frame.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

using Stream = std::vector<uint8_t>;

const Stream kBody{0x41, 0x00, 0xFF, 0xF4};
// Length 12, so each later byte b travels as 255 - (b + 12).
const Stream kFrame{0x0C, 0x00, 0xEB, 0xF3, 0xEB, 0xF3, 0xF3, 0xF3, 0xB2, 0xF3, 0xF4, 0xFF};

Stream framed(const Stream& body) {
    Stream stream;
    EXPECT_TRUE(appendFrame(stream, body));
    return stream;
}

void collect(FrameReader& reader, std::span<const uint8_t> bytes, std::vector<Stream>& bodies) {
    reader.feed(bytes);
    while (const auto body = reader.next())
        bodies.emplace_back(body->begin(), body->end());
}

TEST(Frame, IsScrambledByItsOwnLength) {
    EXPECT_EQ(framed(kBody), kFrame);

    // 247 body bytes and 8 of header make 255, where the key wraps to 0 and b travels as 255 - b,
    // so 0x41 becomes 0xBE. At 514 the key is 514 - 2 * 255 = 4, and 0x41 becomes 255 - (65 + 4) =
    // 0xBA.
    Stream inverted{0xFF, 0x00, 0x04, 0xFF, 0x04, 0xFF, 0xFF, 0xFF};
    inverted.resize(255, 0xBE);
    EXPECT_EQ(framed(Stream(247, 0x41)), inverted);

    Stream longest{0x02, 0x02, 0xFD, 0xFA, 0xFD, 0xFA, 0xFB, 0xFB};
    longest.resize(514, 0xBA);
    EXPECT_EQ(framed(Stream(506, 0x41)), longest);
}

TEST(Frame, RefusesABodyOf507Bytes) {
    Stream stream;
    EXPECT_FALSE(appendFrame(stream, Stream(507)));
    // A refused body must leave the stream as it was, without a partial header.
    EXPECT_TRUE(stream.empty());
}

TEST(FrameReader, FindsTheBodiesAfterTheOpeningTextWhereverTheStreamIsSplit) {
    const std::string opening = openingText("gate.example");
    ASSERT_EQ(opening, "GET / HTTP/1.1\r\nHost:gate.example:8005\r\n\r\n");
    const std::vector<Stream> sent{kBody, {}, Stream(506, 7)};
    Stream stream(opening.begin(), opening.end());
    for (const Stream& body : sent)
        ASSERT_TRUE(appendFrame(stream, body));

    // At both end points one feed is empty. The cuts between fall inside opening text, headers and
    // bodies, so partial input has to survive from one feed to the next.
    for (size_t split = 0; split <= stream.size(); ++split) {
        FrameReader reader(FrameReader::Start::OpeningText);
        std::vector<Stream> bodies;
        collect(reader, std::span(stream).first(split), bodies);
        collect(reader, std::span(stream).subspan(split), bodies);
        ASSERT_EQ(bodies, sent) << "split at " << split;
    }
}

TEST(FrameReader, IgnoresTheReservedWord) {
    Stream frame = kFrame;
    frame[6] = frame[7] = 0x55;
    FrameReader reader;
    std::vector<Stream> bodies;
    collect(reader, frame, bodies);
    EXPECT_EQ(bodies, std::vector<Stream>{kBody});
}

TEST(FrameReader, GivesUpOnAnOpeningTextThatNeverEnds) {
    FrameReader reader(FrameReader::Start::OpeningText);
    reader.feed(Stream(2000, 'x'));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

TEST(FrameReader, GivesUpOnAnOverlongOpeningTextThatArrivesInOnePiece) {
    // This text does end, and a valid frame follows it, so finding the end must not bypass the
    // length limit.
    const std::string opening = openingText(std::string(2000, 'x'));
    Stream stream(opening.begin(), opening.end());
    ASSERT_TRUE(appendFrame(stream, kBody));
    FrameReader reader(FrameReader::Start::OpeningText);
    reader.feed(stream);
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

} // namespace
} // namespace protocol
