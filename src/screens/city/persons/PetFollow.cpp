/*
 * Keeps a pet near its hero by asking for walks instead of moving it here. Each new goal of the
 * owner replaces a waiting request with one for a spot beside that goal.
 */
#include "screens/city/persons/PetFollow.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "screens/city/persons/Player.h"
#include "ui/Builders.h"

namespace game {

namespace {

constexpr float kFollowDelay = 0.5f;

} // namespace

Ptr<PetFollow> PetFollow::create(Player& owner, int petActorId) {
    auto pet = make<PetFollow>(owner, petActorId);
    return pet->getCurFigure() ? pet : nullptr;
}

PetFollow::PetFollow(Player& owner, int petActorId) : Walker(kAmpleWidth, 0), m_owner(&owner) {
    const SActorData& actor = DataTools::getInstance().getActorDataById(petActorId);
    const GamePlayNetController& state = playerState();
    const bool own = owner.dbId == state.getMainPlayerDBID();
    // The height has to be set before the name, which is placed by it; the base class was given 0.
    m_headNameHeight = static_cast<int>(actor.height);
    setHeadName(actor.name + "@" + (own ? state.getMainPlayerNickName() : state.GetPlayerNickName(owner.dbId)), own);
    initFigure("role/battle/" + actor.figureName);
    place(ui::sprite("main_pet_follow_cloud.png"), {0, -20}, -1);
}

void PetFollow::follow(Vec2 ownersGoal) {
    if (!m_owner)
        return;
    // The pet stops on the side it comes from. At x 100, with the owner bound for 300 and 80 wide,
    // it goes to 220.
    const int side = position().x > ownersGoal.x ? kRight : kLeft;
    const Vec2 goal = ownersGoal + Vec2(side * m_owner->figureWidth(), 0);
    // Drops a request still in its delay, so quick changes of goal post just the last one.
    stopAllActions();
    runAction(action::sequence({action::delay(kFollowDelay),
                                action::call([this, goal] { post(notify::kPetFollowToMove, PetWalk(*this, goal)); })}));
}

void PetFollow::stopMove() {
    Walker::stopMove();
    if (m_owner)
        setDirection(m_owner->position().x > position().x ? kRight : kLeft);
}

} // namespace game
