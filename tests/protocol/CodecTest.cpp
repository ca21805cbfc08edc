/*
 * Pins down the byte-level rules that messages rely on: number widths, text conversion, list
 * counts, and what happens at either end of a body. A reader moves through a body and a writer
 * appends to one, so several tests read a second value merely to see where the first left the
 * position.
 */
#include "protocol/Codec.h"

#include "Bytes.h"
#include "protocol/records/ItemRecords.h"

namespace protocol {
namespace {

// The defaults differ from zero so that a field the reader never touched would show. A bool passed
// to io takes one byte, while io.flag takes four.
struct Numbers {
    uint32_t word = 9;
    int16_t half = 9;
    int8_t byte = 9;
    bool small = true;
    bool wide = true;
    float real = 9;

    void fields(auto& io) {
        io(word, half, byte, small);
        io.flag(wide);
        io(real);
    }
    bool operator==(const Numbers&) const = default;
};

Body wideField(std::string text, size_t units) {
    Body body;
    Codec::writing(body).text(text, units);
    return body;
}

std::string wideText(const Bytes& field, size_t units, size_t maxBytes = Codec::kUnlimited) {
    std::string text = "stale";
    Codec::reading(field.body()).text(text, units, maxBytes);
    return text;
}

TEST(Codec, NumbersAreLittleEndian) {
    expectRecord(Numbers{910004, -2, -1, true, true, 1.5f},
                 Bytes().hex("B4 E2 0D 00  FE FF  FF  01  01 00 00 00  00 00 C0 3F"));
}

TEST(Codec, ValuesPastTheEndReadAsZero) {
    Numbers numbers;
    Codec::reading({})(numbers);
    EXPECT_TRUE((numbers == Numbers{0, 0, 0, false, false, 0}));
}

TEST(Codec, AValueThatIsCutShortLeavesItsBytesToBeRead) {
    int16_t half = 9;
    int8_t byte = 0;
    Codec::reading(Body{0x7F})(half, byte);
    EXPECT_EQ(half, 0);
    EXPECT_EQ(byte, 0x7F);
}

// Three bytes cannot fill the grid, so it stays as constructed instead of being zeroed in part.
// They are too few for the following int32_t as well, which reads as 0.
TEST(Codec, AMissingBlockKeepsItsDefaults) {
    SCommunityEquipGridInfo grid;
    int32_t after = 9;
    Codec::reading(Body{1, 2, 3})(grid, after);
    EXPECT_TRUE(grid == SCommunityEquipGridInfo{});
    EXPECT_EQ(after, 0);
}

// The limit is 1000 bytes: from 999, a word would reach 1003 and one wide unit 1001, so neither
// leaves a partial value, while a single byte still fits.
TEST(Codec, AValueThatDoesNotFitIsLeftOutWhole) {
    Body body(999);
    append(body, uint32_t{1});
    std::string text = "a";
    Codec::writing(body).text(text, 1);
    EXPECT_EQ(body.size(), 999u);
    append(body, uint8_t{1});
    EXPECT_EQ(body.size(), 1000u);
}

TEST(Codec, AnOversizedBodyHasNoId) {
    EXPECT_EQ(messageId(Bytes(910004).zeros(996).body()), 910004u);
    EXPECT_EQ(messageId(Bytes(910004).zeros(997).body()), 0u);
}

// The width counts UTF-8 bytes going in as well as units coming out. A three-byte character
// therefore needs width 3 although it fills one unit; at width 2 its sequence is incomplete and is
// dropped. U+1F600 keeps only its low 16 bits, F600.
TEST(Codec, AWideFieldTakesAtMostItsWidthInSourceBytes) {
    const struct {
        const char* text;
        size_t units;
        const char* field;
    } cases[] = {
        {"ab", 4, "61 00 62 00 00 00 00 00"},
        {"abc", 2, "61 00 62 00"},
        {"\xC3\xA9", 2, "E9 00 00 00"},
        {"\xE4\xB8\xAD", 3, "2D 4E 00 00 00 00"},
        {"\xE4\xB8\xAD", 2, "00 00 00 00"},
        {"a\xE4\xB8", 4, "61 00 00 00 00 00 00 00"},
        {"\xF0\x9F\x98\x80", 4, "00 F6 00 00 00 00 00 00"},
        {"\x80\x80\x84\xB8\xADz", 6, "2D 4E 7A 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& [text, units, field] : cases)
        EXPECT_EQ(wideField(text, units), Bytes().hex(field).body()) << field;
}

TEST(Codec, WideTextIsReadUpToItsFirstZeroOrTheEnd) {
    EXPECT_EQ(wideText(Bytes().hex("61 00 E9 00 2D 4E"), 3), "a\xC3\xA9\xE4\xB8\xAD");
    EXPECT_EQ(wideText(Bytes().hex("61 00 00 00 62 00"), 3), "a");
    EXPECT_EQ(wideText(Bytes().hex("61 00 62 00"), 1), "a");
    EXPECT_EQ(wideText(Bytes().hex("61 00 62"), 8), "a");
    EXPECT_EQ(wideText(Bytes().hex("3D D8"), 1), "\xED\xA0\xBD");
    // Each of the first two characters needs three bytes, so the second would pass the limit of 5.
    // Reading stops there, and the "a" that would still fit is not taken.
    EXPECT_EQ(wideText(Bytes().hex("2D 4E 2D 4E 61 00"), 3, 5), "\xE4\xB8\xAD");
}

TEST(Codec, NarrowTextEndsAtAZeroAndRawBytesDoNot) {
    const Body field{'a', 0, 'b', 'c', 0, 'd'};
    std::string narrow, raw;
    Codec reader = Codec::reading(field);
    reader.narrowText(narrow, 3);
    reader.bytes(raw, INT32_MAX);
    EXPECT_EQ(narrow, "a");
    EXPECT_EQ(raw, std::string("c\0d", 3));

    Body written;
    Codec::writing(written).narrowText(narrow, 2);
    Codec::writing(written).bytes(raw, 1);
    EXPECT_EQ(written, (Body{'a', 0, 'c'}));
}

// The value read afterwards shows where the list ended. With count 3 and room 1, entries 2 and 3
// are passed over and 4 follows. With INT32_MAX, three entries fit, the two spare bytes are used
// up too, and 0 follows. Negative counts act like zero.
TEST(Codec, AListIsCappedByTheBytesLeftAndByItsRoom) {
    const struct {
        int32_t count;
        size_t room;
        std::vector<int32_t> entries;
        int16_t after;
    } cases[] = {
        {2, 9, {1, 2}, 3}, {3, 1, {1}, 4}, {INT32_MAX, 9, {1, 2, 3}, 0}, {-1, 9, {}, 1}, {0, 9, {}, 1},
    };
    for (const auto& expected : cases) {
        const Body body = Bytes().words({expected.count, 1, 2, 3}).halves({4}).body();
        std::vector<int32_t> entries{99};
        int16_t after = 99;
        Codec reader = Codec::reading(body);
        reader.countedList(entries, expected.room);
        reader(after);
        EXPECT_EQ(entries, expected.entries) << expected.count;
        EXPECT_EQ(after, expected.after) << expected.count;
    }
}

} // namespace
} // namespace protocol
