#include "features/social/ChatText.h"

#include <gtest/gtest.h>

namespace game::ChatText {
namespace {

using enum protocol::ChatChannel;

TEST(ChatText, RowsKeepCharactersAndFacesWhole) {
    const Metrics metrics{[](char32_t character) { return character < 0x800 ? 10 : 20; }, 2};
    const std::vector<std::pair<std::string, std::vector<Row>>> cases = {
        {"", {{}}},
        {"abcd", {{"abcd"}}},
        {"abcde", {{"abcd"}, {"e"}}},
        {"éé山湖山éé", {{"éé山"}, {"湖山é"}, {"é"}}},
        {"abc<#07d<#12", {{"abc"}, {"  d  ", {{7, 0}, {12, 30}}}}},
        {"<#13<#0", {{"13<#"}, {"0"}}},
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
