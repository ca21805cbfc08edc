// What replies about items, horoscopes and talismans are posted with, beyond the objects that toasts read.
#pragma once

#include "features/hub/ReplyObjects.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/TalismanMessages.h"
#include "protocol/community/WorkshopMessages.h"

namespace game {

// The roll is held by value, so it does not depend on the reply that it was built from.
struct MsgRspObject_EQUIP_BIPTIZE_RESULT : MsgRspObject {
    MsgRspObject_EQUIP_BIPTIZE_RESULT(const MsgRspObject& head, protocol::PurifyOp op_,
                                      const SCommunityEquipInfo& roll_)
        : MsgRspObject(head), op(op_), roll(roll_) {}

    protocol::PurifyOp op;
    SCommunityEquipInfo roll;
};

// The kind is the protocol's own enum, passed on untranslated for the receiver to branch on.
struct MsgRspObject_HOROSCOPE_RESULT : MsgRspObject {
    MsgRspObject_HOROSCOPE_RESULT(const MsgRspObject& head, protocol::HoroscopeListNotice::Kind kind_)
        : MsgRspObject(head), kind(kind_) {}

    protocol::HoroscopeListNotice::Kind kind;
};

/// The index of a grid that there is not is -1.
struct MsgRspObject_HOROSCOPE_PICKUP : MsgRspObject {
    // Both indices are stored unchecked, so a receiver must rule out -1, and kToPieces for the
    // bag, before it looks up a grid.
    MsgRspObject_HOROSCOPE_PICKUP(const MsgRspObject& head, int bagIndex_, int obtainedIndex_)
        : MsgRspObject(head), bagIndex(bagIndex_), obtainedIndex(obtainedIndex_) {}

    /// Or HoroscopePickUpReply::kToPieces.
    int bagIndex;
    int obtainedIndex;
};

// Its Kind belongs to the pick-all reply and is a different type from the one in
// MsgRspObject_HOROSCOPE_RESULT, so the two objects cannot stand in for each other.
struct MsgRspObject_HOROSCOPE_PICKALL : MsgRspObject {
    MsgRspObject_HOROSCOPE_PICKALL(const MsgRspObject& head, protocol::HoroscopePickAllReply::Kind kind_)
        : MsgRspObject(head), kind(kind_) {}

    protocol::HoroscopePickAllReply::Kind kind;
};

// Derives from the talisman object, so code that takes that base by reference accepts this one
// too.
struct MsgRspObject_UPDATE_TALISMANINFO : MsgRspObject_TALISMAN {
    MsgRspObject_UPDATE_TALISMANINFO(const MsgRspObject& head, protocol::TalismanContainer container_)
        : MsgRspObject_TALISMAN(head), container(container_) {}

    protocol::TalismanContainer container;
};

// The index counts within the given container, so the two must be read together.
struct MsgRspObject_UPDATA_TALISMANGRIDINFO : MsgRspObject_TALISMAN {
    MsgRspObject_UPDATA_TALISMANGRIDINFO(const MsgRspObject& head, protocol::TalismanContainer container_, int index_)
        : MsgRspObject_TALISMAN(head), container(container_), index(index_) {}

    protocol::TalismanContainer container;
    /// -1 for a grid that there is not.
    int index;
};

} // namespace game
