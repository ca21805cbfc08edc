// One view of an item, a horoscope or a talisman, whether it lies in a grid or is only named by its id.
#pragma once

#include "data/items/Grids.h"

#include <string>

namespace game {

/// A text that does not apply is empty. Adapters may also live on the stack, for a quick question.
class DataItemAdapter : public Object {
public:
    /// The id in the bound record, else the bare id, else kNoId.
    virtual int getID() const = 0;
    virtual std::string getName() const = 0;
    virtual std::string getDescription() const = 0;
    virtual int getQualityLevel() const = 0;
    virtual Color getQualityLevelColor() const = 0;

    bool isAnyDataAvailable() const { return getID() != kNoId; }
    /// A record is bound and is not empty.
    virtual bool isDataInforAvailable() const = 0;
    /// Unbinds the record and the id; the tag and the index stay.
    virtual void resetAll() { m_dataId = kNoId; }

    void setDataID(int id) { m_dataId = id; }
    int getDataID() const { return m_dataId; }
    bool isDataIDAvailable() const { return m_dataId != kNoId; }

    // Free for the caller.
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

private:
    int m_dataId = kNoId;
    int m_index = 0;
};

/// An adapter that can be bound to a grid and finds the rest in a design record.
template <class Grid, class Record>
class GridAdapter : public DataItemAdapter {
public:
    /// Follows a container's grid through its changes.
    void setDataInfor(GridRef<Grid> grid) { m_grid = std::move(grid); }
    /// Shows a copy of a grid that lies in no container, such as one in a reply.
    void setSnapshot(const Grid& grid) { m_grid = std::make_shared<Grid>(grid); }
    const GridRef<Grid>& getDataInfor() const { return m_grid; }

    /// Null for an id without a record.
    virtual const Record* getBaseData() const = 0;

    int getID() const override { return grid() ? m_grid->itemId : getDataID(); }
    std::string getName() const override { return fromRecord(&Record::name, {}); }
    std::string getDescription() const override { return fromRecord(&Record::description, {}); }
    bool isDataInforAvailable() const override { return grid() != nullptr; }
    void resetAll() override {
        DataItemAdapter::resetAll();
        m_grid.reset();
    }

protected:
    /// The bound grid, unless it is empty.
    const Grid* grid() const { return m_grid && m_grid->itemId != kNoId ? m_grid.get() : nullptr; }

    template <class T>
    T fromRecord(T Record::*field, std::type_identity_t<T> otherwise) const {
        const Record* record = getBaseData();
        return record ? record->*field : otherwise;
    }

private:
    GridRef<Grid> m_grid;
};

} // namespace game
