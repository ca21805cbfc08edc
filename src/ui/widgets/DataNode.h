// The base of the item nodes: what sits in a slot, can be dragged, and opens a detail popup.
#pragma once

#include "app/Prelude.h"
#include "engine/input/Touch.h"

namespace game {

/// What to redraw. The bits of the two masks are the item nodes' own.
struct DataNodeUpdateDefine {
    static constexpr uint32_t kNoNeedCount = 0xFFFFFFFF;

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
    uint32_t GetDataID() const { return m_id; }
    void SetDataID(uint32_t id) { m_id = id; }
    int GetDataType() const { return m_type; }
    void SetDataType(int type) { m_type = type; }
    int GetDataIndex() const { return m_index; }
    void SetDataIndex(int index) { m_index = index; }
    bool IsAnyDataAvailable() const { return m_object || m_id != kNoDataId; }

    void SetPositionByTouch(const Touch& touch);

    /// Shows the node exactly when it has data. Derived nodes redraw their content too.
    virtual void Update_UI(const DataNodeUpdateDefine& define);

    /// A define serves one showing.
    void SetDataDetailDefine(DataDetailDefine define) { m_detail = std::move(define); }
    /// Opens the popup on the other half of the screen. 0, -1 without data or a usable define, -2 when not built.
    int ShowDetailInfor();
    void CloseDetailInfor();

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
    int m_type = -1, m_index = -1;
    DataDetailDefine m_detail;
    Weak<Node> m_popup;
};

} // namespace game
