/*
 * Frames are built from whole textures or from sheets, and those of sheets are found by name
 * through one global cache. Each sheet owns its frames in a vector, while the name index only
 * points into those vectors and views their names. Index entries must therefore go before the
 * frames do, and a vector must not change once it is indexed.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/io/SheetFile.h"
#include "engine/render/Texture.h"

#include <map>

namespace engine {

namespace {

struct Cache {
    std::map<std::string, std::vector<SpriteFrame>> sheets;
    // Among frames of one name, the one loaded first is found first.
    std::multimap<std::string_view, const SpriteFrame*> frames;
};

// Never destroyed: its textures need a GL context, which is gone by then.
Cache& cache() {
    static Cache& instance = *new Cache;
    return instance;
}

} // namespace

SpriteFrame SpriteFrame::of(Ptr<Texture> texture) {
    return texture ? of(texture, {{}, texture->contentSize()}) : SpriteFrame();
}

SpriteFrame SpriteFrame::of(Ptr<Texture> texture, const Rect& rect) {
    if (!texture)
        return {};
    return {.texture = texture, .rect = rect, .size = rect.size(), .name = texture->name()};
}

bool SpriteFrameCache::addSheet(const std::string& key, const SheetFile& sheet, const Ptr<Texture>& texture) {
    // A known key counts as success, and the sheet and texture passed with it are ignored.
    if (hasSheet(key))
        return true;
    if (!texture)
        return false;
    if (const auto* outside = sheet.frameOutside({texture->width(), texture->height()})) {
        logLine("%s: the frame \"%s\" lies outside its texture", key.c_str(), outside->name.c_str());
        return false;
    }
    auto& frames = cache().sheets[key];
    for (const auto& frame : sheet.frames)
        frames.push_back({texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize, frame.name});
    // A second loop, because push_back may move the frames while the vector grows, which would
    // leave earlier pointers dangling.
    for (const auto& frame : frames)
        cache().frames.emplace(frame.name, &frame);
    return true;
}

bool SpriteFrameCache::hasSheet(const std::string& key) {
    return cache().sheets.contains(key);
}

void SpriteFrameCache::removeSheet(const std::string& key) {
    // The extracted node keeps the frames at their addresses, with their names, until the index
    // entries are erased.
    const auto sheet = cache().sheets.extract(key);
    if (!sheet)
        return;
    for (const auto& frame : sheet.mapped()) {
        auto entry = cache().frames.lower_bound(frame.name);
        // Other sheets may have frames of this name, so the entry is told by its address.
        // addSheet() indexed every frame, so the walk finds it.
        while (entry->second != &frame)
            ++entry;
        cache().frames.erase(entry);
    }
}

void SpriteFrameCache::clear() {
    cache() = {};
}

const SpriteFrame* SpriteFrameCache::find(std::string_view name) {
    const auto entry = cache().frames.lower_bound(name);
    return entry != cache().frames.end() && entry->first == name ? entry->second : nullptr;
}

SpriteFrame SpriteFrameCache::get(std::string_view name) {
    if (const SpriteFrame* frame = find(name))
        return *frame;
    reportMissing("frame", name);
    return {};
}

} // namespace engine
