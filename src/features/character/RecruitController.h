// Recruiting pets: the request, and the former pets that the server lets rejoin.
#pragma once

#include "protocol/community/CharacterMessages.h"

#include <map>

namespace game {

using protocol::PetAdoptMode;
using protocol::SRecruitInvited;

class RecruitController {
public:
    static RecruitController& getInstance();

    /// The logout reset.
    void clear() { m_invited.clear(); }

    /// Sends nothing while the community connection is down.
    static void sendInvite(int libId, PetAdoptMode mode);

    /// Replaces what was known of that pet.
    void setInvited(const SRecruitInvited& pet) { m_invited[pet.libId] = pet; }
    /// Null for a pet that cannot rejoin.
    const SRecruitInvited* findInvited(int libId) const;

private:
    std::map<int, SRecruitInvited> m_invited;
};

} // namespace game
