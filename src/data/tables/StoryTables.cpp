/*
 * Fills the text and scene tables, reading each record field by field in file order; LoadHeader()
 * has to run before LoadAllString(), which walks the records that the index made.
 */
#include "data/tables/StoryTables.h"

#include "data/tables/TableReader.h"

#include <array>

namespace game {
namespace {

constexpr size_t kMaxTextBytes = 1535;
constexpr uint64_t kBytesPerLengthUnit = 3;

SStringData readIndexEntry(TableReader& in) {
    SStringData entry{in.i32(), in.u32()};
    in.skipWords(1);
    return entry;
}

SDialogueScenesData readScene(TableReader& in) {
    constexpr size_t kMaxLines = 25;
    SDialogueScenesData scene{in.i32(), in.text(144), DialogueKind{in.i32()}, in.i32()};
    std::array<int, kMaxLines> speakers, textIds;
    in.fill(speakers);
    in.skipWords(2 * kMaxLines);
    in.fill(textIds);
    // The first kNoId ends the scene: speakers 1, 0, -1 give two lines.
    for (size_t i = 0; i < kMaxLines && speakers[i] != kNoId; ++i)
        scene.lines.push_back({speakers[i], textIds[i]});
    return scene;
}

} // namespace

void CStringTableMng::LoadHeader(TableReader& in) {
    in.skipWords(1);
    in.skipBytes(TableReader::kTagWidth);
    addAll(in, readIndexEntry);
}

void CStringTableMng::LoadAllString(TableReader& in) {
    in.skipWords(1);
    in.skipBytes(TableReader::kTagWidth);
    // The product is taken in 64 bits, so no length overflows it. The whole block is consumed even
    // when the text is cut, which keeps the next block aligned.
    for (auto& [id, entry] : m_records)
        entry.text = in.text(kBytesPerLengthUnit * entry.length, kMaxTextBytes);
}

void CDialogueScenesLib::Load(TableReader& in) {
    in.skipWords(1);
    in.expectTag("VEL_QUARN_DIALOGUE_DATA_FILE");
    addAll(in, readScene);
}

} // namespace game
