// The settings screen of the city: music, sound, how many other players the city shows, the account, feedback and
// help.
#pragma once

#include "features/settings/ShownPlayers.h"
#include "ui/Panel.h"

namespace game {

class SystemSetting final : public ui::Panel {
public:
    SystemSetting();

private:
    /// Two boxes in one place, of which the one that matches the setting shows.
    struct Switch {
        Ptr<Node> off, on;

        void show(bool isOn) const;
        bool contains(Vec2 world) const { return on->containsWorldPoint(world); }
    };

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void close() override;

    void initBackGround();
    void initLeftContent(Vec2 centre);
    void initRightContent();
    void initQQGroupInfor();
    Switch addSwitch(TextKey caption, Vec2 box, bool isOn);

    void switchBgMusic();
    void switchBgSound();
    ShownPlayers::Track track() const;
    void followFinger(const Touch& touch);
    void movePalyerAmountSlider(float x);
    void refreshPalyersAmount();

    void accountManagement();
    void contactService();
    void openPage(bool help);

    bool m_musicOn, m_soundOn;
    int m_shownPlayers;
    Switch m_music, m_sound;
    Ptr<Sprite> m_track, m_knob;
    Ptr<TextViewFT> m_count, m_group;
};

/// Puts `next` in the place of `shown`, in the same parent.
void takePlaceOf(Node& shown, Ptr<Node> next);
/// Back to the city, from the settings or the feedback form.
void leaveSettings();

} // namespace game
