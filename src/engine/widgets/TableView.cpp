/*
 * Keeps alive just the cells that cross the view of a scrolling list. Each scroll turns the offset
 * into a range of indices, moves the cells outside it from m_cells to m_spareCells, and asks the
 * source for those that are missing. The source may dequeue a spare while it answers, which is why
 * recycling comes before loading. A reload recycles everything first, so the old cells are there
 * to be reused.
 */
#include "engine/widgets/TableView.h"

namespace engine {

namespace {

/// Keeps rounding from bringing in the neighbour of a cell that exactly fills the view.
constexpr float kSliver = 0.01f;

} // namespace

TableView::TableView(Size size, Flow flow, Source source) : ScrollView(size, flow), m_source(std::move(source)) {
    reload();
}

void TableView::reload() {
    recycleOutside(0, 0);
    // Without a cell length the count stays 0, and onScrolled and onTapped then return before
    // cellsFromStart can divide by zero.
    m_count = cellLength() > 0 ? std::max(m_source.count(), 0) : 0;
    setLength(m_count * cellLength());
}

TableCell* TableView::cellAt(int index) const {
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

Ptr<TableCell> TableView::dequeueCell() {
    if (m_spareCells.empty())
        return nullptr;
    Ptr<TableCell> cell = std::move(m_spareCells.back());
    m_spareCells.pop_back();
    return cell;
}

Ptr<TableCell> TableView::emptyCell() {
    Ptr<TableCell> cell = dequeueCell();
    if (!cell)
        return make<TableCell>();
    cell->removeAllChildren();
    return cell;
}

float TableView::cellLength() const {
    return flow() == Flow::LeftToRight ? cellSize().width : cellSize().height;
}

float TableView::cellsFromStart(Vec2 point) const {
    const float cells = (flow() == Flow::LeftToRight ? point.x : point.y) / cellLength();
    // Content is measured from the bottom, so a top-down table counts back: with 5 cells of height
    // 100, y = 450 is 4.5 cells up and 0.5 from the start, which is index 0.
    return flow() == Flow::TopDown ? m_count - cells : cells;
}

Vec2 TableView::positionOf(int index) const {
    return alongAxis(cellSize().at({1, 1})) * (flow() == Flow::TopDown ? m_count - 1 - index : index);
}

void TableView::onScrolled() {
    if (m_count == 0)
        return;
    const Vec2 margin(kSliver, kSliver);
    // Top-down flow swaps the two corners, hence the minmax. With cells 100 wide, a view of 300
    // and an offset of -150, the range is about 1.5 to 4.5, so cells 1 to 4 are loaded.
    const auto [near, far] = std::minmax({cellsFromStart(margin - contentOffset()),
                                          cellsFromStart(contentSize().at({1, 1}) - margin - contentOffset())});
    const auto indexOf = [this](float cells) { return static_cast<int>(std::clamp<float>(cells, 0, m_count)); };
    const int first = indexOf(std::floor(near)), end = indexOf(std::ceil(far));

    recycleOutside(first, end);
    // m_count is read again on each pass, because a source that reloads the table from its
    // callback can shrink it.
    for (int index = first; index < std::min(end, m_count); ++index) {
        if (!m_cells.contains(index))
            load(index);
    }
}

void TableView::recycleOutside(int first, int end) {
    // A source that never dequeues must not pile cells up.
    const size_t mostSpares = m_cells.size();
    // Walks a copy, since erasing from m_cells would invalidate the loop's iterator; the copy also
    // keeps each cell alive until it is detached.
    for (const auto& [index, cell] : std::map(m_cells)) {
        if (index >= first && index < end)
            continue;
        m_cells.erase(index);
        if (!cell)
            continue;
        cell->removeFromParent();
        if (m_spareCells.size() < mostSpares)
            m_spareCells.push_back(cell);
    }
}

void TableView::load(int index) {
    const Ptr<TableCell> cell = m_source.cellAt(*this, index);
    // A null cell is stored too, so a gap is not asked for again until it has left the view.
    if (!m_cells.try_emplace(index, cell).second || !cell)
        return;
    // A source may return a cell that still lies among the spares; left there, it could be
    // dequeued for a second index.
    std::erase(m_spareCells, cell);
    cell->m_index = index;
    cell->setContentSize(cellSize());
    content().place(cell, positionOf(index));
}

void TableView::onTapped(Vec2 point) {
    if (m_count == 0 || !m_source.touched)
        return;
    // Floor, not a plain cast, sends a point just before the start to -1, which finds no cell. The
    // Ptr holds the cell in case the callback reloads the table.
    if (const Ptr<TableCell> cell = cellAt(static_cast<int>(std::floor(cellsFromStart(point)))))
        m_source.touched(*cell);
}

} // namespace engine
