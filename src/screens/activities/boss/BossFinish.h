// The panel that lists the player's awards when the world boss has fallen or its time has run out.
#pragma once

#include "protocol/records/WorldBossRecords.h"
#include "screens/activities/boss/BossHud.h"
#include "ui/Panel.h"

namespace game {

/// Whatever the outcome, it has a button that ends the episode.
class BossFinish final : public ui::Panel {
public:
    BossFinish();

private:
    void buildKill(const protocol::SBossBattleResult& result);
    void buildTimeOut(const protocol::SBossBattleResult& result);
    /// The caption ends at the middle of the screen, where the value starts.
    void addRow(float y, std::string_view caption, std::string_view value, Color color = ui::kInk);
    /// An amount, in gold whatever its caption's colour.
    void addFigureRow(float y, std::string_view caption, uint32_t figure, Color color = ui::kInk);
    void placeRow(float y, std::string_view caption, Color color, std::string_view value, Color valueColor);
    void end();

    SheetHandle m_sheet{kWorldBossSheet};
};

} // namespace game
