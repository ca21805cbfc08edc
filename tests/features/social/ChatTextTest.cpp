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
    EXPECT_EQ(route(Private, "/Ann hi there", true), (Outgoing{Private, "hi there"}));
    EXPECT_EQ(route(Private, "/secret", true), (Outgoing{Private, "/secret"}));
    EXPECT_EQ(route(Private, "/Ann hi", false), std::nullopt);
    EXPECT_EQ(route(Private, "hi", true), (Outgoing{World, "hi"}));
    EXPECT_EQ(route(World, "/Ann hi", true), (Outgoing{World, "/Ann hi"}));
    EXPECT_TRUE(isBlank(" 　 "));
    EXPECT_FALSE(isBlank(" a"));
}

} // namespace
} // namespace game::ChatText
