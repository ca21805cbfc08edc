/*
 * Plays small animations of a single bar and checks where its corners are drawn, when an animation
 * counts as done, and how long its sprite sheet stays loaded. The fixture writes a document, a
 * sheet and a picture into the temporary folder and loads the figure from there. Poses are read
 * from the quads handed to the renderer, so they cover the blending, the mirroring and the
 * figure's place in the scene together.
 */
#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "ui/Kit.h"
#include "ui/figure/SkeletalFigure.h"

namespace game {
namespace {

// A 20 x 10 bar that pivots on its bottom-left corner. It stands; or it slides by 100 and turns from 350 to 10 degrees
// in its first second; or it has two keys at one time and a reference to nothing.
constexpr char kDocument[] = R"(<spriter_data><folder><file name="bar.png"/></folder><entity>
  <animation length="1000"><mainline><key><object_ref/></key></mainline>
    <timeline><key><object pivot_y="0"/></key></timeline></animation>
  <animation length="2000">
    <mainline><key><object_ref/></key><key time="1000"><object_ref key="1"/></key></mainline>
    <timeline><key><object pivot_y="0" angle="350"/></key>
      <key spin="-1"><object pivot_y="0" x="100" angle="10"/></key></timeline></animation>
  <animation length="0"><mainline><key><object_ref/><object_ref timeline="9"/></key><key/></mainline>
    <timeline><key><object pivot_y="0" x="5"/></key></timeline></animation>
</entity></spriter_data>)";

// One frame that fills the whole 20 x 10 picture without an offset, so drawn corners can be worked
// out from the document alone.
constexpr char kSheet[] = R"(<plist><dict><key>frames</key><dict><key>bar.png</key><dict>
  <key>frame</key><string>{{0,0},{20,10}}</string><key>offset</key><string>{0,0}</string>
  <key>sourceSize</key><string>{20,10}</string></dict></dict></dict></plist>)";

struct Figure : Kit {
    Figure() {
        // Replaces the asset root that Kit has set. The three files share the base name "hero",
        // which is what createWithResPath() is given.
        Files::setAssetRoot(profile.path());
        profile.write("hero.scml", kDocument);
        profile.write("hero.plist", kSheet);
        saveImage({20, 10, std::vector<uint8_t>(20 * 10 * 4, 255)}, profile.path() / "hero.png");
        figure = scene().place(SkeletalFigure::createWithResPath("hero"), {200, 100});
        figure->start();
    }

    // Draws one frame and compares two corners of the first quad: the bar's pivot and the far end
    // of its lower edge, 20 away.
    void expectBar(Vec2 pivot, Vec2 tip) {
        Renderer::Quad bar{};
        director.renderer().setInspector([&](std::span<const Renderer::Quad> quads, auto) { bar = quads[0]; });
        director.draw();
        // The inspector refers to a local variable, so it must be gone before this method returns.
        director.renderer().setInspector(nullptr);
        EXPECT_LT(distance(bar[0].position, pivot), 0.1) << testing::PrintToString(bar[0].position);
        EXPECT_LT(distance(bar[1].position, tip), 0.1) << testing::PrintToString(bar[1].position);
    }

    Ptr<SkeletalFigure> figure;
};

TEST_F(Figure, BlendsBetweenKeysTheWayItSpinsAndMirrorsAboutItsOrigin) {
    figure->playActionWithIndex(1, SkeletalFigure::kEndless);
    // At 350 degrees the tip lies at 20 cos 10 = 19.7 to the right and 20 sin 10 = 3.5 below the
    // pivot.
    expectBar({200, 100}, {219.7, 96.5});
    run(0.5f);
    // Halfway to the second key the bar has slid 50 and lies level. It turns the 20 degrees up
    // through 360, not 340 degrees the other way.
    expectBar({250, 100}, {270, 100});
    run(1);
    EXPECT_EQ(figure->getCurrKeyframe(), 1);
    figure->setFlipX(true);
    // At 1.5 s the bar is halfway from its last key back to the first, again 50 out and level.
    // Mirrored about the figure's x of 200, the pivot moves from 250 to 150 and the tip from 270
    // to 130.
    expectBar({150, 100}, {130, 100});
}

TEST_F(Figure, IsDoneAfterItsLoopsHoldsItsPoseAndNeverSkipsAhead) {
    figure->playActionWithIndex(1, 2);
    // There is no animation 7, and the call leaves the running one as it was.
    figure->playActionWithIndex(7, 1);
    // A minute passes on the clock without a frame. It must not use up the two loops, which last
    // four seconds together.
    clock.advance(std::chrono::seconds(60));
    run(3.9f);
    EXPECT_FALSE(figure->isDone());
    figure->pause();
    run(1);
    EXPECT_FALSE(figure->isDone());
    // This resumes and does not rewind: 3.9 seconds were played before the pause, so one more
    // second is enough to pass four.
    figure->restart();
    run(1);
    EXPECT_TRUE(figure->isDone());
    EXPECT_EQ(figure->getCurrKeyframe(), 1);
}

TEST_F(Figure, EqualKeyTimesAndBrokenReferencesStillGiveAPose) {
    figure->playActionWithIndex(2, SkeletalFigure::kEndless);
    run(0.1f);
    // Both keys lie at time 0 in an animation of length 0, so there is no span to blend over. The
    // first key's pose is drawn, and its reference to the absent timeline 9 adds nothing.
    expectBar({205, 100}, {225, 100});
}

TEST_F(Figure, TheSheetGoesWithTheLastFigureAndWithADocumentThatFails) {
    auto second = SkeletalFigure::createWithResPath("hero");
    // The exchange empties the member, so the figure dies with this statement and "second" alone
    // keeps the sheet.
    std::exchange(figure, nullptr)->removeFromParent();
    EXPECT_TRUE(SpriteFrameCache::find("bar.png"));
    second = nullptr;
    EXPECT_FALSE(SpriteFrameCache::find("bar.png"));

    // A document without an entity gives no figure, and the sheet must not stay behind after that
    // failure.
    profile.write("hero.scml", "<spriter_data/>");
    EXPECT_FALSE(SkeletalFigure::createWithResPath("hero"));
    EXPECT_FALSE(SpriteFrameCache::find("bar.png"));
}

TEST_F(Figure, OneMadeAgainTakesItsPicturesFromTheSheetLoadedNow) {
    std::exchange(figure, nullptr)->removeFromParent();
    // Forgets recently used textures, so that the new figure cannot match by being handed the old
    // picture again.
    TextureCache::clearRecent();
    figure = scene().place(SkeletalFigure::createWithResPath("hero"), {200, 100});
    figure->start();
    std::vector<Ptr<Texture>> drawn;
    director.renderer().setInspector([&](auto, std::span<const Renderer::Batch> batches) {
        for (const Renderer::Batch& batch : batches)
            drawn.push_back(batch.texture);
    });
    director.draw();
    director.renderer().setInspector(nullptr);
    // Exactly one batch is drawn, with the texture that the frame cache holds now and not one
    // remembered from the first figure.
    EXPECT_THAT(drawn, testing::ElementsAre(SpriteFrameCache::get("bar.png").texture));
}

} // namespace
} // namespace game
