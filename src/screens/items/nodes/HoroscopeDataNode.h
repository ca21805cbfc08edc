// The item nodes of horoscopes, one for each kind, and the factory that picks one for a horoscope.
#pragma once

#include "data/adapters/HoroscopeAdapter.h"
#include "ui/widgets/DataNode.h"

namespace game {

class DetailPopup;

/// A horoscope's sign on the aura of its quality, with its name and level below. Its data object is a horoscope
/// adapter. A node of this base class opens no popup.
class HoroscopeDataNode : public DataNode {
public:
    /// The parts, each under its tag, which is also its z order.
    enum Part { kQualityTag = 0, kIconTag = 1, kNameTag = 3, kLevelTag = 6 };

    bool IsDataObjectAvailable() const override { return HoldsItemOf<HoroscopeAdapter>(); }
    /// Always kNoData, with the node shown exactly when it has a horoscope.
    int Update_UI(const DataNodeUpdateDefine& define) override;

    int DatailInfor_ItemHeight(const Node& line) const override;
    int DatailInfor_ItemMarginTop(const Node& line) const override;

protected:
    enum Line {
        kNameLine = 3,
        kLevelLine = 4,
        kDescriptionLine = 5,
        kEffectTitleLine = 6,
        kEffectLine = 7,
        kExperienceLine = 8,
        kAbsorbLine = 9,
        kFirstDivider = 10,
        kDivider = 11,
    };

    const HoroscopeAdapter& adapter() const { return *GetDataObjectAs<HoroscopeAdapter>(); }

    /// The frame, the pictures, and the lines that every kind shows: name, level and description.
    DetailPopup openPopup(const DataDetailDefine& define, Node& backgrounds, Node& content) const;
    /// Those lines alone.
    bool showPlainPopup(const DataDetailDefine& define, Node& backgrounds, Node& content) const;
};

class HoroscopeNormalDataNode final : public HoroscopeDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<HoroscopeNormalAdapter>(); }

protected:
    bool ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) override;
};

/// Stardust, which is only absorbed, and pieces, which are only traded: their popups tell no effect.
template <class Adapter>
class HoroscopePlainDataNode final : public HoroscopeDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<Adapter>(); }

protected:
    bool ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) override {
        return showPlainPopup(define, backgrounds, content);
    }
};

using HoroscopeExpDataNode = HoroscopePlainDataNode<HoroscopeExpAdapter>;
using HoroscopePiecesDataNode = HoroscopePlainDataNode<HoroscopePiecesAdapter>;

namespace HoroscopeDataNodeFactory {

/// A node of the adapter's kind, not yet bound.
Ptr<HoroscopeDataNode> createHoroscopeDataNode(const Ptr<HoroscopeAdapter>& adapter);
/// The usual frame of a horoscope's popup, hung on `container` or else on the item. Unusable when a picture is
/// missing; the slot's picture is in the horoscopes' sheet.
DataDetailDefine createHoroscopeDefaultDetailDefine(Node* container = nullptr);

} // namespace HoroscopeDataNodeFactory
} // namespace game
