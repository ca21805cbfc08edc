/*
 * Touches and scrolls tables, then reads back which cells exist and where they lie. A table asks
 * the fixture for its row count and cells through a Source, so a test changes the data by setting
 * count and calling reload(). Cells sit in content that moves by the content offset; with TopDown
 * flow an offset of 0 shows the last rows, not the first.
 */
#include "engine/widgets/TableView.h"

#include "support/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Flow = ScrollView::Flow;

/// A touch comes through the window's pixels, so it lands within a hair of the point.
MATCHER_P(Near, point, "") {
    return distance(arg, point) < 0.01f;
}

/// Tables of 200 x 100 at (100, 100), with white cells.
struct Tables : testing::Test, support::Stage {
    Ptr<TableView> add(Flow flow, Size cellSize) {
        const auto cellAt = [this](TableView& table, int) {
            auto cell = table.dequeueCell();
            // Null means that no spare cell was waiting. Counting only the newly built cells shows
            // how well they are reused.
            if (!cell) {
                ++made;
                cell = make<TableCell>();
                cell->addChild(make<ColorLayer>(withOpacity(kWhite, 255), table.cellSize()));
            }
            return cell;
        };
        const auto touched = [this](TableCell& cell) {
            // The index is noted before afterTap runs, since that may reload or remove the table.
            taps.push_back(cell.index());
            afterTap();
        };
        return scene().place(make<TableView>(Size(200, 100), flow,
                                             TableView::Source{cellSize, [this] { return count; }, cellAt, touched}),
                             {100, 100});
    }

    std::vector<int> inView(const TableView& table) const {
        std::vector<int> indices;
        // Goes one past each end, so a cell for an index that does not exist would show up in the
        // result.
        for (int index = -1; index <= count; ++index) {
            if (table.cellAt(index))
                indices.push_back(index);
        }
        return indices;
    }

    int count = 100, made = 0;
    std::vector<int> taps;
    std::function<void()> afterTap = [] {};
};

TEST_F(Tables, ALongListStartsAtItsTopClipsAndReusesItsCells) {
    const auto table = add(Flow::TopDown, {200, 40});
    // 100 / 40 = 2.5 rows fit: row 2 spans y 80 to 120 and is cut off at the table's lower edge, y
    // 100.
    EXPECT_THAT(inView(*table), ElementsAre(0, 1, 2));
    EXPECT_EQ(table->cellAt(0)->worldBox(), Rect(100, 160, 200, 40));
    EXPECT_EQ(pixelAt({150, 102}).color(), kWhite);
    EXPECT_EQ(pixelAt({150, 97}).color(), kBlack);

    table->setContentOffset({0, 0}, 2);
    run(2.1f);
    table->reload();
    EXPECT_THAT(inView(*table), ElementsAre(97, 98, 99));
    EXPECT_LE(made, 5);
}

TEST_F(Tables, AReloadKeepsThePlaceAndShortContentStaysAtTheTop) {
    const auto table = add(Flow::TopDown, {200, 40});
    table->setContentOffset(table->contentOffset() + Vec2(0, 400));
    count = 200;
    table->reload();
    // 400 down is 10 rows of 40. With the content doubled to 8000, the old raw offset of -3500
    // would show row 110, so a reload has to keep the distance from the top instead.
    EXPECT_THAT(inView(*table), ElementsAre(10, 11, 12));

    count = 1;
    table->reload();
    EXPECT_EQ(table->cellAt(0)->worldBox().top(), 200);
    // The only row lies at y 160 to 200, so this lands in the empty space below it.
    tap({150, 120});
    count = 0;
    table->reload();
    tap({150, 190});
    EXPECT_THAT(taps, ElementsAre());
    EXPECT_THAT(table->content().children(), ElementsAre());
}

TEST_F(Tables, EachPageLiesAtItsOffsetAlone) {
    count = 5;
    const auto row = add(Flow::LeftToRight, {200, 100}), column = add(Flow::TopDown, {200, 100});
    const auto marker = row->content().addChild(make<Node>());
    row->setContentOffset({-200 * 3, 0}, 0.2f);
    // In TopDown flow one page lies below page 3 of 5, so its offset is -100 x 1.
    column->setContentOffset({0, -100 * (5 - 1 - 3)});
    run(0.1f);
    EXPECT_GT(row->contentOffset().x, -600);
    run(0.2f);
    for (const auto& table : {row, column}) {
        ASSERT_THAT(inView(*table), ElementsAre(3));
        EXPECT_EQ(table->cellAt(3)->worldBox(), Rect(100, 100, 200, 100));
    }
    EXPECT_EQ(marker->toWorld({}), Vec2(-500, 100));
}

TEST_F(Tables, ADragIsNotATapAndNeitherIsATouchOutsideOrOnAHiddenTable) {
    const auto table = add(Flow::BottomUp, {200, 40});
    tap({150, 150});
    tap({150, 210});
    press({150, 150});
    slide({150, 120});
    EXPECT_EQ(table->contentOffset(), Vec2(0, -30));
    // Returning to the starting point does not turn the drag back into a tap.
    slide({150, 150});
    lift({150, 150});
    table->setVisible(false);
    tap({150, 110});
    EXPECT_THAT(taps, ElementsAre(1));
}

TEST_F(Tables, ATappedCellCanTellWhereOnItTheFingerWas) {
    const auto table = add(Flow::TopDown, {200, 40});
    std::vector<Vec2> points;
    // Reading the point inside the callback requires it to be stored before the tap is reported.
    afterTap = [&] { points.push_back(table->lastTouch()); };
    tap({270, 185});
    tap({120, 115});
    tap({150, 90});
    EXPECT_THAT(taps, ElementsAre(0, 2));
    EXPECT_THAT(points, ElementsAre(Near(Vec2(270, 185)), Near(Vec2(120, 115))));
    EXPECT_THAT(table->lastTouch(), Near(Vec2(120, 115)));

    press({150, 150});
    slide({150, 120});
    EXPECT_THAT(table->lastTouch(), Near(Vec2(150, 120)));
}

TEST_F(Tables, AFlickCoastsAndAPullPastTheEndComesBack) {
    const auto table = add(Flow::LeftToRight, {50, 100});
    press({120, 150});
    slide({280, 150});
    // Past the end the content follows at half the finger's pace: 160 gives 80.
    EXPECT_EQ(table->contentOffset(), Vec2(80, 0));
    // Ends the drag without a lift, after which the content springs back by itself.
    table->setTouchEnabled(false);
    run(1);
    EXPECT_EQ(table->contentOffset(), Vec2(0, 0));

    table->setTouchEnabled(true);
    drag({280, 150}, {120, 150}, 0.1f);
    run(3);
    const Vec2 rest = table->contentOffset();
    EXPECT_LT(rest.x, -320);
    run(1);
    EXPECT_EQ(table->contentOffset(), rest);
}

TEST_F(Tables, ATapMayRemoveTheTable) {
    // Held weakly, so the scene is the table's only lasting owner and removal in the callback must
    // destroy it by the end of the tap.
    const Weak<TableView> table = add(Flow::TopDown, {200, 40});
    afterTap = [&] {
        table->reload();
        table->removeFromParent();
    };
    tap({150, 190});
    EXPECT_THAT(taps, ElementsAre(0));
    EXPECT_FALSE(table);
}

} // namespace
} // namespace engine
