/*
 * Checks how a chat message is broken into rows with faces, and where a typed line is sent. Rows
 * are composed with made-up character widths, so the breaks can be worked out by hand. Routing
 * returns either the message to send or the key of a text telling the player what is wrong.
 */
#include "features/social/ChatText.h"

#include <gtest/gtest.h>

namespace game::ChatText {
namespace {

using enum protocol::ChatChannel;

// The first row holds four narrow characters, the others five; a face is two spaces wide.
TEST(ChatText, RowsBreakBetweenWordsAndKeepCharactersAndFacesWhole) {
    const Metrics metrics{[](char32_t character) { return character < 0x800 ? 10 : 20; }, 2};
    // The first row is indented by 10 of the 50. A face is stored as its number and its offset in
    // the row: after "b", face 7 stands at 10, and after a face and "d", face 12 stands at 30.
    // Numbers 13 and 99 stay as typed text, and broken UTF-8 bytes are dropped.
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
    // A name prefix may have 46 characters after the slash. With 47 it no longer counts as one.
    const std::string longWord = "/" + std::string(46, 'n'), longerWord = longWord + "n";
    const struct {
        protocol::ChatChannel tab;
        std::string typed;
        bool hasTarget;
        // A missing target is reported before a wrong form, as the plain "hi" shows with and
        // without one.
        std::variant<Outgoing, TextKey> routed;
    } cases[] = {
        {Private, "/Ann hi there", true, Outgoing{Private, "hi there"}},
        {Private, "/secret", true, Outgoing{Private, "/secret"}},
        {Private, longWord + " hi", true, Outgoing{Private, "hi"}},
        // Each of these went to the world.
        {Private, "hi", true, "chatWhisperForm"_key},
        {Private, longerWord + " hi", true, "chatWhisperForm"_key},
        {Private, "/Ann hi", false, "chatPickName"_key},
        {Private, "hi", false, "chatPickName"_key},
        {World, "/Ann hi", true, Outgoing{World, "/Ann hi"}},
    };
    for (const auto& [tab, typed, hasTarget, routed] : cases)
        EXPECT_EQ(route(tab, typed, hasTarget), routed) << typed << (hasTarget ? " to the picked name" : "");
    // The full-width space counts as blank too.
    EXPECT_TRUE(isBlank(" 　 "));
    EXPECT_FALSE(isBlank(" a"));
}

} // namespace
} // namespace game::ChatText
