/*
 * Checks text at three levels: the pixels and measures of a rendered texture, the label and markup
 * nodes built on it, and the edit field that takes typed input. The texture tests compare widths,
 * row counts and short strings of colour runs, not stored pictures. The field tests type through
 * Keyboard, which reaches the field that a tap has attached.
 */
#include "ui/Kit.h"
#include "ui/text/EditTextFT.h"
#include "ui/text/Markup.h"

namespace game {
namespace {

using Text = Kit;

FTH::FTH_TextTexture drawn(std::u32string_view words, const TextStyle& style) {
    FTH::FTH_TextTexture texture;
    EXPECT_EQ(FTH::CreateTextureBuffer(texture, words, style), 0);
    return texture;
}

int rowsOf(const FTH::FTH_TextTexture& texture) {
    // Rows are lineHeight high with 2 pixels between them. Three rows of 20 give 64, and (64 + 2)
    // / (20 + 2) is 3 again.
    return (texture.textHeight + 2) / (texture.lineHeight + 2);
}

/// One row of pixels as runs: '.' blank, 'r' mostly red, 'g' mostly green.
std::string runsAcross(const FTH::FTH_TextTexture& texture, int y) {
    std::string runs;
    for (int x = 0; x < texture.width; ++x) {
        // Four bytes a pixel, row after row. An alpha below 128 counts as blank, which ignores the
        // faint edge of smoothed glyphs.
        const uint8_t* pixel = &texture.pixels[(y * texture.width + x) * 4];
        const char kind = pixel[3] < 128 ? '.' : pixel[0] > pixel[1] ? 'r' : 'g';
        if (!runs.ends_with(kind))
            runs += kind;
    }
    return runs;
}

TEST_F(Text, RowsBreakBetweenGlyphsAndAtLineEndsUpToTheLimit) {
    // A CJK glyph advances by the font size.
    const std::u32string seven = U"一二三四五六七";
    EXPECT_NEAR(drawn(seven, {}).usedWidth, 140, 2);
    // The carriage return and the line feed each end a row, so an empty row lies between the two
    // words.
    EXPECT_EQ(rowsOf(drawn(U"ab\r\ncd", {})), 3);

    // Three glyphs of 20 fit into 70, so the seven split into 3, 3 and 1. The widest row is 60 and
    // the last one ends at 20.
    const auto wrapped = drawn(seven, {.wrapWidth = 70});
    EXPECT_EQ(rowsOf(wrapped), 3);
    EXPECT_NEAR(wrapped.usedWidth, 60, 2);
    EXPECT_NEAR(wrapped.lastRowEnd, 20, 2);
    EXPECT_NE(runsAcross(wrapped, wrapped.lastBaseline - 8), ".");

    const auto cut = drawn(seven, {.wrapWidth = 70, .maxRows = 2});
    // When the row limit cuts the text, lastRowEnd is 0 and not the end of the second row.
    EXPECT_EQ(std::pair(rowsOf(cut), cut.lastRowEnd), std::pair(2, 0));

    const TextStyle indented{.wrapWidth = 70, .indentationType = FTH::IndentationType::Pixels, .indentation = 40};
    // The indentation of 40 leaves room for one glyph in the first row. The rest split into 3 and
    // 3, so the last row ends at 60.
    EXPECT_NEAR(drawn(seven, indented).lastRowEnd, 60, 2);
}

TEST_F(Text, AWordMovesDownWholeAndTheSpaceWhereItBrokeTakesNoRoom) {
    const auto see = drawn(U"see", {}), how = drawn(U"how", {});
    // Wide enough for "how" and half of "see". The used width equals that of "how" alone, so the
    // space at the break is not counted.
    const auto wrapped = drawn(U"how see", {.wrapWidth = how.usedWidth + see.usedWidth / 2});
    EXPECT_EQ(rowsOf(wrapped), 2);
    EXPECT_EQ(std::pair(wrapped.usedWidth, wrapped.lastRowEnd), std::pair(how.usedWidth, see.usedWidth));
    // Breaking between words needs more rows than the letters alone would count, and none is cut.
    const auto words = drawn(U"ab cdefgh ij klmnopq", {.wrapWidth = drawn(U"abcdefgh", {}).usedWidth + 1});
    EXPECT_EQ(std::pair(rowsOf(words), words.lastRowEnd), std::pair(3, drawn(U"klmnopq", {}).usedWidth));
}

TEST_F(Text, CentredRowsLieMidwayAcrossTheWidestAndTheirLinesWithThem) {
    const TextStyle leftAligned{.color = kGreen, .wrapWidth = drawn(U"wwww", {}).usedWidth + 1, .underline = {2, kRed}};
    TextStyle centred = leftAligned;
    centred.centreRows = true;
    const auto plain = drawn(U"wwww ii", leftAligned), middle = drawn(U"wwww ii", centred);
    ASSERT_EQ(rowsOf(middle), 2);
    // The first column that is not blank in a row of pixels, or the full width if there is none.
    const auto firstInk = [](const FTH::FTH_TextTexture& texture, int y) {
        int x = 0;
        while (x < texture.width && texture.pixels[(y * texture.width + x) * 4 + 3] < 128)
            ++x;
        return x;
    };
    // The narrow row moves by half of what it leaves free. The text is compared with the
    // left-aligned version, which cancels the blank margin inside the letter itself; the underline
    // starts right at the shift.
    const int shift = (middle.usedWidth - drawn(U"ii", {}).usedWidth) / 2;
    EXPECT_NEAR(firstInk(middle, middle.lastBaseline - 5) - firstInk(plain, plain.lastBaseline - 5), shift, 1);
    EXPECT_NEAR(firstInk(middle, middle.textHeight - 1), shift, 1);
    EXPECT_EQ(middle.usedWidth, plain.usedWidth);
}

TEST_F(Text, AnOutlineSurroundsTheFillAndSpacesStillAdvance) {
    const TextStyle style{.fontSize = 40, .color = kGreen, .stroke = {2, kRed}};
    const auto texture = drawn(U" l l ", style);
    // The row crosses both stems: outline, fill, outline, with blank space before, between and
    // after them.
    EXPECT_EQ(runsAcross(texture, texture.ascender - 10), ".rgr.rgr.");
    EXPECT_GT(drawn(U"l l", style).usedWidth, drawn(U"ll", style).usedWidth + 8);
}

TEST_F(Text, LinesAndGlyphsNeverSpillIntoAnotherRowOfPixels) {
    // The hook of a "j" lies left of the first column.
    const auto hooked = drawn(U"j      ", {.fontSize = 60, .color = kGreen});
    // Pixels lie in one long buffer, so a column left of the first would land at the end of the
    // row above. The trailing spaces keep that end blank unless something spills.
    for (int y = 0; y < hooked.height; ++y)
        EXPECT_TRUE(runsAcross(hooked, y).ends_with('.')) << y;

    const auto lined = drawn(U"aaa", {.color = kGreen, .underline = {2, kRed}});
    EXPECT_TRUE(runsAcross(lined, lined.textHeight - 1).starts_with('r'));
    // The line is 2 thick and fills the last two rows of pixels, so the third from the bottom must
    // be blank.
    EXPECT_EQ(runsAcross(lined, lined.textHeight - 3), ".");
}

TEST_F(Text, ALabelLiesAroundItsAnchorAndShowsNothingAfterAFailure) {
    const auto label = scene().place(ui::label("█", 40, kRed), {100, 100});
    label->ChangeText("国");
    const Rect centred = label->GetRenderSprite()->worldBox();
    EXPECT_EQ(centred.centre(), Vec2(100, 100));
    label->setAnchorPoint(anchor::kTopLeft);
    // With the top-left anchor the picture hangs down and to the right from the label's position,
    // so its lower edge is at 100 minus its height.
    EXPECT_EQ(label->GetRenderSprite()->worldBox(), Rect({100, 100 - centred.height}, centred.size()));
    // Setting the text that is already shown gives -1.
    EXPECT_EQ(label->ChangeText("国"), -1);

    // The second text is a three-byte UTF-8 character cut after two bytes, the third a bare line
    // end. Each is set after a good text, to show that the old picture does not stay.
    for (const auto& [words, code] : {std::pair("", -2), {"\xe4\xb8", -10}, {"\n", -20}}) {
        label->ChangeText("shown");
        EXPECT_EQ(label->ChangeText(words), code);
        EXPECT_TRUE(label->children().empty());
    }
}

TEST_F(Text, MarkupIsSplitBeforeNamesGoIn) {
    using namespace CommonMethods;
    // The name holds both a bar and a bracket, yet it stays one piece, because the format is split
    // before the arguments go in. The unknown code X falls back to black.
    const auto segments = formatMarkup("OR]%s|X] won %d|bare", {"a|R]b", 3});
    EXPECT_EQ(segments, (std::vector<ColoredText>{{ui::kOrange, "a|R]b"}, {kBlack, " won 3"}, {kBlack, ""}}));

    const auto line = scene().addChild(ui::anchored(createDiffColorWordAtOneWord(segments, 20), anchor::kLeft));
    const Rect first = line->GetRenderSprite()->worldBox();
    const Rect second = static_cast<TextViewFT&>(*line->children()[1]).GetRenderSprite()->worldBox();
    // The second piece starts exactly where the first one's picture ends, on the same lower edge.
    EXPECT_EQ(second.origin(), Vec2(first.right(), first.y));
}

// A field 100 x 40 centred on (200, 200), so it spans 150 to 250 and 180 to 220. The tap in the
// constructor gives it the keyboard.
struct Field : Kit {
    Field() {
        field->setContentSize({100, 40});
        tap({200, 200});
    }
    Ptr<EditTextFT> field = scene().place(make<EditTextFT>(), {200, 200});
};

TEST_F(Field, TakesLatinAndCjkUpToItsWeightedLimit) {
    field->SetMaxWordCount(11);
    Keyboard::type("abcdef");
    // A Latin letter weighs 1 and a Chinese character 2. After six letters two characters bring
    // the sum to 10, and the third would make 12, so typing keeps just the part that fits.
    Keyboard::type("一二三");
    EXPECT_EQ(field->GetInputText(), "abcdef一二");
    EXPECT_EQ(field->InsertInputText("四"), 2);
    // One unit is left, so x goes in and y does not. The two backspaces then remove x and one
    // whole character.
    Keyboard::type("xy");
    EXPECT_EQ(field->InsertInputText("z"), 1);
    Keyboard::backspace();
    Keyboard::backspace();
    EXPECT_EQ(field->GetInputText(), "abcdef一");
}

TEST_F(Field, RefusesWhatItsModeDoesAndKeepsItsHint) {
    using Mode = EditTextFT::InputMode;
    // One bad character refuses the whole input: the digits of "12a" do not get in either. The
    // second case is a byte that UTF-8 never uses.
    for (const auto& [mode, typed] :
         {std::pair(Mode::Any, "a\nb"), {Mode::Any, "\xff"}, {Mode::Digits, "12a"}, {Mode::VisibleAscii, "a b"}}) {
        field->SetInputMode(mode);
        Keyboard::type(typed);
        EXPECT_EQ(field->GetInputText(), "");
        EXPECT_TRUE(field->GetHintNode().isVisible());
    }
}

TEST_F(Field, GivesUpTheKeyboardOnEnterOrATouchElsewhereAndKeepsTheEndInView) {
    Keyboard::type("a text much longer than the field");
    // Text wider than the field is shifted left until its end meets the right edge at 250.
    EXPECT_EQ(field->GetInputNode().GetRenderSprite()->worldBox().right(), 250);
    Keyboard::type("\n");
    EXPECT_FALSE(field->isAttached());
    // This is 5 inside the corner of the field, and the later touch at x = 255 is 5 outside it.
    tap({245, 215});
    EXPECT_TRUE(field->isAttached());
    tap({255, 215});
    EXPECT_FALSE(field->isAttached());
}

} // namespace
} // namespace game
