// The dialog in which the player picks a game server.
#pragma once

#include "ui/Panel.h"

namespace game {

struct ServerConfig;

class ServerSelectLayer : public ui::Panel {
public:
    /// Told after the choice has been stored, before the dialog closes.
    using ServerSelectListener = std::function<void(int serverId)>;

    ServerSelectLayer(int touchPriority, ServerSelectListener listener);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { letGo(); }

private:
    void initUIBase();
    void initServerSelect();
    void addRecent();
    void addListed(std::string_view header, const std::vector<const ServerConfig*>& servers);
    /// Adds a header and a backdrop below what is there, and gives the y of the first row's centre.
    float addSection(std::string_view header, int rows);
    Node& addEntry(const ServerConfig& server, float left, float y, Color color);

    Node* GetSelectorByTouch(const Touch& touch) const;
    bool isTapOnPressedEntry(const Touch& touch) const;
    void letGo();
    void ServerSelect(int serverId);

    ServerSelectListener m_listener;
    Ptr<Node> m_content;
    /// How far the list reaches below the content's origin.
    float m_depth = 0;
    /// Each is tagged with its server's id.
    std::vector<Ptr<Node>> m_entries;
    Node* m_pressed = nullptr;
    float m_contentStartY = 0;
};

} // namespace game
