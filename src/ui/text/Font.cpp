/*
 * Opens one FreeType face and turns its characters into coverage boxes for the text renderer. The
 * face, its caches and the font's bytes live together in a State that each Init call replaces, so
 * glyphs of an old font are not served for a new one. metrics() and glyph() look in their caches
 * first and, on a miss, go through useSize(), because they share the face's one current size.
 */
#include "ui/text/Font.h"

#include "app/files/FileHelper.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <ft2build.h>

#include <map>
#include <tuple>

#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace game::FTH {

namespace {

// Chat can show any character, so the cache starts over when it has grown this far.
constexpr size_t kMaxCachedGlyphs = 4096;

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// FreeType's 26.6 fixed point has 64 units to a pixel. The shift rounds down: 100 gives 1 and -100
// gives -2.
int pixels(FT_Pos fixed) {
    return static_cast<int>(fixed >> 6);
}

std::vector<uint8_t> coverage(FT_Library library, FT_Outline& outline, const FT_BBox& box) {
    FT_Bitmap bitmap{};
    bitmap.width = bitmap.pitch = pixels(box.xMax - box.xMin);
    bitmap.rows = pixels(box.yMax - box.yMin);
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    std::vector<uint8_t> result(bitmap.width * bitmap.rows);
    bitmap.buffer = result.data();
    // The outline is moved in place so that the box's lower left corner becomes the origin, where
    // the bitmap begins. An empty box has no buffer to render into.
    FT_Outline_Translate(&outline, -box.xMin, -box.yMin);
    if (!result.empty())
        FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    return result;
}

} // namespace

struct FTH_Helper::State {
    State() {
        FT_Init_FreeType(&library);
        FT_Stroker_New(library, &stroker);
    }
    // The stroker belongs to the library and goes first. Closing the library also closes the face,
    // while `bytes` is still alive, as members are destroyed after this body.
    ~State() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    int selectUnicode(FT_Error openError) {
        if (openError)
            return -3;
        if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
            return 0;
        FT_Done_Face(std::exchange(face, nullptr));
        return -4;
    }

    // Setting a size runs the font's hinting program again, so it is done only on a change.
    bool useSize(int fontSize) {
        if (fontSize != currentSize)
            currentSize = face && fontSize > 0 && FT_Set_Pixel_Sizes(face, fontSize, 0) == 0 ? fontSize : 0;
        return currentSize != 0;
    }

    std::shared_ptr<const Glyph> draw(char32_t character, int strokeSize) {
        // Index 0 is the font's box for a missing character: it is drawn plain but refused with a
        // stroke.
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if ((index == 0 && strokeSize > 0) || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP))
            return nullptr;
        FT_GlyphSlot slot = face->glyph;
        auto glyph = std::make_shared<Glyph>();
        glyph->advance = pixels(slot->advance.x);
        // The bearings are those of the bare shape even when a stroke widens the box, so a stroked
        // glyph lands strokeSize further right and down. The renderer makes room by adding twice
        // the stroke to the advance and the line height.
        glyph->left = pixels(slot->metrics.horiBearingX);
        glyph->top = pixels(slot->metrics.horiBearingY);
        // A space has no points: it keeps its advance and an empty box.
        if (slot->outline.n_points == 0)
            return glyph;

        FT_Glyph copy = nullptr;
        if (FT_Get_Glyph(slot, &copy))
            return nullptr;
        if (strokeSize > 0) {
            // The radius is in 1/64 pixel, so a stroke of 2 becomes 128. The next call may replace
            // `copy`, so ownership is taken after it.
            FT_Stroker_Set(stroker, strokeSize * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&copy, stroker, false, true);
        }
        const OwnedGlyph border(copy, FT_Done_Glyph);
        FT_BBox box;
        // Fill and outline are both rendered into this box, rounded out to whole pixels, so one
        // index reads both buffers.
        FT_Glyph_Get_CBox(copy, FT_GLYPH_BBOX_GRIDFIT, &box);
        glyph->width = pixels(box.xMax - box.xMin);
        glyph->height = pixels(box.yMax - box.yMin);
        // A stem thinner than a pixel would drown in its outline. The growth goes up and right, hence the shift back.
        if (constexpr FT_Pos kGrowth = 32; strokeSize > 0 && FT_Outline_Embolden(&slot->outline, kGrowth) == 0)
            FT_Outline_Translate(&slot->outline, -kGrowth / 2, -kGrowth / 2);
        glyph->fill = coverage(library, slot->outline, box);
        if (strokeSize > 0)
            glyph->outline = coverage(library, reinterpret_cast<FT_OutlineGlyph>(copy)->outline, box);
        return glyph;
    }

    std::string bytes; // A face made from memory keeps reading it.
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face face = nullptr;
    int currentSize = 0;
    std::map<int, FontMetrics> metrics;
    std::map<std::tuple<char32_t, int, int>, std::shared_ptr<const Glyph>> glyphs;
};

