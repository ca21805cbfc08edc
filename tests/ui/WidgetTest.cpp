/*
 * Drives slots, clip nodes and paged views with touches and reads the result from the log, from
 * positions or from drawn pixels. The Slot and Pages fixtures are themselves the listeners of
 * their widgets, and each callback appends a short mark. Time matters in both: the clock separates
 * a double tap from two single ones, and the length of a drag decides whether it is a flick.
 */
#include "ui/Kit.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/ClipNode.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/SingleDisplayView.h"
#include "ui/widgets/SlotNode.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class Slot : public Kit, SlotNodeListener {
protected:
    Slot() {
        slot->SetSlotIconNode(ImageResource::createNormalSlotIcon());
        slot->SetSlotNodeListener(this);
    }

    // Hiding this parent instead of the slot shows that visibility is judged along the whole
    // branch.
    Ptr<Node> holder = scene().addChild(make<Node>());
    Ptr<SlotNode> slot = holder->place(make<SlotNode>(), {100, 100});

private:
    void SlotNode_TouchBegin(SlotNode&, const Touch&) override { log += "b"; }
    void SlotNode_TouchDouble(SlotNode&, const Touch&) override { log += "D"; }
    void SlotNode_TouchMoved(SlotNode&, const Touch&) override { log += "m"; }
    void SlotNode_TouchEnded(SlotNode&, const Touch&) override { log += "e"; }
};

TEST_F(Slot, TheSecondQuickTapIsADoubleAndTheThirdStartsAfresh) {
    // The last pause is where a 32-bit count of milliseconds would wrap round to nothing.
    for (const auto pause : {400ms, 300ms, 600ms, 4294967296ms, 0ms}) {
        // The first tap gives "be" and the second, 400 ms later, a lone "D". The third comes 300
        // ms after that but starts a new count, and the remaining pauses are too long for a
        // double.
        tap({135, 65});
        clock.advance(pause);
    }
    EXPECT_EQ(log, "beDbebebe");
}

TEST_F(Slot, ADragCountsFromTwentyPointsAndAHiddenSlotIsDeaf) {
    press({100, 100});
    // A shift of 15 is not yet a drag, and 25 is, so one "m" is written.
    slide({115, 100});
    slide({125, 100});
    lift({125, 100});
    run(1);
    // 45 from the centre is outside the slot, while the 35 used in the test above is inside.
    tap({145, 100});
    holder->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(log, "bme");
}

TEST_F(Slot, AnItemsPopupOpensOnTheOtherHalfOncePerDefineAndGoesWithTheItem) {
    // Stands in for a real item: it builds nothing and only remembers the node that the popup
    // gives it to fill.
    struct Item : DataNode {
        bool ShowDetailInfor_Doing(const DataDetailDefine&, Node&, Node& content_) override {
            content = &content_;
            return true;
        }
        Weak<Node> content;
    };
    const auto item = make<Item>();
    slot->BindDataNode(item);
    const DataDetailDefine define{.container = &scene(), .bgCenter = make<Node>()};
    item->SetDataDetailDefine(define);
    // Without a data id there is nothing to show.
    EXPECT_EQ(item->ShowDetailInfor(), -1);

    item->SetDataID(7);
    item->SetDataDetailDefine(define);
    EXPECT_EQ(item->ShowDetailInfor(), 0);
    // The slot is in the left half of the 800-wide screen, so the popup's content is centred in
    // the right half, at 600.
    EXPECT_EQ(item->content->toWorld({}), Vec2(600, 240));
    // The define was used up by the popup that opened, so another one needs a new define.
    EXPECT_EQ(item->ShowDetailInfor(), -1);

    item->SetDataDetailDefine(define);
    item->ShowDetailInfor();
    // Unbinding the item takes its open popup along, which the Weak handle shows.
    slot->UnBindDataNode();
    EXPECT_FALSE(item->content);
}

