/*
 * Draws a text into a pixel buffer in three passes. measure() decides the width and the row limit,
 * layOut() has the text broken into rows and gives each glyph a place, and Painter writes glyphs
 * and lines into a texture sized from that layout. Coordinates start at the top left with y going
 * down, and a row hangs on its baseline. measure() and layOut() have to skip the same characters
 * and use the same step, or the rows would not fit the measured width.
 */
#include "ui/text/TextRenderer.h"

#include "app/text/WordWrap.h"
#include "ui/text/Font.h"

#include <bit>

namespace game::FTH {

namespace {

bool isLineBreak(char32_t character) {
    return character == '\n' || character == '\r';
}

bool isVisible(char32_t character) {
    return character >= 32 && character != 127;
}

struct PlacedGlyph {
    std::shared_ptr<const Glyph> glyph;
    int x = 0, y = 0;
};

struct Row {
    // `end` is where the last glyph's ink ends, not where the pen stands.
    int baseline = 0, end = 0;
    /// Where the row's lines begin, and its glyphs from the first of them on.
    int start = 0;
    size_t firstGlyph = 0;
};

struct Layout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Row> rows;
    bool cut = false;
};

/// How much room the text is given before it is laid out.
struct Room {
    int width = 0, rows = 0, indentation = 0;
};

// Adds up the text as if it stood on one row; line breaks are not visible and add nothing. A glyph
// takes its advance and the stroke on both sides: three advances of 10 with a stroke of 1 make 36.
// A result with 0 rows means that the text is refused.
Room measure(std::u32string_view text, const FTH_TextDefine& define, int cellWidth) {
    int visible = 0, total = 0, lastLeft = 0;
    for (const char32_t character : text) {
        if (!isVisible(character))
            continue;
        ++visible;
        if (const auto glyph = FTH_Helper::GetInstance().glyph(character, define.fontSize, define.stroke.size)) {
            total += glyph->advance + 2 * define.stroke.size;
            lastLeft = glyph->left;
        }
    }
    // The last glyph's ink starts `left` beyond its pen, so the row needs that much more.
    total += lastLeft;
    const bool wraps = define.wrapWidth > 0;
    // A wrap width below the font's widest cell could leave a row without room for one character.
    if (visible == 0 || (wraps && define.wrapWidth < cellWidth))
        return {};

    Room room;
    room.indentation = define.indentation * (define.indentationType == IndentationType::Cells ? cellWidth : 1);
    // A text too short for the indentation and one cell goes without it: with a cell of 20 and an
    // indentation of 40, a total of 50 is less than 60.
    if (cellWidth + room.indentation > total)
        room.indentation = 0;
    total += room.indentation;
    room.width = wraps ? std::min(total, define.wrapWidth) : total;
    // Rows that break between words may hold few letters, so only the row limit cuts the text.
    room.rows = wraps && define.maxRows > 0 ? define.maxRows : std::numeric_limits<int>::max();
    return room;
}

void centre(Layout& layout) {
    const int widest = std::ranges::max(layout.rows, {}, &Row::end).end;
    for (size_t r = 0; r < layout.rows.size(); ++r) {
        Row& row = layout.rows[r];
        const size_t end = r + 1 < layout.rows.size() ? layout.rows[r + 1].firstGlyph : layout.glyphs.size();
        // When the widest row ends at 100, one that ends at 60 moves by 20. Its start and end move
        // along because the lines are drawn between them.
        const int shift = (widest - row.end) / 2;
        for (size_t i = row.firstGlyph; i < end; ++i)
            layout.glyphs[i].x += shift;
        row.start += shift;
        row.end += shift;
    }
}

Layout layOut(std::u32string_view text, const FTH_TextDefine& define, const Room& room, int ascender, int rowStep) {
    std::vector<std::shared_ptr<const Glyph>> glyphs;
    std::vector<WordWrap::Piece> pieces;
    for (const char32_t character : text) {
        if (isLineBreak(character)) {
            // A break gets an empty glyph so that `glyphs` and `pieces` keep the same indices. The
            // row ranges used below must leave breaks out, as each glyph in them is dereferenced.
            glyphs.emplace_back();
            pieces.push_back({'\n'});
            continue;
        }
        auto glyph = isVisible(character)
                         ? FTH_Helper::GetInstance().glyph(character, define.fontSize, define.stroke.size)
                         : nullptr;
        if (!glyph)
            continue;
        const int step = glyph->advance + 2 * define.stroke.size;
        pieces.push_back({character, step, glyph->left + step});
        glyphs.push_back(std::move(glyph));
    }

    // The first row is narrower by the indentation, at which its pen starts below.
    const std::vector<WordWrap::Row> rows = WordWrap::breakRows(pieces, room.width - room.indentation, room.width);
    Layout layout;
    for (const WordWrap::Row& row : rows) {
        if (std::ssize(layout.rows) == room.rows) {
            layout.cut = true;
            break;
        }
        // The row count is read before the new row is added: an ascender of 20 and a step of 30
        // give the baselines 20, 50 and 80.
        Row& placed = layout.rows.emplace_back(ascender + rowStep * static_cast<int>(layout.rows.size()), 0, 0,
                                               layout.glyphs.size());
        int pen = layout.rows.size() == 1 ? room.indentation : 0;
        for (size_t i = row.begin; i < row.end; ++i) {
            const Glyph& glyph = *glyphs[i];
            const int x = pen + glyph.left;
            layout.glyphs.push_back({glyphs[i], x, placed.baseline - glyph.top});
            // A space has no ink, so its advance counts instead.
            placed.end = x + (glyph.width > 0 ? glyph.width : glyph.advance);
            pen += pieces[i].advance;
        }
    }
    if (define.centreRows)
        centre(layout);
    return layout;
}

uint8_t part(uint8_t value, int coverage) {
    // The shift divides by 256, so a full value at full coverage gives 254.
    return static_cast<uint8_t>(value * coverage >> 8);
}

class Painter {
public:
    Painter(FTH_TextTexture& texture, const FTH_TextDefine& define)
        : m_texture(texture), m_define(define), m_hasAlpha(define.pixelMode == PixelMode::Rgba8888) {
        // The texture's width and height must be set before, as they size the buffer.
        texture.pixels.assign(static_cast<size_t>(texture.width) * texture.height * bytesPerPixel(), 0);
    }

