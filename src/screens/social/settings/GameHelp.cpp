/*
 * Shows one long text as the single cell of a table, so that the table's scrolling serves for
 * reading it. The constructor's flag picks both the heading and the text, then the frame is built
 * and after it the list. The label is created once and kept by the page, and the table's callback
 * hands it to the cell being filled.
 */
#include "screens/social/settings/GameHelp.h"

#include "engine/widgets/TableView.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {
// Spans y from 20 to 400, inside the frame's 16 to 416. The wrapped text, 700 wide and set in by
// 5, ends at 705 of the list's 750.
constexpr Rect kList{27, 20, 750, 380};
constexpr Size kFrame{765, 400};
constexpr float kFrameBottom = 16;
constexpr int kTextWidth = 700;
} // namespace

GameHelp::GameHelp(bool help) : Panel(TouchPriority::kHelp, TouchPriority::kHelpClose) {
    initBackground(help ? "gameHelp"_key : "gameAbout"_key);
    initContent(help ? "gameHelpContent"_key : "gameAboutContent"_key);
}

void GameHelp::initBackground(TextKey heading) {
    addChild(ImageResource::createDefaultBGNode());
    // Without a heading the page has no frame either, but it keeps its close button, or nothing would let go of it.
    auto plate = place(ui::sprite("main_button_5_selected.png"), {80, 450});
    if (const std::string words = text(heading); !words.empty()) {
        ui::addCaption(*plate, words, 24);
        place(ui::anchored(ui::background(11, kFrame), anchor::kBottom), {kDesignSize.width / 2, kFrameBottom});
    }
    addButton(ui::anchored(ui::closeButton([this] { close(); }), anchor::kTopRight), kDesignSize.at(anchor::kTopRight));
}

void GameHelp::initContent(TextKey words) {
    m_label = TextViewFT::create(text(words), {.fontSize = 18,
                                               .color = kWhite,
                                               .stroke = ui::kCaptionStroke,
                                               .wrapWidth = kTextWidth,
                                               .maxRows = 1000,
                                               .lineGap = 1});
    // An empty text gets no table at all, and the label is never placed.
    if (m_label->IsTextEmpty())
        return;
    m_label->setAnchorPoint(anchor::kBottomLeft);
    TableView::Source source{
        .cellSize = m_label->contentSize(),
        .count = [] { return 1; },
        .cellAt =
            [this](TableView& table, int) {
                auto cell = table.emptyCell();
                // A node can have only one parent, so the label leaves its former cell first.
                // m_label keeps it alive between the two steps.
                m_label->removeFromParent();
                cell->place(m_label, {5, 0});
                return cell;
            },
    };
    place(make<TableView>(kList.size(), ScrollView::Flow::TopDown, std::move(source)), kList.origin());
}

} // namespace game
