#include "features/social/ChatText.h"

#include <gtest/gtest.h>

namespace game::ChatText {
namespace {

using enum protocol::ChatChannel;

// The first row holds four narrow characters, the others five; a face is two spaces wide.
TEST(ChatText, RowsBreakBetweenWordsAndKeepCharactersAndFacesWhole) {
    const Metrics metrics{[](char32_t character) { return character < 0x800 ? 10 : 20; }, 2};
    const std::vector<std::pair<std::string, std::vector<Row>>> cases = {
        {"", {{}}},
        {"abcd", {{"abcd"}}},
        {"abcde", {{"abcd"}, {"e"}}},
        {"see how", {{"see"}, {"how"}}},
        {"ab cdef", {{"ab"}, {"cdef"}}},
        {"abcd efg", {{"abcd"}, {"efg"}}},
        {"a bcdefghij", {{"a"}, {"bcdef"}, {"ghij"}}},
        {"a b<#07c", {{"a"}, {"b  c", {{7, 10}}}}},
        {"éé山湖山éé", {{"éé山"}, {"湖山"}, {"éé"}}},
        {"abc<#07d<#12", {{"abc"}, {"  d  ", {{7, 0}, {12, 30}}}}},
        {"<#99", {{"<#99"}}},
        {"<#13<#0", {{"<#13"}, {"<#0"}}},
        {"a\nb", {{"a"}, {"b"}}},
        {"a\xe5z\x80\xe5\xb1", {{"az"}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(compose(text, 10, 50, metrics), rows) << text;
}

TEST(ChatText, AWhisperNeedsAPickedNameAndNeverReachesTheWorld) {
    const std::string longName = "/" + std::string(47, 'n');
    const struct {
        protocol::ChatChannel tab;
        std::string typed;
        bool hasTarget;
        std::optional<Outgoing> sent;
    } cases[] = {
        {Private, "/Ann hi there", true, Outgoing{Private, "hi there"}},
        {Private, "/secret", true, Outgoing{Private, "/secret"}},
        {Private, "/Ann hi", false, std::nullopt},
        {Private, "hi", true, Outgoing{Private, "hi"}},
        {Private, "hi", false, std::nullopt},
        // The first space at byte 48.
        {Private, longName + " hi", true, Outgoing{Private, "hi"}},
        {Private, longName + " hi", false, std::nullopt},
        {World, "/Ann hi", true, Outgoing{World, "/Ann hi"}},
    };
    for (const auto& [tab, typed, hasTarget, sent] : cases)
        EXPECT_EQ(route(tab, typed, hasTarget), sent) << typed << (hasTarget ? " to the picked name" : "");
    EXPECT_TRUE(isBlank(" 　 "));
    EXPECT_FALSE(isBlank(" a"));
}

} // namespace
} // namespace game::ChatText
