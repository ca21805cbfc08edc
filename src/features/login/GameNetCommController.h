// The account flow on the game server: the chosen server, the logon, a new character's name, entering the game.
#pragma once

#include "app/sdk/ChannelSdk.h"
#include "app/text/TextKey.h"

#include <string>
#include <string_view>

namespace game {

class GameNetCommController {
public:
    /// What the logon and the registration give. Their outcome comes with the reply.
    static constexpr int kPending = -2, kCannotConnect = -100;

    /// Starts with the stored server chosen.
    static GameNetCommController& shareGameNetCommController();

    /// Set while a logon or a nickname is outstanding. After a success, the scene that follows clears it.
    bool requestLocked = false;
    /// The city repeats the warning once it has loaded.
    bool loggedInElsewhere = false;
    /// Until the city has told the first story.
    bool newCharacter = false;

    /// Chooses the server that the connections go to; a negative id chooses 0.
    void setNetWorkGlobleClientConfig(int serverId);
    int serverId() const { return m_serverId; }
    /// Empty when the server list has no such entry.
    const std::string& serverName() const { return m_serverName; }

    const std::string& account() const { return m_account; }
    const std::string& password() const { return m_password; }
    /// The last one that the server accepted.
    const std::string& nickname() const { return m_nickname; }

    int gameLogonRequest(std::string_view account, std::string_view password);
    /// `schoolGender` is twice the occupation plus the sex.
    void gameNickNameRequest(const std::string& nickname, int schoolGender);

    void gameLogonRespond(int result);
    void gameAccountRespond(int result, const std::string& account, const std::string& password);
    void gameNickNameRespond(int result, const std::string& nickname);
    void gamePlayerEnterRoomRespond(int result, int sceneId);

    /// Ends a logon that will not reach the game: forgets what the server has sent so far, and tells the player.
    void abandonLogon(TextKey message);
    /// Tells the channel's SDK who plays on which server.
    void reportPlayer(int level) const;
    /// Drops every connection and all that the servers told, and returns to the first scene, where the stored
    /// account, or another, logs in again.
    void leaveToFirstScene();
    /// The player as the channel's SDK is told of one.
    SdkPlayer sdkPlayer(int level) const;

    /// The logout reset. The chosen server stays.
    void clear();

private:
    GameNetCommController();

    int m_serverId = 0;
    std::string m_serverName;
    std::string m_account, m_password, m_nickname;
    int m_schoolGender = 0;
};

inline GameNetCommController& accountFlow() {
    return GameNetCommController::shareGameNetCommController();
}

} // namespace game