TEST_F(Kit, AnInnerClipLeavesTheOuterOneInForce) {
    const auto outer = scene().place(make<ClipNode>(Size(100, 50)), {400, 240});
    // Added before the red layer and therefore drawn first. If it ended clipping altogether, the
    // layer after it would spill over the screen.
    outer->addChild(make<ClipNode>(Size(10, 10)));
    outer->place(make<ColorLayer>(withOpacity(kRed, 255)), {-400, -240});
    // The outer clip spans 350 to 450 and 215 to 265. The first pixel is just inside a corner, the
    // other two just beyond the left and the upper edge.
    EXPECT_EQ(pixelAt({351, 216}).color(), kRed);
    EXPECT_EQ(pixelAt({349, 240}).color(), kBlack);
    EXPECT_EQ(pixelAt({400, 266}).color(), kBlack);
}

class Pages : public Kit, public testing::WithParamInterface<SingleDisplayView::Direction>, SingleDisplayViewListener {
protected:
    static constexpr Vec2 kCentre{400, 240};

    Pages() { view->SetListener(this); }

    /// Drags towards the next page, and gives the listener's actions and the page that then fills the view.
    std::string dragged(float points, float seconds) {
        // The run after the drag lets the slide finish before the page is read.
        drag(kCentre, kCentre + forwards * points, seconds);
        run(0.3f);
        return std::exchange(log, "") + shownPage();
    }
    std::string shownPage() const {
        const TableCell* cell = view->GetViewCell(view->GetPageIndex());
        // The current page must lie exactly in the centre. A view caught between two pages gives
        // "astray".
        return cell && cell->worldBox().centre() == kCentre ? " page " + std::to_string(cell->index()) : " astray";
    }

    // The finger moves left, or up, to bring the next page in.
    Vec2 forwards = GetParam() == SingleDisplayView::Direction::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);
    // Two pages of empty cells. Declared before the view, which is built from it.
    SingleDisplayViewDataSource source{[] { return 2; }, [](TableView& table, int) { return table.emptyCell(); }};
    Ptr<SingleDisplayView> view =
        scene().place(make<SingleDisplayView>(0, source, Size(300, 300), GetParam()), kCentre);

private:
    void SingleDisplayView_SwitchPage(SingleDisplayView& pages) override {
        log += std::to_string(static_cast<int>(pages.GetSwitchPageAction()));
    }
};

INSTANTIATE_TEST_SUITE_P(Directions, Pages,
                         testing::Values(SingleDisplayView::Direction::Horizontal,
                                         SingleDisplayView::Direction::Vertical));

TEST_P(Pages, TurnOnAFlickOrAThirdOfTheViewAndOtherwiseSlideBack) {
    // Too short for a drag, so no action is written before the page.
    EXPECT_EQ(dragged(4, 0.1f), " page 0");
    // 50 in 0.3 s is slow and less than a third of the 300-wide view, so the page slides back,
    // written as "12".
    EXPECT_EQ(dragged(50, 0.3f), "12 page 0");
    // The same distance in 0.1 s is a flick and turns to the next page, written as "56". Repeated
    // on the last page it slides back.
    EXPECT_EQ(dragged(50, 0.1f), "56 page 1");
    EXPECT_EQ(dragged(50, 0.1f), "12 page 1");
    // Slow, but 110 is more than a third of the view, so it turns to the previous page, written as
    // "34".
    EXPECT_EQ(dragged(-110, 0.5f), "34 page 0");
}

TEST_P(Pages, RefuseTouchesWhileSlidingAndSnapBackOnACancel) {
    drag(kCentre, kCentre + forwards * 50, 0.1f);
    // The first flick is still sliding when this opposite one comes. It is ignored, so the log
    // holds one turn and page 1 stays.
    EXPECT_EQ(dragged(-50, 0.1f), "56 page 1");
    press(kCentre);
    slide(kCentre - forwards * 60);
    EXPECT_EQ(shownPage(), " astray");
    cancelTouch();
    // No frame runs after the cancel, so the page is back in place at once and does not slide
    // there.
    EXPECT_EQ(shownPage(), " page 1");
}

} // namespace
} // namespace game
