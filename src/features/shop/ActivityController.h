// The server's promotions, with their rewards and the player's progress towards them.
#pragma once

#include "app/Prelude.h"
#include "protocol/community/EventMessages.h"

namespace game {

struct ActivityReward {
    /// What the progress must reach.
    int target = 0;
    /// A second requirement, for activities with split targets.
    int targetExtra = -1;
    std::array<protocol::SPrizeUnit, protocol::kPrizesPerReward> units;
    /// Its position as the server numbers it.
    int order = 0;
    bool taken = false;

    /// The prizes that need room in the bag.
    int itemCount() const;
};

struct SActivityData {
    uint16_t id = 0;
    std::string name, conditionText, content, warmTip;
    bool recommend = false;
    protocol::SCommunityTimeInfo beginTime, endTime;
    /// In the order shown.
    std::vector<ActivityReward> rewards;
    /// Each reward has an extra target and a progress of its own.
    bool splitTargets = false;
    /// The content and the tip have arrived.
    bool hasContent = false;

    bool hasRewardLeft() const;
    /// Every prize is a pet that the player has.
    bool offersOnlyOwnedPets() const;
};

class ActivityController {
public:
    static constexpr int kNoProgress = -1;

    static ActivityController& sharedActivityController();

    /// The logout reset.
    void clearActivity() { *this = {}; }

    /// In the order shown.
    const std::vector<SActivityData>& activities() const { return m_activities; }
    // Null when there is none. Good until the list changes.
    const SActivityData* getActivityByID(uint16_t id) const;
    const SActivityData* getCurrentActivity() const;
    bool IsRecActivityDataEndByID(uint16_t id) const;
    /// Makes the HUD's icon glow, and the window show its activities tab.
    bool hasAnyActivitAvailable() const;
    uint32_t progressOf(const ActivityReward& reward) const { return finishProgressMore.at(reward.order); }

    /// The current activity; also forgets its progress and asks for it anew.
    const SActivityData* getActivityData();
    /// Claims the reward shown at this position of the current activity.
    bool getReward(int position);

    /// Passes over an activity that has nothing to give this player.
    void addActivity(SActivityData activity);
    void setActivityContent(std::string content, std::string tip, uint16_t id);
    void clearSpecifiedActivityByID(uint16_t id);
    /// For after a recruitment: drops the activities that now have nothing to give.
    void removeActivityByPetLibID();
    /// Marks a reward, named by its order, as taken, and moves the claimed one to the end.
    void setHasGetActivity(uint16_t id, int order);

    /// Recommended activities with a reward left, then the others with one, then the rest.
    void sortActivity();
    /// Moves the run of taken rewards that begins at `start` to the end of the current activity.
    void sortReward(int start);

    /// The activity that the window shows.
    int currentIndex = 0;
    int finishProgress = kNoProgress;
    /// With split targets: by the rewards' order, not by where they are shown.
    std::array<uint32_t, protocol::kActivityRewards> finishProgressMore{};

private:
    std::vector<SActivityData> m_activities;
    int m_gettingRewardIndex = 0;
};

} // namespace game
