/*
 * Keeps one list of activities that the window reads and the server's data changes. An activity
 * enters through addActivity(), and its content is filled in later by id. The window works by
 * position: currentIndex picks the activity, and getReward() remembers the position claimed so
 * that setHasGetActivity() can move that reward once it is marked as taken. Since sorting and
 * removal shift positions, lookups by position are checked against the list's bounds.
 */
#include "features/shop/ActivityController.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "features/ExchangeSort.h"
#include "features/hub/NetHub.h"
#include "net/servers/ServerConnection.h"

namespace game {
namespace {

using protocol::PrizeType;

auto* findById(auto& activities, uint16_t id) {
    const auto found = std::ranges::find(activities, id, &SActivityData::id);
    return found == activities.end() ? nullptr : &*found;
}

} // namespace

int ActivityReward::itemCount() const {
    return static_cast<int>(std::ranges::count(units, PrizeType::Item, &protocol::SPrizeUnit::type));
}

bool SActivityData::hasRewardLeft() const {
    // all_of is true for an empty list, so an activity without rewards has none left. Callers that
    // treat announcements differently must test for that themselves.
    return !std::ranges::all_of(rewards, &ActivityReward::taken);
}

bool SActivityData::offersOnlyOwnedPets() const {
    bool anyPet = false;
    for (const ActivityReward& reward : rewards) {
        for (const protocol::SPrizeUnit& unit : reward.units) {
            // Rewards without a target and units outside the range from Gold to Pet are passed
            // over as unfilled. The comparison relies on the order of the PrizeType values.
            if (reward.target == 0 || unit.type < PrizeType::Gold || unit.type > PrizeType::Pet)
                continue;
            if (unit.type != PrizeType::Pet || !playerState().isHavePet(unit.id))
                return false;
            anyPet = true;
        }
    }
    // False when no prize was counted, which keeps announcements in the list.
    return anyPet;
}

ActivityController& ActivityController::sharedActivityController() {
    static ActivityController controller;
    return controller;
}

const SActivityData* ActivityController::getActivityByID(uint16_t id) const {
    return findById(m_activities, id);
}

const SActivityData* ActivityController::getCurrentActivity() const {
    return hasIndex(m_activities, currentIndex) ? &m_activities[currentIndex] : nullptr;
}

bool ActivityController::IsRecActivityDataEndByID(uint16_t id) const {
    const SActivityData* activity = getActivityByID(id);
    return activity && activity->hasContent;
}

bool ActivityController::hasAnyActivitAvailable() const {
    // One without rewards is an announcement, and always worth a look.
    return std::ranges::any_of(m_activities, [](const SActivityData& activity) {
        return activity.rewards.empty() || activity.hasRewardLeft();
    });
}

const SActivityData* ActivityController::getActivityData() {
    const SActivityData* activity = getCurrentActivity();
    if (!activity)
        return nullptr;
    // Otherwise the figure of the activity shown before would stand until the answer arrives. With
    // no server chosen nothing is asked, and the activity is still returned.
    finishProgress = kNoProgress;
    if (const int serverId = ServerConnection::chosenServer(); serverId >= 0)
        NetHub::ActivityFinishProgress_Request(activity->id, serverId);
    return activity;
}

bool ActivityController::getReward(int position) {
    // Kept for setHasGetActivity(), which is told the reward's order but not where it is shown.
    m_gettingRewardIndex = position;
    const SActivityData* activity = getCurrentActivity();
    const int serverId = ServerConnection::chosenServer();
    // The position shown is translated into the server's order: with rewards shown as orders 2, 0,
    // 1, position 0 claims order 2. True means that the request was accepted for sending, not that
    // the reward was granted.
    return activity && hasIndex(activity->rewards, position) && serverId >= 0 &&
           NetHub::ActivityGetReward_Request(activity->id, activity->rewards[position].order, serverId) == 0;
}

void ActivityController::addActivity(SActivityData activity) {
    if (!activity.offersOnlyOwnedPets())
        m_activities.push_back(std::move(activity));
}

void ActivityController::setActivityContent(std::string content, std::string tip, uint16_t id) {
    if (SActivityData* activity = findById(m_activities, id)) {
        activity->content = std::move(content);
        activity->warmTip = std::move(tip);
        activity->hasContent = true;
    }
    // Posted even when the id is unknown and nothing was stored.
    post(notify::kActivityIconShow);
}

void ActivityController::clearSpecifiedActivityByID(uint16_t id) {
    if (const auto found = std::ranges::find(m_activities, id, &SActivityData::id); found != m_activities.end())
        m_activities.erase(found);
}

void ActivityController::removeActivityByPetLibID() {
    std::erase_if(m_activities, std::mem_fn(&SActivityData::offersOnlyOwnedPets));
}

void ActivityController::setHasGetActivity(uint16_t id, int order) {
    SActivityData* activity = findById(m_activities, id);
    if (!activity || activity->rewards.empty())
        return;
    auto& rewards = activity->rewards;
    // An order that matches no reward marks the first one instead; the list is known not to be
    // empty here.
    const auto found = std::ranges::find(rewards, order, &ActivityReward::order);
    (found != rewards.end() ? *found : rewards.front()).taken = true;
    sortReward(m_gettingRewardIndex);
}

void ActivityController::sortActivity() {
    // A recommendation is lost for good once nothing is left to take. It also makes the
    // recommended activities a part of those with a reward left, so the second exchange below only
    // rearranges the front group.
    for (SActivityData& activity : m_activities)
        activity.recommend = activity.recommend && activity.hasRewardLeft();
    exchangeToFront(m_activities, &SActivityData::hasRewardLeft);
    exchangeToFront(m_activities, &SActivityData::recommend);
}

void ActivityController::sortReward(int start) {
    if (!hasIndex(m_activities, currentIndex))
        return;
    auto& rewards = m_activities[currentIndex].rewards;
    if (!hasIndex(rewards, start))
        return;
    const auto first = rewards.begin() + start;
    // From start 1, the rewards A, B, C, D, E with B and C taken become A, D, E, B, C. If the
    // reward at `start` is not taken, or the taken run reaches the end, nothing moves.
    std::rotate(first, std::find_if_not(first, rewards.end(), std::mem_fn(&ActivityReward::taken)), rewards.end());
}

} // namespace game
