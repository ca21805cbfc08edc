// The whirling portal that leads from a city to its chapter map.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

class TransferPoint final : public Node {
public:
    /// `area` is in map points; the portal stands at its centre.
    TransferPoint(const Rect& area, int targetMapId);

    /// -1 for none.
    int targetMapId() const { return m_targetMapId; }
    /// In map points: a walk that ends inside it goes through the portal.
    const Rect& viewRect() const { return m_viewRect; }

private:
    Rect m_viewRect;
    int m_targetMapId;
};

} // namespace game
