// The HUD's chat: a button with the latest line beside it, which opens into a page for each channel.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/widgets/Menu.h"
#include "features/social/ChatController.h"

#include <deque>
#include <map>

namespace game {

class EditTextFT;
enum class SubFunctionId;

class Chat final : public Layer {
public:
    Chat();

    void show();
    void hide();

private:
    struct Tab {
        Ptr<Node> marker, page;
    };

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

    void buildButton();
    void buildWindow();
    void buildInput();
    void addTab(ChatChannel channel, SubFunctionId function, int column);

    void setMsessage(const ChatContent& line);
    void showNextQueued();
    void setWorldChannel(const ChatContent& line);
    void addLine(Node& page, const ChatContent& line);

    void changeChannel(ChatChannel channel);
    void sendChat();
    void toggleFaces();
    void insertFace(int face);
    void showNameMenu(const ChatContent& line, const Node& name);
    void closePopups();

    SheetHandle m_sheet{"texture/package/chat.plist"};
    Ptr<Menu> m_button;
    Ptr<MenuItem> m_icon;
    Ptr<Node> m_preview, m_window, m_pages;
    Ptr<Menu> m_controls;
    Ptr<EditTextFT> m_input;
    Weak<Node> m_faces, m_nameMenu;
    std::map<ChatChannel, Tab> m_tabs;
    ChatChannel m_channel = ChatChannel::World;
    /// Whom the next whisper goes to; empty while no name is picked.
    std::string m_target;
    std::deque<ChatContent> m_queue;
};

} // namespace game