    void drawGlyph(const PlacedGlyph& placed) {
        const Glyph& glyph = *placed.glyph;
        for (int y = 0, i = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x, ++i) {
                // put() overwrites and does not blend, so where two glyphs have ink on the same
                // pixel the later one wins.
                const int outline = glyph.outline.empty() ? 0 : glyph.outline[i];
                // The blank corners of a box do not rub out a neighbour that reaches into it.
                if (glyph.fill[i] > 0 || outline > 0)
                    put(placed.x + x, placed.y + y, inkOf(glyph.fill[i], outline));
                else if (m_define.background != Rgba())
                    put(placed.x + x, placed.y + y, m_define.background);
            }
        }
    }

    void drawLines(const Row& row) {
        FTH_StrokeDefine strike = m_define.deleteLine.line;
        if (strike.size > m_texture.ascender + m_texture.descender)
            strike.size = 2;
        const float anchor = std::clamp(m_define.deleteLine.anchor, -1.f, 1.f);
        // An anchor of 1 is the ascender, 0 the baseline and -1 the descender. With baseline and
        // ascender at 20, an anchor of 0.5 gives 10, and a strike of 2 starts at 9. The limits
        // below keep the strike from leaving the font's height.
        const int y = static_cast<int>(row.baseline - anchor * (anchor > 0 ? m_texture.ascender : m_texture.descender));
        const int half = strike.size / 2;
        const int highest = row.baseline - m_texture.ascender + half,
                  lowest = row.baseline + m_texture.descender - half;
        drawLine(row, y < highest ? highest : y > lowest ? lowest : y - half, strike);
        drawLine(row, row.baseline + m_texture.descender + 2 * m_define.stroke.size, m_define.underline);
    }

private:
    size_t bytesPerPixel() const { return m_hasAlpha ? 4 : 3; }

