// The talk window of an NPC: their words, their missions and their service.
#pragma once

#include "app/files/SheetHandle.h"
#include "ui/Panel.h"

namespace game {

struct SActorData;
struct SMissionData_Usual;

class MissionDialog final : public ui::Panel {
public:
    /// Null without a player.
    static Ptr<MissionDialog> create(int npcId);

    explicit MissionDialog(int npcId);

private:
    void close() override;

    void buildWindow(Ptr<Sprite> portrait);
    void buildWords(std::string_view words);
    void buildRows(const SActorData& npc);
    void addMissionRow(const SMissionData_Usual& mission, Vec2 corner);
    void addServiceRow(const SActorData& npc, Vec2 corner);
    MenuItem& addRow(Vec2 corner, MenuItem::Callback callback);
    void addPointer(Vec2 tip);

    /// Shows one mission in place of the rows.
    void updateContent(const SMissionData_Usual& mission);
    void act(const SMissionData_Usual& mission);

    SheetHandle m_sheet{"mission/mission_dialog.plist"};
    /// Right of the portrait; once the NPC's words stand in it, what is left under them.
    Rect m_area;
    /// Holds the rows and their pointers, and later the one mission.
    Ptr<Menu> m_page;
};

} // namespace game