FTH_Helper::FTH_Helper() = default;
FTH_Helper::~FTH_Helper() = default;

FTH_Helper& FTH_Helper::GetInstance() {
    static FTH_Helper helper;
    return helper;
}

void FTH_Helper::DestroyAllInstance() {
    GetInstance().m_state.reset();
}

int FTH_Helper::Init_Global_Font_FromFile(const std::string& path) {
    State& state = *(m_state = std::make_unique<State>());
    return state.selectUnicode(FT_New_Face(state.library, path.c_str(), 0, &state.face));
}

int FTH_Helper::Init_Global_Font_FromMemory(std::string bytes) {
    State& state = *(m_state = std::make_unique<State>());
    // The bytes must rest in the State before their address is taken, since the face goes on
    // reading there.
    state.bytes = std::move(bytes);
    return state.selectUnicode(FT_New_Memory_Face(state.library, reinterpret_cast<const FT_Byte*>(state.bytes.data()),
                                                  std::ssize(state.bytes), 0, &state.face));
}

bool FTH_Helper::hasFont() const {
    return m_state && m_state->face;
}

bool FTH_Helper::hasGlyph(char32_t character) const {
    return hasFont() && FT_Get_Char_Index(m_state->face, character) != 0;
}

FontMetrics FTH_Helper::metrics(int fontSize) {
    if (!hasFont())
        return {};
    const auto [entry, isNew] = m_state->metrics.try_emplace(fontSize);
    if (isNew && m_state->useSize(fontSize)) {
        const FT_Size_Metrics& size = m_state->face->size->metrics;
        // FreeType's descender is negative below the baseline; here it becomes a positive depth.
        entry->second = {pixels(size.ascender), -pixels(size.descender), pixels(size.max_advance)};
    }
    return entry->second;
}

std::shared_ptr<const Glyph> FTH_Helper::glyph(char32_t character, int fontSize, int strokeSize) {
    if (!hasFont())
        return nullptr;
    // Clearing comes before the insertion, whose entry it would otherwise destroy. A caller that
    // still holds a glyph keeps it alive through the shared pointer.
    if (m_state->glyphs.size() >= kMaxCachedGlyphs)
        m_state->glyphs.clear();
    // A glyph that cannot be drawn is stored as null and not tried again until the cache is
    // cleared.
    const auto [entry, isNew] = m_state->glyphs.try_emplace({character, fontSize, strokeSize});
    if (isNew && m_state->useSize(fontSize))
        entry->second = m_state->draw(character, strokeSize);
    return entry->second;
}

} // namespace game::FTH

int game::GlobalFreeType::InitFreeTypeHelper() {
    auto& helper = FTH::FTH_Helper::GetInstance();
    // A failed attempt drops its State when the next one begins, so the candidates can be tried in
    // turn.
    for (const char* path :
         {"/system/fonts/DroidSansFallback.ttf", "/system/fonts/DroidSansFallback.TTF"}) // Not in the pack
        if (helper.Init_Global_Font_FromFile(path) == 0)
            return 0;
    auto packaged = FileHelper::getInstance().getFileDataInResource("fonts/DroidSansFallback.ttf");
    if (packaged && helper.Init_Global_Font_FromMemory(std::move(*packaged)) == 0)
        return 0;
    engine::logLine("No font: texts will not be shown");
    return -1;
}
