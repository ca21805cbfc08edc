/*
 * Picks the picture file for a hero or an actor and hands its name to the same icon factory, which
 * builds the sprite.
 */
#include "screens/city/Portraits.h"

#include "data/rules/Lookup.h"
#include "data/tables/ActorTable.h"
#include "engine/scene/Sprite.h"
#include "ui/images/Icons.h"

namespace game {

Ptr<Sprite> heroPortrait(int school, int sex) {
    constexpr std::array<std::array<std::string_view, 3>, 2> kFiles{{
        {"icon_roleschool1_3.jpg", "icon_roleschool1_5.jpg", "icon_roleschool1_1.jpg"},
        {"icon_roleschool1_4.jpg", "icon_roleschool1_6.jpg", "icon_roleschool1_2.jpg"},
    }};
    // The sex is tested first, because kFiles[sex] is read to test the school. Sex 1 with school 2
    // gives icon_roleschool1_2.jpg.
    if (!hasIndex(kFiles, sex) || !hasIndex(kFiles[sex], school))
        return nullptr;
    return Icons::create_character_icon_sprite(kFiles[sex][school]);
}

Ptr<Sprite> actorPortrait(const SActorData& actor, std::string_view fallback) {
    return Icons::create_character_icon_sprite(actor.portraitName.empty() ? fallback : actor.portraitName + ".jpg");
}

} // namespace game