    Rgba inkOf(int fill, int outline) const {
        const auto shaded = [&](Color color, uint8_t alpha, int coverage) {
            // Without an alpha channel, coverage darkens the colour itself.
            return m_hasAlpha ? withOpacity(color, part(alpha, coverage))
                              : Rgba{part(color.r, coverage), part(color.g, coverage), part(color.b, coverage)};
        };
        const FTH_StrokeDefine& stroke = m_define.stroke;
        if (stroke.size == 0)
            return shaded(m_define.color, m_define.alpha, fill);
        if (fill == 0)
            return shaded(stroke.color, stroke.alpha, outline);
        const auto mixed = [&](uint8_t from, uint8_t to) {
            // The fill decides how far the stroke's colour gives way to the text's: from 0 to 255,
            // a fill of 128 gives 127.
            return static_cast<uint8_t>(from + ((to - from) * fill >> 8));
        };
        return {mixed(stroke.color.r, m_define.color.r), mixed(stroke.color.g, m_define.color.g),
                mixed(stroke.color.b, m_define.color.b),
                static_cast<uint8_t>(std::min(255, part(stroke.alpha, outline) + part(m_define.alpha, fill)))};
    }

    void drawLine(const Row& row, int top, const FTH_StrokeDefine& line) {
        // A row without glyphs keeps an end of 0 and gets no line; a line of size 0 draws nothing
        // either.
        for (int y = top; y < top + line.size && row.end > 0; ++y)
            for (int x = row.start; x <= row.end; ++x)
                put(x, y, withOpacity(line.color, line.alpha));
    }

    void put(int x, int y, Rgba ink) {
        // Ink beyond the texture is dropped, which is how a text that passes kMaxSide gets cut.
        if (x < 0 || y < 0 || x >= m_texture.width || y >= m_texture.height)
            return;
        const uint8_t channels[] = {ink.r, ink.g, ink.b, ink.a};
        std::copy_n(channels, bytesPerPixel(),
                    &m_texture.pixels[(static_cast<size_t>(y) * m_texture.width + x) * bytesPerPixel()]);
    }

    FTH_TextTexture& m_texture;
    const FTH_TextDefine& m_define;
    bool m_hasAlpha;
};

// A text from outside must not decide how much memory is taken; what passes this is cut off.
constexpr int kMaxSide = 4096;

int textureSide(int length) {
    // A length of 300 becomes 512, and 0 becomes 1.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(length, 1, kMaxSide))));
}

} // namespace

// Returns 0, or -2 without a font, -100 when the font gives no metrics for the size, and -101 when
// no character is visible or the wrap width is too narrow. The texture is reset first, so these
// failures leave it empty.
int CreateTextureBuffer(FTH_TextTexture& texture, std::u32string_view text, const FTH_TextDefine& define) {
    texture = {};
    if (!FTH_Helper::GetInstance().hasFont())
        return -2;
    const FontMetrics font = FTH_Helper::GetInstance().metrics(define.fontSize);
    if (font.maxAdvance == 0)
        return -100;
    const Room room = measure(text, define, font.maxAdvance + 2 * define.stroke.size);
    if (room.rows == 0)
        return -101;

    texture.ascender = font.ascender;
    texture.descender = font.descender;
    texture.lineHeight = font.ascender + font.descender + 2 * define.stroke.size + define.underline.size;
    const int rowStep = texture.lineHeight + define.lineGap;
    const Layout layout = layOut(text, define, room, font.ascender, rowStep);

    texture.usedWidth = std::min(std::ranges::max(layout.rows, {}, &Row::end).end, kMaxSide);
    // The gap stands between rows, not after the last: three steps of 34 with a gap of 4 make 98.
    texture.textHeight = std::min(static_cast<int>(layout.rows.size()) * rowStep - define.lineGap, kMaxSide);
    // A text that lost rows reports 0 instead of its last row's real end.
    texture.lastRowEnd = layout.cut ? 0 : layout.rows.back().end;
    texture.lastBaseline = layout.rows.back().baseline;
    texture.width = textureSide(texture.usedWidth);
    texture.height = textureSide(texture.textHeight);

    Painter painter(texture, define);
    for (const PlacedGlyph& glyph : layout.glyphs)
        painter.drawGlyph(glyph);
    // Lines come after the glyphs and so lie over them.
    for (const Row& row : layout.rows)
        painter.drawLines(row);
    return 0;
}

} // namespace game::FTH
