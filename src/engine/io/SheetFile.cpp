/*
 * Builds a list of frames from a sprite sheet's property list. parse() walks the "frames"
 * dictionary and frameOf() turns each entry into a frame, with numbersIn() taking the numbers out
 * of its texts. One BadInput from either drops the whole sheet. parse() does not compare frames
 * with the texture; frameOutside() does so once the texture's size is known.
 */
#include "engine/io/SheetFile.h"

#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/io/Parsing.h"
#include "engine/io/PropertyList.h"

namespace engine {

namespace {

/// The numbers of a text such as "{{1,2},{3,4}}".
template <size_t Count>
std::array<float, Count> numbersIn(std::string_view text) {
    std::array<float, Count> numbers;
    for (float& number : numbers) {
        // In "{{1,2},{3,4}}" this skips to 1; the cut at the comma below leaves ",2},{3,4}}" for
        // the next round. When the text runs out, min() turns npos into its size, and the empty
        // rest fails as a missing number.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto value = leadingNumber<float>(text);
        require(value && std::abs(*value) <= Image::kMaxSide, "a frame's numbers are missing or absurd");
        number = *value;
        text.remove_prefix(std::min(text.find(','), text.size()));
    }
    return numbers;
}

SheetFile::Frame frameOf(const PropertyList& entry) {
    const auto [x, y, width, height] = numbersIn<4>(entry["frame"].text);
    // An entry without "offset" or "sourceSize" counts as untrimmed: centred, and as large as its
    // frame.
    SheetFile::Frame frame{entry.key, {x, y, width, height}, entry["rotated"].toBool(), {}, {width, height}};
    if (const PropertyList& offset = entry["offset"]) {
        const auto numbers = numbersIn<2>(offset.text);
        frame.offset = {numbers[0], numbers[1]};
    }
    if (const PropertyList& sourceSize = entry["sourceSize"]) {
        const auto numbers = numbersIn<2>(sourceSize.text);
        frame.sourceSize = {numbers[0], numbers[1]};
    }
    // The offset is left out, since it may point either way.
    require(std::min({x, y, width, height, frame.sourceSize.width, frame.sourceSize.height}) >= 0,
            "a frame has a negative place or size");
    return frame;
}

} // namespace

std::optional<SheetFile> SheetFile::parse(std::string_view bytes, std::string_view nameForLog) {
    const auto list = PropertyList::parse(bytes, nameForLog);
    // PropertyList::parse() has already logged the reason.
    if (!list)
        return std::nullopt;
    return readOrReport(nameForLog, [&] {
        const PropertyList& entries = (*list)["frames"];
        require(entries.kind == PropertyList::Kind::Dictionary, "not a sprite sheet");
        SheetFile sheet{(*list)["metadata"]["textureFileName"].text};
        for (const PropertyList& entry : entries.items)
            sheet.frames.push_back(frameOf(entry));
        return sheet;
    });
}

std::optional<SheetFile> SheetFile::load(const std::filesystem::path& path) {
    const auto bytes = Files::readOrLog(path);
    return bytes ? parse(*bytes, path.native()) : std::nullopt;
}

const SheetFile::Frame* SheetFile::frameOutside(Size textureSize) const {
    for (const Frame& frame : frames) {
        const Rect& rect = frame.rect;
        // The rect keeps the unrotated size, so a rotated 10 by 40 frame covers 40 by 10 in the
        // texture.
        const Size stored = frame.rotated ? Size(rect.height, rect.width) : rect.size();
        if (rect.x + stored.width > textureSize.width || rect.y + stored.height > textureSize.height)
            return &frame;
    }
    return nullptr;
}

} // namespace engine
