// The base of the item nodes: what sits in a slot, can be dragged, and opens a detail popup.
#pragma once

#include "app/Prelude.h"
#include "engine/input/Touch.h"

namespace game {

/// What to redraw. A part whose show bit is clear is hidden; with both bits set it is made or redrawn; with only the
/// show bit it keeps its look. Each item node draws only some of the parts.
struct DataNodeUpdateDefine {
    static constexpr uint32_t kNoNeedCount = 0xFFFFFFFF;
    static constexpr uint32_t kQualityBackground = 0x01, kIcon = 0x02, kCount = 0x04, kName = 0x08, kUpgradeMark = 0x10,
                              kOwnedNeeded = 0x20, kLevel = 0x40;

    uint32_t showFlags = 0, updateFlags = 0;
    float iconScale = 1;
    uint32_t needCount = kNoNeedCount;
};

/// The frame of one showing of the popup.
struct DataDetailDefine {
    /// Where the popup is attached; without one, to the item node.
    Weak<Node> container;
    Ptr<Node> bgCenter, iconBG;
    std::string divideName;

    bool IsAvaliable() const { return static_cast<bool>(bgCenter); }
};

class DataNode : public Node {
public:
    static constexpr uint32_t kNoDataId = 0xFFFFFFFF;

    const Ptr<Object>& GetDataObject() const { return m_object; }
    void SetDataObject(Ptr<Object> object) { m_object = std::move(object); }
    void SetDataID(uint32_t id) { m_id = id; }
    int GetDataIndex() const { return m_index; }
    void SetDataIndex(int index) { m_index = index; }
    bool IsAnyDataAvailable() const { return m_object || m_id != kNoDataId; }
    template <class T>
    T* GetDataObjectAs() const {
        return dynamic_cast<T*>(m_object.get());
    }
    /// An item node asks for its own kind of item.
    virtual bool IsDataObjectAvailable() const { return IsAnyDataAvailable(); }
    /// The data object is an adapter of that class, and shows an item.
    template <class Adapter>
    bool HoldsItemOf() const {
        const Adapter* adapter = GetDataObjectAs<Adapter>();
        return adapter && adapter->isAnyDataAvailable();
    }

    void SetPositionByTouch(const Touch& touch);

    /// What Update_UI gives. Only the ordinary items' nodes tell a redraw: the base, the horoscopes' and the
    /// talismans' give kNoData whatever they did.
    static constexpr int kRedrawn = 0, kNoData = -1;

    /// Shows the node exactly when it has data. Derived nodes redraw their content too.
    virtual int Update_UI(const DataNodeUpdateDefine& define);

    /// A define serves one showing.
    void SetDataDetailDefine(DataDetailDefine define) { m_detail = std::move(define); }
    /// Opens the popup on the other half of the screen. 0, -1 without data or a usable define, -2 when not built.
    int ShowDetailInfor();
    void CloseDetailInfor();

    /// The height of one line of the popup, and the gap above it, by the line's tag.
    virtual int DatailInfor_ItemHeight(const Node& /*line*/) const { return 0; }
    virtual int DatailInfor_ItemMarginTop(const Node& /*line*/) const { return 0; }

protected:
    /// Fills the two containers of the popup; false when there is nothing to show.
    virtual bool ShowDetailInfor_Doing(const DataDetailDefine&, Node& /*backgrounds*/, Node& /*content*/) {
        return false;
    }
    /// A popup that hangs elsewhere does not outlast its item.
    void onExit() override { CloseDetailInfor(); }

private:
    Ptr<Object> m_object;
    uint32_t m_id = kNoDataId;
    int m_index = -1;
    DataDetailDefine m_detail;
    Weak<Node> m_popup;
};

} // namespace game
