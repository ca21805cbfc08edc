// The pet that floats after a hero on its cloud.
#pragma once

#include "screens/city/persons/Walker.h"

namespace game {

class PetFollow;
class Player;

/// Carried by notify::kPetFollowToMove.
struct PetWalk : Payload {
    PetWalk(PetFollow& pet_, Vec2 goal_) : pet(pet_), goal(goal_) {}

    PetFollow& pet;
    Vec2 goal;
};

class PetFollow final : public Walker {
public:
    /// Null when the pet has no figure.
    static Ptr<PetFollow> create(Player& owner, int petActorId);

    PetFollow(Player& owner, int petActorId);

    /// After a moment, asks the map for a walk to the near side of where its owner is going.
    void follow(Vec2 ownersGoal);
    /// Also turns to face the owner.
    void stopMove() override;

private:
    Weak<Player> m_owner;
};

} // namespace game
