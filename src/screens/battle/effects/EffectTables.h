// Which effect each skill and talisman shows, and so which sheets a battle needs.
#pragma once

#include <set>
#include <string>

namespace game {

class BattleScript;

inline constexpr int kNoEffect = 0;

struct SkillEffect {
    enum class Place { OnTarget, OnCaster, FlyingSword };
    enum class Flip { Never, ForEnemyCaster, ForOwnCaster, ForOwnTarget };

    int effectId = kNoEffect;
    Flip flip = Flip::Never;
    Place place = Place::OnTarget;
};

SkillEffect skillEffectOf(int skillId, bool playerCaster);
/// What a plain blow of that occupation leaves on its target.
int hitEffectOf(int occupation);

struct TalismanArt {
    /// Forms the names of its sheet and pictures.
    std::string_view word;
    int flightFrames = 0;
    /// Shown on each fighter that it hurts.
    int markEffectId = kNoEffect;
    /// Of its name picture, where that differs.
    std::string_view nameWord = word;
};

/// Null for an unknown talisman.
const TalismanArt* talismanArtOf(int talismanId);

/// All but the glows of full anger, which each fighter loads for itself.
std::set<std::string> effectSheetsOf(const BattleScript& script);

} // namespace game
