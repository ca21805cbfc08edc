// The game's one font, with every glyph that it has drawn kept ready.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::FTH {

struct Glyph {
    int advance = 0;
    /// From the pen to the box's left edge, and from the baseline up to its top edge.
    int left = 0, top = 0;
    int width = 0, height = 0;
    /// Coverage, top row first. `outline` is empty for a plain glyph.
    std::vector<uint8_t> fill, outline;
};

struct FontMetrics {
    int ascender = 0, descender = 0, maxAdvance = 0;
};

class FTH_Helper {
public:
    static FTH_Helper& GetInstance();
    ~FTH_Helper();

    /// 0, -3 for what is no font, -4 for one without a Unicode map. Either replaces the font in use.
    int Init_Global_Font_FromFile(const std::string& path);
    int Init_Global_Font_FromMemory(std::string bytes);
    static void DestroyAllInstance();

    bool hasFont() const;
    /// All zero for a size that the font refuses.
    FontMetrics metrics(int fontSize);
    /// Whether the font has a glyph of its own for the character, rather than the box that stands for a missing one.
    bool hasGlyph(char32_t character) const;
    /// Null when the font cannot draw the character.
    std::shared_ptr<const Glyph> glyph(char32_t character, int fontSize, int strokeSize);

private:
    struct State;
    FTH_Helper();

    std::unique_ptr<State> m_state;
};

} // namespace game::FTH

namespace game::GlobalFreeType {

/// Takes the system's fallback font, or else the packaged copy. 0 when there is a font, else -1.
int InitFreeTypeHelper();

} // namespace game::GlobalFreeType
