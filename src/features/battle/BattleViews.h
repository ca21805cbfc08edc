// What the battle controller asks of its screens. Each screen attaches itself to its ScreenLink as it is built.
#pragma once

#include "app/text/TextKey.h"

namespace game {

class ChapterMapView {
public:
    /// Puts that dungeon's stage map in its own place. `current` is the enemy to fight next, -1 on the hero map.
    virtual void replaceWithStageMap(int chapterId, int mapId, int current) = 0;
    virtual void close() = 0;

protected:
    ~ChapterMapView() = default;
};

class StageMapView {
public:
    /// Hides its buttons and pushes the replay of the battle that has arrived.
    virtual void startReplay(bool heroStage) = 0;
    /// After a replay: the pending story if there is one, else the buttons.
    virtual void showStory() = 0;
    virtual void showButton(bool advance) = 0;
    virtual void unLockButton() = 0;
    virtual void close() = 0;

protected:
    ~StageMapView() = default;
};

/// The screen of an activity whose battles are replayed on top of it.
class ActivityView {
public:
    /// Pushes the replay of the battle that has arrived.
    virtual void startReplay() = 0;
    /// The replay has been popped.
    virtual void showResult() = 0;

protected:
    ~ActivityView() = default;
};

class StarChallengeView : public virtual ActivityView {
public:
    virtual void unlockButton() = 0;
    virtual void initRank() = 0;

protected:
    ~StarChallengeView() = default;
};

class ArenaView : public virtual ActivityView {
public:
    /// The main view and the opponents, afresh.
    virtual void refresh() = 0;
    virtual void clearTime() = 0;
    /// The opponents' buttons too.
    virtual void unlockAll() = 0;
    virtual void showWarning(TextKey key) = 0;
    virtual void initRank() = 0;

protected:
    ~ArenaView() = default;
};

class FormationView {
public:
    virtual void updateAll() = 0;

protected:
    ~FormationView() = default;
};

} // namespace game
