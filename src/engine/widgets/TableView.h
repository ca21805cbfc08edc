// A scrolling row or column of equal cells, of which only those in view exist.
#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>

namespace engine {

/// Placed by its bottom-left corner, and given the table's cell size.
class TableCell : public Node {
public:
    int index() const { return m_index; }

private:
    friend class TableView;

    int m_index = -1;
};

class TableView : public ScrollView {
public:
    struct Source {
        Size cellSize;
        /// Asked at each reload.
        std::function<int()> count;
        /// Asked when a cell comes into view. Null leaves a gap.
        std::function<Ptr<TableCell>(TableView& table, int index)> cellAt;
        /// Optional.
        std::function<void(TableCell& cell)> touched;
    };

    /// Loads the first cells at once.
    TableView(Size size, Flow flow, Source source);

    /// Asks for the count and for every cell in view again, before it returns.
    void reload();
    int count() const { return m_count; }
    Size cellSize() const { return m_source.cellSize; }
    /// Null for a cell that is not in view.
    TableCell* cellAt(int index) const;

    /// A cell that left the view, with its children as they were; null when there is none.
    Ptr<TableCell> dequeueCell();
    /// A dequeued cell without its children, or else a new one.
    Ptr<TableCell> emptyCell();

protected:
    void onScrolled() override;
    void onTapped(Vec2 point) override;

private:
    float cellLength() const;
    /// How many cell lengths a point of the content is from the starting edge.
    float cellsFromStart(Vec2 point) const;
    Vec2 positionOf(int index) const;
    void recycleOutside(int first, int end);
    void load(int index);

    Source m_source;
    int m_count = 0;
    std::map<int, Ptr<TableCell>> m_cells;
    std::vector<Ptr<TableCell>> m_spareCells;
};

} // namespace engine
