/*
 * Checks the rules for a typed nickname and the composing of suggested ones. Typed names run
 * through objectionTo, first without a font and then with one loaded, and the key it returns tells
 * which rule was broken. Suggestions are read from small name lists written to a temporary asset
 * folder, so that each result is known beforehand.
 */
#include "features/login/Nicknames.h"

#include "engine/io/Files.h"
#include "support/Folders.h"
#include "ui/text/Font.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(Nicknames, ANameIsCheckedForLengthForCharactersTheServerCannotKeepAndForForbiddenWords) {
    // The pack holds the forbidden words.
    engine::Files::setAssetRoot(support::assetsDir());
    // Length is a width of at most 12 in which a wide character counts as two. Twelve Latin
    // letters or six Chinese characters just fit, and one more letter makes 13 and is refused.
    const struct {
        std::string_view name;
        // An empty key means that the name is accepted.
        TextKey objection;
    } cases[] = {
        {"", "inputnickname"_key},
        {"Bartholomews", {}},
        {"Bartholomewss", "nicknamewarning"_key},
        {"山中湖水山中", {}},
        {"山中湖水山中a", "nicknamewarning"_key},
        {"Café Ｗｒ", {}},
        // The last character of the basic plane, and the one before the pairs' halves.
        {"a\uFFFF\uD7FF", {}},
        {"Wren\U0001F409", "nicknameCharacter"_key},
        {"\U00020000", "nicknameCharacter"_key},
        // The same dragon as the two halves of a pair, as some hosts write it, and a half alone.
        {"\xED\xA0\xBD\xED\xB0\x89", "nicknameCharacter"_key},
        {"a\xED\xB0\x89", "nicknameCharacter"_key},
        // A zero written long, which would end the name on its way.
        {"Wr\xC0\x80n", "nicknameCharacter"_key},
        {"BigAdmin", "nicknameerror"_key},
    };
    for (const auto& [name, objection] : cases)
        EXPECT_EQ(Nicknames::objectionTo(name).name(), objection.name()) << name;
}

TEST(Nicknames, ANameThatTheGamesFontCannotDrawWhollyIsRefused) {
    engine::Files::setAssetRoot(support::assetsDir());
    // The glyph check depends on a loaded font: the test above accepts U+FFFF without one.
    // Stopping here on failure keeps the cases from running without that check.
    ASSERT_EQ(GlobalFreeType::InitFreeTypeHelper(), 0);
    const struct {
        std::string_view name;
        TextKey objection;
    } cases[] = {
        {"Wy", {}},       {"Wy\u2603", "nicknameCharacter"_key}, {"Café Ｗｒ", {}},
        {"山中湖水", {}}, {"\u2603", "nicknameCharacter"_key},
    };
    // These expectations do not end the test when they fail, so the teardown of the font below is
    // still reached.
    for (const auto& [name, objection] : cases)
        EXPECT_EQ(Nicknames::objectionTo(name).name(), objection.name()) << name;
    // The font is global state and would otherwise change what later tests in the same process
    // see.
    FTH::FTH_Helper::DestroyAllInstance();
}

TEST(Nicknames, AMissingListOfNamePartsLeavesTheListsAfterItEmpty) {
    // For the root "boynames" and the name "Wren" this gives <boynames><n
    // name="Wren"/></boynames>. With one name in each list, a random pick has a single outcome.
    const auto list = [](std::string_view root, std::string_view name) {
        return "<" + std::string(root) + "><n name=\"" + std::string(name) + "\"/></" + std::string(root) + ">";
    };
    // The first three fields are root elements, and an empty one leaves its file unwritten. The
    // lists load in order and stop at the first that is missing or has the wrong root. Without the
    // boys' list the girls' list stays empty too, even though its file is there, and both
    // suggestions are just "Ash".
    const struct {
        std::string_view first, boys, girls;
        std::string boy, girl;
    } packs[] = {
        {"firstnames", "boynames", "girlnames", "AshWren", "AshIvy"},
        {"", "boynames", "girlnames", "", ""},
        {"firstnames", "", "girlnames", "Ash", "Ash"},
        {"firstnames", "names", "girlnames", "Ash", "Ash"},
        {"firstnames", "boynames", "", "AshWren", "Ash"},
    };
    for (const auto& pack : packs) {
        // A new folder for each pack, so that no list of the previous one is found where this one
        // leaves a gap.
        const support::TempDir assets;
        if (!pack.first.empty())
            assets.write("randomname/random_01.xml", list(pack.first, "Ash"));
        if (!pack.boys.empty())
            assets.write("randomname/random_02.xml", list(pack.boys, "Wren"));
        if (!pack.girls.empty())
            assets.write("randomname/random_03.xml", list(pack.girls, "Ivy"));
        // The root has to point at the new folder before the lists are read.
        engine::Files::setAssetRoot(assets.path());
        const Nicknames nicknames;
        EXPECT_EQ(nicknames.suggest(false), pack.boy) << pack.first << pack.boys << pack.girls;
        EXPECT_EQ(nicknames.suggest(true), pack.girl) << pack.first << pack.boys << pack.girls;
    }
}

} // namespace
} // namespace game
