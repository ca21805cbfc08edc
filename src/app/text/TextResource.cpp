/*
 * Holds the text dictionaries in one shared instance, each filled by its own load call, and
 * answers lookups by key. General lookups try the common texts before the base texts, while the
 * others read one dictionary. The find functions return pointers into the maps and stay silent on
 * a miss; the get functions that go through lookUp() return copies and report it. Load a
 * dictionary before reading from it, as lookups do not load anything.
 */
#include "app/text/TextResource.h"

#include "app/files/XmlEntries.h"
#include "app/text/Text.h"
#include "engine/base/Missing.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// A band's position in the table is part of its hint keys, so inserting or reordering bands
// changes which texts are fetched. The levels must rise for the counting in getRandomLoadingHint()
// to work.
struct HintBand {
    int fromLevel;
    int hintCount;
};
constexpr std::array<HintBand, 5> kHintBands{{{0, 10}, {20, 6}, {25, 7}, {30, 7}, {50, 2}}};

// The pointer is good only until the dictionary is cleared or replaced.
const std::string* find(const Dictionary& dictionary, TextKey key) {
    const auto found = dictionary.find(key.name());
    return found == dictionary.end() ? nullptr : &found->second;
}

std::string lookUp(const Dictionary& dictionary, TextKey key, std::string_view fallback) {
    if (key.empty())
        return {};
    if (const auto* found = find(dictionary, key))
        return *found;
    engine::reportMissing("text", key.name());
    return std::string(fallback);
}

std::map<int, std::string> toBuffNames(const XmlEntries& entries) {
    std::map<int, std::string> names;
    for (const auto& entry : entries) {
        const auto id = integerAttribute(entry, "ID");
        // Entries without an integer ID or a name are skipped; of two with the same ID the later
        // one stays.
        if (const auto name = entry.stringAttribute("name"); id && !name.empty())
            names[*id] = name;
    }
    return names;
}

} // namespace

std::string text(TextKey key, std::string_view fallback) {
    return TextResource::getInstance().getText(key, fallback);
}

TextResource& TextResource::getInstance() {
    static TextResource instance;
    return instance;
}

void TextResource::destroyInstance() {
    // Assigns an empty object rather than ending the static one, so references to the instance
    // stay valid while pointers to its texts do not.
    getInstance() = {};
}

int TextResource::loadBaseText() {
    return loadOnce(m_base, "base/data/base_text.xml", toDictionary);
}

int TextResource::loadCommonText() {
    return loadOnce(m_common, "text/common_text.xml", toDictionary);
}

int TextResource::loadVipText() {
    return loadOnce(m_vip, "text/vip.xml", toDictionary);
}

int TextResource::loadBufferName() {
    return loadOnce(m_buffNames, "data/BufName.xml", toBuffNames);
}

int TextResource::loadLoadingHint() {
    return loadOnce(m_hints, "text/loading_hint.xml", toDictionary);
}

const std::string* TextResource::findText(TextKey key) const {
    const auto* common = find(m_common, key);
    return common ? common : find(m_base, key);
}

const std::string* TextResource::findTextInVip(TextKey key) const {
    return find(m_vip, key);
}

std::string TextResource::getText(TextKey key, std::string_view fallback) const {
    // Answered here because lookUp() would give an empty string instead of the fallback.
    if (key.empty())
        return std::string(fallback);
    // A miss in the common texts is normal and goes unreported; only lookUp() in the base texts
    // reports.
    const auto* common = find(m_common, key);
    return common ? *common : lookUp(m_base, key, fallback);
}

std::string TextResource::getTextInCommon(TextKey key, std::string_view fallback) const {
    return lookUp(m_common, key, fallback);
}

std::string TextResource::getTextInVip(TextKey key, std::string_view fallback) const {
    return lookUp(m_vip, key, fallback);
}

std::string TextResource::getLoadingHint(TextKey key, std::string_view fallback) const {
    return lookUp(m_hints, key, fallback);
}

std::string TextResource::getBufferName(int id) const {
    const auto found = m_buffNames.find(id);
    return found == m_buffNames.end() ? "" : found->second;
}

std::string TextResource::getImmortalName(int number) const {
    return getText(TextKey(format("ImmortalName_%lu", number)));
}

std::string TextResource::getPetQualityColorByQualityLevel(int level) const {
    // Out-of-range levels leave first, so the descending tests below give 6 to 8 red, 3 to 5
    // orange, and leave green for 0 alone.
    if (level < 0 || level > 8)
        return getTextInCommon("Cmn_Color_White"_key, "White");
    if (level >= 6)
        return getTextInCommon("Cmn_Color_Red"_key, "Red");
    if (level >= 3)
        return getTextInCommon("Cmn_Color_Orange"_key, "Orange");
    if (level == 2)
        return getTextInCommon("Cmn_Color_Purple"_key, "Purple");
    if (level == 1)
        return getTextInCommon("Cmn_Color_Blue"_key, "Blue");
    return getTextInCommon("Cmn_Color_Green"_key, "Green");
}

std::string TextResource::getRandomLoadingHint(int playerLevel) const {
    const auto reached = [&](const HintBand& band) { return band.fromLevel <= playerLevel; };
    // Skipping the first band makes the count an index: level 27 has reached the bands from 20 and
    // 25, so `topBand` is 2. A level below 20, even a negative one, gives 0 and still has a band.
    const auto topBand = std::count_if(kHintBands.begin() + 1, kHintBands.end(), reached);
    const int band = engine::Random::between(0, static_cast<int>(topBand));
    // The key's hint numbers start at 0, so band 2 with its 7 hints uses "HintItem_2_0" to
    // "HintItem_2_6".
    const int hint = engine::Random::between(0, kHintBands[band].hintCount - 1);
    return getLoadingHint(TextKey(format("HintItem_%d_%d", band, hint)));
}

} // namespace game
