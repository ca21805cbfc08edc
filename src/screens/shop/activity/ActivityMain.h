// The activity window: the hot activities and the limited merchant, each on its own tab.
#pragma once

#include "ui/Panel.h"

namespace game {

/// Pushed as a scene of its own; it pops that scene when it closes.
class ActivityMain final : public ui::Panel {
public:
    ActivityMain();

    enum Tab { kHotTab = 0, kMerchantTab = 1 };
    /// The page of the chosen tab; the merchant's, when the window opened on it, keeps the merchant tab's own tag.
    static constexpr int kPageTag = 2;

    MenuItem& tab(Tab tab) const { return *m_tabs[tab]; }

private:
    void switchFunction(Tab tab);
    void showTab(Tab tab, bool on) const;
    void close() override;

    std::array<Ptr<MenuItem>, 2> m_tabs;
};

} // namespace game
