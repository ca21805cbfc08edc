// The chat window with one friend: the last lines of the conversation, the friend's data, and a field with faces.
#pragma once

#include "engine/widgets/Menu.h"
#include "features/social/FriendRecords.h"

namespace game {

class EditTextFT;

class FriendChat final : public Layer {
public:
    explicit FriendChat(int friendId);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

private:
    void initLeftContent(const Rect& messagePanel);
    void initRightContent(const Rect& rightPanel);
    void initChatMsg();
    void addLine(const ChatMessage& message);
    void showMessage();
    void scrollTo(float offset, float seconds = 0);
    /// Where a new line leaves the lines; a release beyond it or above the first line glides back.
    float lowestOffset() const;
    bool overflows() const;

    void sendMessage();
    void showFace();
    void hideFace();
    void faceCallback(int face);
    void closeSelf();

    const int m_friendId;
    const int m_ownId;
    Ptr<Node> m_area, m_content;
    Rect m_messageRect, m_faceButtonRect;
    Ptr<EditTextFT> m_input;
    Ptr<Node> m_faces;
    /// How far the lines are pushed up, and how tall they are.
    float m_offset = 0, m_contentHeight = 0;
};

} // namespace game
