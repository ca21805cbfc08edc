// The window of the five-day logon gift: a column for each day, and the receive button of today.
#pragma once

#include "app/files/SheetHandle.h"
#include "ui/Panel.h"

namespace game {

class GiftLayer : public Layer {
public:
    /// By day index 0 to 4.
    enum class DayState { Receivable, Received, Unavailable };
    static constexpr int kDayTitleTag = 8, kReceiveMenuTag = 101, kCaptionsTag = 102;

    /// Null when the sheet lacks the button's pictures.
    static Ptr<GiftLayer> create();

    GiftLayer();

    /// Today is the logon count less one.
    static DayState dayState(int day, int logonCount);
    MenuItem& receiveButton(int day) const;

private:
    void onEnter() override;
    bool initUI();
    void initBG();
    void addPrizes(Vec2 middle);
    void addReceiveButtons(Vec2 middle);
    void UpdateLogonBonusState();
    void SetItemTitleColor(int day, Color color);
    void SetMenuItemReceiveState(int day, DayState state);
    void RunEffectOnMenuItem(int day);

    SheetHandle m_sheet{"texture/package/gift.plist"};
};

} // namespace game
