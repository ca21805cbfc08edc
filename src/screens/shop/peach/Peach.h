// The peach garden: the day's peaches and participants, four boxes along the way to the goal, and the picking game,
// in which peaches come in waves of three seconds and a fully picked wave earns its award.
#pragma once

#include "app/Prelude.h"
#include "app/files/SheetHandle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

namespace game {

class TextViewFT;

/// Pushed as a scene of its own by the peach controller; it pops that scene when the player leaves.
class Peach final : public Layer {
public:
    static constexpr int kSceneTag = 10009;

    enum Tag {
        kBack = 100,
        kEventTime = 101,
        kBasket = 102,
        kPeachCount = 103,
        kBanner = 104,
        kPeople = 105,
        kTalkBubble = 106,
        kTalkText = 107,
        kProgress = 108,
        kBoxMenu = 109,
        kMarks = 110,
        kBar = 111,
        kFirstBox = 112,
        kFirstThreshold = 116,
        kPeachMenu = 120,
        kFirstPeach = 121,
        kStartMenu = 125,
        kStart = 126,
        kPickTime = 128,
    };

    Peach();
    ~Peach() override;

    /// Box 0 to 3, spot 0 to 3; null before the first wave.
    MenuItem& box(int index) const;
    MenuItem* peachAt(int spot) const;
    MenuItem& startButton() const;
    bool isGameRunning() const { return m_gameRunning; }
    int waveIndex() const { return m_waveIndex; }

private:
    void initBackground();
    void updateBasket();
    void updateProgress();
    void updateStartButton();
    void updateRight(bool picked);
    void updateTalk();

    void tickEventClock();
    void startGame();
    void tickGame();
    void endGame();
    void updatePeach();
    void checkPeach(int tag);
    void updateSurplusTime(float elapsedSeconds);

    void pressBack();
    void pressStart();
    void leave();

    TextViewFT& label(int tag) const;

    SheetHandle m_sheet{"peach/peach.plist"};
    Ptr<Menu> m_boxes, m_peaches, m_start;
    int m_waveIndex = 0;
    bool m_gameRunning = false;
};

} // namespace game
