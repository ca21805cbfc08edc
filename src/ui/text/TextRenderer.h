// Lays a text out in rows and draws it into pixels, ready to become a texture.
#pragma once

#include "app/Prelude.h"

#include <string_view>
#include <vector>

namespace game::FTH {

enum class PixelMode { Rgba8888, Rgb888 };
enum class IndentationType { Cells, Pixels };

/// An outline or an underline; a size of 0 is none.
struct FTH_StrokeDefine {
    int size = 0;
    Color color;
    uint8_t alpha = 255;
};
using FTH_UnderLineDefine = FTH_StrokeDefine;

struct FTH_DeleteLineDefine {
    FTH_StrokeDefine line;
    /// 0 on the baseline, 1 at the ascender, -1 at the descender.
    float anchor = 0.2f;
};

/// Rows start at the left edge and break between words, by the rule of `WordWrap::breakRows`.
struct FTH_TextDefine {
    int fontSize = 20;
    Color color;
    uint8_t alpha = 255;
    FTH_StrokeDefine stroke;
    /// 0 for no wrapping. The row limit, 0 for none, holds only with a wrap width.
    int wrapWidth = 0, maxRows = 0;
    int lineGap = 2;
    /// Each row centred on the widest, as on a round button, in place of all starting at the left.
    bool centreRows = false;
    IndentationType indentationType = IndentationType::Cells;
    int indentation = 0;
    FTH_UnderLineDefine underline;
    FTH_DeleteLineDefine deleteLine;
    /// Fills what a glyph leaves free of its own box.
    Rgba background;
    PixelMode pixelMode = PixelMode::Rgba8888;
};

struct FTH_TextTexture {
    std::vector<uint8_t> pixels;
    /// Powers of two; the text fills the top-left usedWidth x textHeight.
    int width = 0, height = 0;
    int usedWidth = 0, textHeight = 0;
    int ascender = 0, descender = 0, lineHeight = 0;
    /// Where the last row ends, from the top-left. The end is 0 when the text was cut at the row limit.
    int lastRowEnd = 0, lastBaseline = 0;
};

/// 0, -2 without a font, -100 for a size that it refuses, -101 when nothing is visible or no glyph fits in a row.
int CreateTextureBuffer(FTH_TextTexture& texture, std::u32string_view text, const FTH_TextDefine& define);

} // namespace game::FTH
