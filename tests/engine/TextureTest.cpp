#include "engine/render/Texture.h"

#include "support/Folders.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Textures : testing::Test, support::Stage {
    /// A side of `side` pixels takes side x side x 4 bytes.
    static Ptr<Texture> square(int side) { return plainTexture(side, side, {}); }
};

TEST_F(Textures, TheRecentOnesStayWithinTheBudgetAndTheLeastRecentGoFirst) {
    RecentTextures recent(3 * 16 * 16 * 4);
    Weak<Texture> first, second, third, fourth;
    {
        const Ptr<Texture> a = square(16), b = square(16), c = square(16), d = square(16);
        first = a, second = b, third = c, fourth = d;
        for (const auto& texture : {a, b, c, a, d}) // a again, which makes b the least recent
            recent.keep(texture);
    }
    EXPECT_EQ(recent.bytes(), 3u * 16 * 16 * 4);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
    EXPECT_TRUE(fourth);

    // One larger than the whole budget is not held, and what it would have pushed out stays.
    const Weak<Texture> huge = [&] {
        const auto texture = square(64);
        recent.keep(texture);
        return Weak<Texture>(texture);
    }();
    EXPECT_FALSE(huge);
    EXPECT_TRUE(first);
    EXPECT_EQ(recent.bytes(), 3u * 16 * 16 * 4);

    recent.clear();
    EXPECT_EQ(recent.bytes(), 0u);
    EXPECT_FALSE(first);
    EXPECT_FALSE(third);
}

TEST_F(Textures, APictureLetGoIsReusedOnTheNextLoadUntilThePurge) {
    const std::string path = (support::sourceDir() / "tests/engine/fixtures/picture.png").string();
    const Weak<Texture> loaded = Texture::load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Texture::load(path).get(), loaded.get());

    TextureCache::clearRecent();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(Texture::load(path));
}

} // namespace
