// The fighters of a replay, and what is shown among them without belonging to one: banners, swords and talismans.
#pragma once

#include "screens/battle/replay/Role.h"

#include <map>

namespace game {

class BattleScript;

class Battlefield : public Node {
public:
    /// How long after its appearance a talisman takes effect.
    static constexpr float kTalismanSeconds = 0.5f;

    /// Loads the effects that the script needs.
    explicit Battlefield(const BattleScript& script);

    /// A seat keeps the first fighter that it is given.
    void addRole(Ptr<Role> role);
    const std::map<int, Ptr<Role>>& roles() const { return m_roles; }
    /// The seat must be taken.
    Role& role(int seat) const { return *m_roles.at(seat); }
    std::set<int> takenSeats() const;

    void showSkillBanner(int skillId, const Role& caster);
    void showSkillEffect(int skillId, Role& caster, Role& target);
    /// It rises over its side, and hovers there until talismanEnd().
    void talismanEffect(int talismanId, bool enemySide);
    void talismanEnd();

    /// Does nothing while it shakes already.
    void setShake();
    /// Gives how far the screen is raised now, and moves on.
    int stepShake();

    void visit(Renderer& renderer, const Transform& parentWorld) override;

private:
    void addJianSkill(const Role& caster, const Role& target, bool flip);

    std::vector<SheetHandle> m_sheets;
    std::map<int, Ptr<Role>> m_roles;
    Ptr<Node> m_talismans;
    int m_shakeOffset = 0;
};

} // namespace game
