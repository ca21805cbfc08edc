// The attribute details of one character: portrait, name, occupation, fight power and fourteen values. Any tap closes
// it, and nothing below it hears that tap.
#pragma once

#include "data/Records.h"
#include "engine/input/Touch.h"

namespace game {

struct SCharacterAttrib;

class CharactorPropertyTips final : public TouchNode {
public:
    static constexpr Size sizeInfoLayer{340, 360};

    /// The player, or the pet of that library id. Null for a pet that there is not.
    static Ptr<CharactorPropertyTips> create(int libId, bool isPlayer);

    explicit CharactorPropertyTips(const SPlayerAttrib& player);
    explicit CharactorPropertyTips(const SDBCommunityAttr& pet);

    /// Null when the character has no display record, as the popup then shows only its background.
    const SCharacterAttrib* getCharacterBasicInfo() const;
    uint32_t caculateFightVim() const;

protected:
    void onTouchEnded(const Touch&) override { removeFromParent(); }

private:
    CharactorPropertyTips();

    void initCharacterInformation();
    Ptr<Node> createHeadIcon(const SCharacterAttrib& shown) const;

    std::optional<SPlayerAttrib> m_player;
    std::optional<SDBCommunityAttr> m_pet;
    Ptr<Node> m_information;
};

} // namespace game
