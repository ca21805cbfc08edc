// The friends screen: the friend list, where a chat or a friend's details open, and the search for players by name.
#pragma once

#include "app/files/SheetHandle.h"
#include "app/text/TextKey.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "features/social/FriendRecords.h"

namespace game {

class EditTextFT;

/// The list tab. A row shows one friend; touching the portrait opens the chat with them.
class FriendLists : public Layer {
public:
    FriendLists() : FriendLists(false) {}

protected:
    /// The search tab's rows are the players found, with a button to add them in the place of the one to delete.
    explicit FriendLists(bool search);

    /// Builds the table anew.
    void initTableView();

    const bool m_search;
    Ptr<TableView> m_table;

private:
    const std::vector<Friends>& records() const;
    Ptr<TableCell> cellAt(TableView& table, int index);
    Ptr<Node> createFriendListElement(const Friends& record);
    Ptr<MenuItem> createMenuSprite(TextKey key, std::function<void()> handler);
    void showDetails(const Friends& record);
    void askToDelete(int friendId);
    void linkToChat(TableCell& cell);
    void refreshFriendList();
    void updateFriendOnlineTip();
};

/// The search tab: a name field over the players found.
class FriendSearch final : public FriendLists {
public:
    FriendSearch();

protected:
    void onExit() override;

private:
    void doSearch();

    Ptr<EditTextFT> m_name;
};

class Friend final : public Layer {
public:
    Friend();

protected:
    void onEnter() override;

private:
    enum Tab { kListTab, kSearchTab };

    void functionChange(Tab tab);
    void closeSelf();

    SheetHandle m_sheet{"texture/package/FriendChar.plist"};
    std::array<Ptr<Node>, 2> m_panels, m_marks;
    Ptr<FriendLists> m_content;
    Tab m_tab = kListTab;
};

} // namespace game
