/*
 * Checks the text layer from single bytes up to the loaded text tables. The first tests call
 * formatting, word joining, encoding and filtering as pure functions on literals. The later ones
 * write XML files through the Device fixture, load them and look keys up, because the result there
 * depends on which tables are loaded and in what order. Keys that were not found collect in a list
 * that the tests read back.
 */
#include "app/text/Text.h"

#include "app/Device.h"
#include "app/text/CMD5.h"
#include "app/text/Encoding.h"
#include "app/text/TextResource.h"
#include "app/text/Words.h"
#include "app/util/Filter.h"
#include "app/util/MathUtil.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using namespace Encoding;
using testing::ElementsAre;

TEST(Format, FillsPlaceholdersAsPrintfWould) {
    support::LogCapture log;
    // The argument's own type decides how it is printed, so the length modifiers need not match
    // it: 3u prints under %lu and INT64_MIN keeps all its digits.
    EXPECT_EQ(format("%s has %lu of %ld, %lld", "Ann", 3u, -4, INT64_MIN), "Ann has 3 of -4, -9223372036854775808");
    // Width counts the sign and precision does not: -9 under %04d gives -009, and -1 under %.3d
    // gives -001.
    EXPECT_EQ(format("%02d:%2d|%-3d|%+d|%04d|%.3d|%X", 5, 6, 7, 8, -9, -1, 255), "05: 6|7  |+8|-009|-001|FF");
    EXPECT_EQ(format("%.0f%% %.2f %g %f", 99.6, 1.f, 0.25, 2), "100% 1.00 0.25 2.000000");
    // Precision counts bytes, but a character is never split. Each ideograph takes three bytes, so
    // four bytes leave room for one.
    EXPECT_EQ(format("%.4s", "汉字"), "汉");
    // A percent sign that starts no supported conversion is printed as it stands and takes no
    // argument, so 8 still reaches %d. The spare argument is dropped without a log line.
    EXPECT_EQ(format("50% of %d%", 8, "spare"), "50% of 8%");
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST(Format, SurvivesAPatternThatDoesNotMatch) {
    support::LogCapture log;
    // Inserted text is not scanned again, so the argument "%s" comes out literally. %n is printed
    // and never writes through an argument.
    EXPECT_EQ(format("%s %d%n", 12, "%s"), "12 %s%n");
    EXPECT_EQ(format("a%sb"), "ab");
    EXPECT_EQ(log.lines().size(), 2u);
    // The width has more digits than an integer can hold, so it has to be limited before it is
    // used. The value alone needs 309 digits before the point.
    EXPECT_LT(format("%99999999999999999999.9999999f", 1e308).size(), 1000u);
}

// Empty pieces add no space, and a space that a piece already carries at its edge is not doubled:
// "Gained: ", "Ore", "", "Silver" gives three words with single spaces.
TEST(Words, StandApartByOneSpace) {
    const struct {
        std::string shown, expected;
    } cases[] = {
        {spaced({20000u, "Silver"}), "20000 Silver"},
        {spaced({100, " Gold"}), "100 Gold"},
        {spaced({7, ""}), "7"},
        {spaced({"Gained: ", "Ore", "", "Silver"}), "Gained: Ore Silver"},
        {spaced({"Absorbed, ", " Horoscope", "rose to ", 2, " Lv"}), "Absorbed, Horoscope rose to 2 Lv"},
        {labelled("EXP gained", 2520), "EXP gained: 2520"},
        {labelled("Quest accepted", "A New Morning"), "Quest accepted: A New Morning"},
        {labelled(" Gold", 5), "Gold: 5"},
        {counted("Plain Boots", 1), "Plain Boots X1"},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

TEST(Encoding, CountsAndDecodesUtf8) {
    const auto infor = get_utf8_str_infor("a\tb汉").value();
    // The tab is a character and ASCII but not visible, hence 4, 3, 3 and 2. The weighted count
    // adds 1 for a, 1 for b and 2 for the ideograph, which makes 4.
    EXPECT_EQ(std::tie(infor.characters, infor.ascii, infor.visible, infor.visibleAscii), std::tuple(4u, 3u, 3u, 2u));
    EXPECT_TRUE(infor.fitsIn16Bits);
    EXPECT_EQ(infor.weightedCount(2), 4u);
    EXPECT_FALSE(get_utf8_str_infor("😀")->fitsIn16Bits);
    EXPECT_TRUE(utf8_to_unicode("aé汉😀") == U"aé汉😀");
    // The three cases are a character cut after two of its three bytes, a continuation byte with
    // no lead, and a byte that UTF-8 never uses.
    for (const std::string_view malformed : {std::string_view("汉", 2), std::string_view("a\x80"), {"\xFF"}})
        EXPECT_FALSE(get_utf8_str_infor(malformed) || utf8_to_unicode(malformed));
}

TEST(Encoding, CutsOnlyBetweenCharacters) {
    EXPECT_EQ(get_real_word_index_in_utf8_str("汉字汉", 4, 2), 6u);
    // The result is a byte index. With a and b, 2 of the 3 columns are used and the ideograph
    // needs 2 more, so the cut falls right behind b, before the second tab.
    EXPECT_EQ(get_real_word_index_in_utf8_str("a\tb\t汉", 3, 2), 3u);
    EXPECT_EQ(get_real_word_index_in_utf8_str("汉", 1, 2), 0u);
    // The limit is in bytes: 1 + 3 + 3 makes 7, so a limit of 6 drops the whole last character.
    EXPECT_EQ(cut("a汉字", 6), "a汉");
    EXPECT_EQ(cut("a汉字", 7), "a汉字");
    EXPECT_EQ(withoutLastCharacter("aé"), "a");
}

TEST(Encoding, ConvertsEscapesAndDigests) {
    EXPECT_EQ(iconv_encoding_gbk_to_utf8("a\xBA\xBA"), "a汉");
    EXPECT_FALSE(iconv_encoding_gbk_to_utf8("\xBA"));
    // This form escapes every byte, letters too. The path form keeps letters and digits and
    // escapes slashes and dots, so a name stays one path segment.
    EXPECT_EQ(format_to_hexdig_hexdig("a b\n\xE6"), "%61%20%62%0A%E6");
    EXPECT_EQ(escapePathSegment("aZ9/../?%"), "aZ9%2F%2E%2E%2F%3F%25");
    EXPECT_EQ(CMD5::hexDigest("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Filter, RefusesAndMasksWordsInAnyCase) {
    // The empty word has to be skipped, since it would be found in every name. checkName returns
    // true when a forbidden word is found.
    const Filter filter({"aBc", "", "汉字", "*"});
    EXPECT_TRUE(filter.checkName("xABCx"));
    EXPECT_FALSE(filter.checkName("ab c"));
    // Each hit becomes three asterisks whatever its length: the two-character word occurs twice
    // and abc once, which gives nine.
    EXPECT_EQ(Filter({"abc", "汉字"}).checkContent("XABCx汉字汉字abc"), "X***x*********");
    // The asterisks put in are not searched again, otherwise the word "*" would keep growing the
    // text.
    EXPECT_EQ(filter.checkContent("a*"), "a***");
    EXPECT_TRUE(Filter::hasSpaceAtContent(" a\tb"));
    // A plain space does not count; the tab in the line above does.
    EXPECT_FALSE(Filter::hasSpaceAtContent(" a b"));
}

TEST_F(Device, TheForbiddenWordsAreTheFilterEntriesOfTheirList) {
    const auto list = [this](const std::string& root) {
        dir.write("assets/randomname/forbidden.xml",
                  "<" + root + "><w filter='Rude'/><w filter=''/><w/><w filter='bad'/></" + root + ">");
        return Filter::read();
    };
    EXPECT_TRUE(list("filters").checkName("a rude name"));
    EXPECT_EQ(list("filters").checkContent("bad or rude"), "*** or ***");
    EXPECT_FALSE(list("words").checkName("a rude name"));
}

struct Texts : Device {
    Texts() { TextResource::destroyInstance(); }

    TextResource& texts = TextResource::getInstance();
};

TEST_F(Texts, CommonTextsWinOverBaseTextsAndMissingKeysAreReported) {
    EXPECT_EQ(texts.loadCommonText(), -1);
    packageTable("base/data/base_text.xml", R"(<t both="base"/><t early="Hello %s"/>)");
    // Only the first attribute of an element is an entry, so "second" stays unknown. Of two
    // entries with the same key the later one wins.
    packageTable("text/common_text.xml", R"(<t both="old"/><t both="common" second="no"/><t/><t blank=""/>)");
    EXPECT_EQ(texts.loadBaseText(), 0);
    EXPECT_EQ(texts.loadCommonText(), 0);
    // Loading returns 0 when it read the file, 1 when the table was already loaded and -1 when
    // there was no file.
    EXPECT_EQ(texts.loadCommonText(), 1);

    EXPECT_EQ(text("both"_key), "common");
    EXPECT_EQ(formatText(TextKey(std::string("ear") + "ly"), "Ann"), "Hello Ann");
    EXPECT_EQ(text("second"_key, "fallback"), "fallback");
    // A blank entry counts as missing: it is reported and the fallback is formatted instead.
    EXPECT_EQ(formatTextOr("blank"_key, "%d left", 3), "3 left");
    texts.clearBaseTextDic();
    EXPECT_EQ(formatText("early"_key, "Ann"), "");
    // An empty key gives the fallback without a report, while getTextInCommon gives an empty text
    // for it.
    EXPECT_EQ(text({}, "fallback"), "fallback");
    EXPECT_EQ(texts.getTextInCommon({}, "fallback"), "");
    EXPECT_THAT(missing, ElementsAre("second", "blank", "early"));
}

TEST_F(Texts, AMalformedFileKeepsTheEntriesBeforeItsError) {
    for (const std::string damage : {"<t b=\"cut", "<t b/></root>", "</other>", ""}) {
        dir.write("assets/text/vip.xml", "<root><t a=\"kept\"/>" + damage);
        // Without this the entry from the previous round could answer for the new file.
        texts.clearVipTextDic();
        EXPECT_EQ(texts.loadVipText(), 0);
        EXPECT_EQ(texts.getTextInVip("a"_key), "kept") << damage;
    }
}

TEST_F(Texts, LoadingHintsComeFromTheBandsThatALevelHasReached) {
    for (const auto& [level, hintCount] : {std::pair{19, 10u}, {20, 16u}, {25, 23u}, {49, 30u}, {50, 32u}}) {
        missing.clear();
        // No hint texts are loaded, so each key drawn is reported as missing, and the distinct
        // reports are the hints open at that level. With at most 32 keys, 3000 draws leave
        // practically no chance that one stays undrawn.
        for (int draw = 0; draw < 3000; ++draw)
            texts.getRandomLoadingHint(level);
        const std::set keys(missing.begin(), missing.end());
        EXPECT_EQ(keys.size(), hintCount) << level;
        EXPECT_EQ(*keys.begin(), "HintItem_0_0");
    }
}

TEST_F(Texts, NumbersAndDurationsUseTheirWords) {
    // Without its unit word loaded the number is printed in full. With it, values from 10000 are
    // divided and cut, not rounded: 259999 gives 25W.
    EXPECT_EQ(MathUtil::getNumWithSymbolWanLimit(250000), "250000");
    packageTable("text/common_text.xml", R"(<t Cmn_NumWan="W"/><t battleArenaDay="d "/>)");
    texts.loadCommonText();
    EXPECT_EQ(MathUtil::getNumWithSymbolWanLimit(9999), "9999");
    EXPECT_EQ(MathUtil::getNumWithSymbolWanLimit(259999), "25W");
    // 90061 seconds are one day, one hour, one minute and one second. Below an hour the minutes
    // are padded with a space, and the day word brings its own.
    for (const auto& [seconds, shown] : {std::pair{59, "59"}, {61, " 1:01"}, {3661, "1:01:01"}, {90061, "1d 1:01:01"}})
        EXPECT_EQ(MathUtil::getStringTime(seconds), shown);
}

} // namespace
} // namespace game
