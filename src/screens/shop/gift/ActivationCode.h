// The dialog in which a player types a gift code, which goes to the gift-code service over HTTP.
#pragma once

#include "ui/Panel.h"

namespace game {

class EditTextFT;

/// It closes once the code is on its way; the game server tells the outcome.
class ActivationCode : public ui::Panel {
public:
    /// Every code is this many bytes long.
    static constexpr size_t kCodeLength = 10;

    ActivationCode();

    EditTextFT& field() const { return *m_field; }

private:
    void confirm();

    Ptr<EditTextFT> m_field;
};

} // namespace game
