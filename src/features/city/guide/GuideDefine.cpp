/*
 * Ties each overlay guide to the texts of its pages and works out which guides a level brings. The
 * table of contents serves both: pages() searches it by subject, and guidesForLevel walks it for
 * the HUD functions. Tabs are taken from the range of SubFunctionId instead, so a banner needs no
 * row.
 */
#include "features/city/guide/GuideDefine.h"

#include "app/text/Text.h"

#include <array>

namespace game {
namespace {

struct Content {
    GuideDefine guide;
    // Places left out in a row stay empty keys, which pages() skips.
    std::array<TextKey, 3> pages;
};

// In the order in which a level-up queues them.
constexpr Content kContents[] = {
    {{FunctionId::Arena}, {"Guide_Arena_Content_1"_key, "Guide_Arena_Content_2"_key}},
    {{FunctionId::StarChallenge},
     {"Guide_FuLongSi_Content_1"_key, "Guide_FuLongSi_Content_2"_key, "Guide_FuLongSi_Content_3"_key}},
    {{FunctionId::TreasureHunt}, {"Guide_TreasureHunt_Content_1"_key, "Guide_TreasureHunt_Content_2"_key}},
    {{FunctionId::Wealth}, {"Guide_Wealth_Content_1"_key}},
    {{FunctionId::MoneyTree}, {"Guide_MoneyTree_Content_1"_key, "Guide_MoneyTree_Content_2"_key}},
    {{FunctionId::Horoscope}, {"Guide_Horoscope_Content_1"_key, "Guide_Horoscope_Content_2"_key}},
    {{FunctionId::Talisman}, {"Guide_Talisman_Content_1"_key, "Guide_Talisman_Content_2"_key}},
    {{FunctionId::EliteMission},
     {"Guide_SuoYaoTa_Content_1"_key, "Guide_SuoYaoTa_Content_2"_key, "Guide_SuoYaoTa_Content_3"_key}},
    {{SubFunctionId::Training}, {"Guide_Train_Content_1"_key, "Guide_Train_Content_2"_key}},
};

} // namespace

bool GuideDefine::isBanner() const {
    const auto* id = std::get_if<SubFunctionId>(&subject);
    return id && *id != SubFunctionId::Training;
}

std::vector<std::string> GuideDefine::pages() const {
    const auto* content = std::ranges::find(kContents, *this, &Content::guide);
    if (content == std::end(kContents))
        return {};
    std::vector<std::string> result;
    for (const TextKey key : content->pages)
        if (!key.empty())
            result.push_back(text(key));
    // A key that is set can still yield an empty text, which would show as a blank page.
    std::erase(result, "");
    return result;
}

std::vector<GuideDefine> guidesForLevel(uint32_t level, const std::function<bool(FunctionId)>& hasIcon) {
    using namespace FunctionHelper;
    std::vector<GuideDefine> guides;
    for (const Content& content : kContents) {
        // Null for the Training row, which the loop over the tabs adds instead, so it is not
        // queued twice.
        const auto* id = std::get_if<FunctionId>(&content.guide.subject);
        // At level 26 TreasureHunt comes because it opens right then, but Arena, open since 22,
        // only if its icon is missing. EliteMission has no opening level and fails the first
        // check.
        if (id && is_can_active_function_at_level(*id, level) &&
            (is_same_level_active_function_at_level(*id, level) || !hasIcon(*id)))
            guides.push_back(content.guide);
    }
    // Tabs are matched by exact level only: 30 brings GemCompose, but a jump from 29 to 31 does
    // not.
    for (int id = static_cast<int>(SubFunctionId::Training); SubFunctionId{id} <= SubFunctionId::FactionChannel; ++id)
        if (is_same_level_active_function_at_level(SubFunctionId{id}, level))
            guides.push_back({SubFunctionId{id}});
    return guides;
}

} // namespace game
