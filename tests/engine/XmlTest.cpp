/*
 * Feeds small documents, written out as string literals, to the XML parser and to the property
 * list and sprite sheet readers that take the same kind of text. Good input is checked value by
 * value. Bad input must come back as an empty result, and for the XML parser also as a single log
 * line that names the document.
 */
#include "engine/io/Xml.h"

#include "engine/io/PropertyList.h"
#include "engine/io/SheetFile.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;

std::string repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

TEST(Xml, OrderEntitiesAndWhiteSpaceAreKept) {
    const auto root = parseXml("\xEF\xBB\xBF<?xml version='1.0'?><!-- <old> --><r z='&#x4E2D;&lt;/>' a='12.5' b='1e99'>"
                               "<t>two\r\n  lines</t><u/><t><![CDATA[<x>]]></t></r>",
                               "good");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->attributes.at(0).value, "中</>");
    EXPECT_EQ(root->intAttribute("a"), 12);
    EXPECT_EQ(root->floatAttribute("a"), 12.5);
    // 1e99 does not fit in a float, so the caller's fallback of -1 comes back.
    EXPECT_EQ(root->floatAttribute("b", -1), -1);
    EXPECT_EQ(root->child("t")->text, "two\n  lines");
    // Index 1 counts only the t elements, so the u between them is passed over.
    EXPECT_EQ(root->childrenNamed("t").at(1).get().text, "<x>");
}

// D6 F0 is not valid UTF-8, yet the bytes must arrive unchanged.
TEST(Xml, BytesOfAnotherEncodingPassThrough) {
    EXPECT_EQ(parseXml("<r a='\xD6\xF0'/>", "gbk").value().stringAttribute("a"), "\xD6\xF0");
}

TEST(Xml, BrokenAndBottomlessDocumentsGiveOneLogLine) {
    // The long documents nest or repeat 100'000 times, so a parser that recursed without a limit
    // would run out of stack. Two of them hide "/>" in a quoted value or an end tag in a comment,
    // where neither may close the element.
    const std::string documents[] = {
        "",
        "<a><b></a></b>",
        "<a><b/>",
        "<a b='\xF0",
        repeated("<a>", 100'000) + repeated("</a>", 100'000),
        repeated("<a b='/>'>", 100'000),
        repeated("<a><!-- </a> -->", 100'000),
        repeated("<a>&#</a>#1;", 100'000),
    };
    for (const std::string& document : documents) {
        // A fresh capture for each document, so that exactly one line is expected every time.
        const support::LogCapture log;
        EXPECT_FALSE(parseXml(document, "bad.xml")) << document.substr(0, 20);
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("bad.xml")));
    }
}

TEST(PropertyList, LookupsChainThroughNestedAndMissingValues) {
    const auto list =
        PropertyList::parse("<!DOCTYPE plist PUBLIC \"a\" \"b\"><plist><dict><key>in</key><dict><key>n</key>"
                            "<integer>-3</integer></dict><key>all</key><array><true/><real>0.5</real>"
                            "</array></dict></plist>",
                            "good");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["in"]["n"].toInt(), -3);
    EXPECT_TRUE((*list)["all"].items.at(0).toBool());
    EXPECT_EQ((*list)["all"].items.at(1).toFloat(), 0.5);
    // A missing key gives a false value that can be indexed again, so callers need no check at
    // each step.
    EXPECT_FALSE((*list)["out"]["n"]);
    EXPECT_FALSE(PropertyList::parse("<plist><dict><key>alone</key></dict></plist>", "bad"));
    EXPECT_FALSE(PropertyList::parse("<html/>", "bad"));
}

// Only the rect varies and the rest parses, so a refusal comes from the rect alone.
std::optional<SheetFile> sheetWithFrame(const std::string& rect) {
    return SheetFile::parse("<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>" +
                                rect +
                                "</string><key>offset</key><string>{-1.5, 2}</string><key>rotated</key><true/>"
                                "<key>sourceSize</key><string>{40,20}</string></dict></dict></dict></plist>",
                            "sheet");
}

TEST(SheetFile, ARotatedFrameTakesItsTurnedRoomInTheTexture) {
    const auto sheet = sheetWithFrame("{{2,4},{30,10}}");
    ASSERT_TRUE(sheet);
    const SheetFile::Frame& frame = sheet->frames.at(0);
    EXPECT_EQ(frame.rect, Rect(2, 4, 30, 10));
    EXPECT_EQ(frame.offset, Vec2(-1.5, 2));
    EXPECT_EQ(frame.sourceSize, Size(40, 20));
    // Rotated, the 30 x 10 frame takes 10 across and 30 down: 2 + 10 = 12 and 4 + 30 = 34, an
    // exact fit. Unturned it would need the 32 x 14 of the next line.
    EXPECT_FALSE(sheet->frameOutside({12, 34}));
    EXPECT_TRUE(sheet->frameOutside({32, 14}));

    for (const char* rect : {"", "{{2,4},{30}}", "{{-2,4},{30,10}}", "{{2,4},{nan,10}}", "{{2,4},{1e9,10}}"})
        EXPECT_FALSE(sheetWithFrame(rect)) << rect;
}

} // namespace
} // namespace engine
