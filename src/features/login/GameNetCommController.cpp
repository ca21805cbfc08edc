#include "features/login/GameNetCommController.h"

#include "app/GlobalTick.h"
#include "app/sdk/ChannelSdk.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/text/Encoding.h"
#include "app/text/ResultText.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Log.h"
#include "features/Screens.h"
#include "net/NetWorkGloble.h"
#include "protocol/community/AccountMessages.h"
#include "ui/GlobalUIController.h"

#include <algorithm>

namespace game {
namespace {

using protocol::kSuccess;

constexpr size_t kMaxAccountBytes = 47, kMaxPasswordBytes = 31;
/// Where the server puts an account that has no character yet.
constexpr int kCharacterCreationScene = 2;

constexpr ResultKeys kLogonRefusals = {{9988001, "errorUserNamenoValid"_key}, {-1, "passworderror"_key}};
constexpr ResultKeys kRegistrationRefusals = {
    {0, "accountexist"_key}, {-1, "accounterror"_key}, {-2, "passworderror"_key}};
constexpr ResultKeys kNicknameRefusals = {
    {-1, "nicknamerepeat"_key}, {-2, "nicknameerror"_key}, {-3, "accountnonexist"_key}};

void showRefusal(ResultKeys refusals, int result, TextKey otherwise = {}) {
    if (const TextKey message = resultKey(result, refusals, otherwise); !message.empty())
        globalUi().showDefaultOKDialogByConfigTxt_OnGlobalDialogNode(message, dialogId::kMessage);
}

CNetWorkGloble& network() {
    return CNetWorkGloble::sharedNetWork();
}

void storeAccount(std::string_view account, std::string_view password) {
    SafeAccountInfor::setAccount(account);
    SafeAccountInfor::setPassword(password);
}

} // namespace

GameNetCommController& GameNetCommController::shareGameNetCommController() {
    static GameNetCommController instance;
    return instance;
}

GameNetCommController::GameNetCommController() {
    setNetWorkGlobleClientConfig(SafeAccountInfor::getServerId());
}

void GameNetCommController::setNetWorkGlobleClientConfig(int serverId) {
    m_serverId = std::max(serverId, 0);
    const ServerConfig* entry = NetConfig::getInstance().getServerConfig(m_serverId);
    m_serverName = entry ? entry->name : std::string();
    ServerConnection::chooseServer(m_serverId);
}

int GameNetCommController::gameLogonRequest(std::string_view account, std::string_view password) {
    // No reply can come any more for a request whose connection has dropped.
    if (!network().community.IsConnecting())
        requestLocked = false;
    auto* community = network().connectedCommunity();
    if (!community)
        return kCannotConnect;
    if (requestLocked) {
        logLine("Msg_CTOS_UserLogOn is lock return");
        return kPending;
    }
    requestLocked = true;
    m_account = Encoding::cut(account, kMaxAccountBytes);
    m_password = Encoding::cut(password, kMaxPasswordBytes);
    community->Msg_CTOS_UserLogOn(m_account, m_account, m_password);
    return kPending;
}

void GameNetCommController::gameNickNameRequest(const std::string& nickname, int schoolGender) {
    if (requestLocked)
        return logLine("gameNickNameRequest is lock return");
    auto* community = network().connectedCommunity();
    if (!community)
        return;
    requestLocked = true;
    m_schoolGender = schoolGender;
    community->Msg_CTOS_UserCreateNickName(nickname);
}

void GameNetCommController::gameLogonRespond(int result) {
    if (result == kSuccess) {
        storeAccount(m_account, m_password);
        logLine("Logon Success!");
    } else if (result == protocol::UserLogOnReply::kLoggedInElsewhere) {
        // The server lets this logon in all the same, so the lock and the connection stay.
        loggedInElsewhere = true;
        globalUi().showDefaultOKDialogByConfigTxt_OnGlobalDialogNode("errornoBeLogin"_key,
                                                                     dialogId::kLoggedInElsewhere);
    } else {
        showRefusal(kLogonRefusals, result, "logoonerror"_key);
        requestLocked = false;
        network().community.Release();
    }
}

void GameNetCommController::gameAccountRespond(int result, const std::string& account, const std::string& password) {
    if (result != kSuccess)
        return showRefusal(kRegistrationRefusals, result);
    storeAccount(account, password);
    gameLogonRequest(account, password);
}

void GameNetCommController::gameNickNameRespond(int result, const std::string& nickname) {
    if (result != kSuccess) {
        requestLocked = false;
        return showRefusal(kNicknameRefusals, result);
    }
    newCharacter = true;
    m_nickname = nickname;
    if (!network().community.IsConnecting())
        return;
    ChannelSdk::getInstance().markNewRole();
    network().community.Msg_CTOS_SetOcc(m_schoolGender / 2, m_schoolGender % 2);
}

void GameNetCommController::gamePlayerEnterRoomRespond(int result, int sceneId) {
    if (result < kSuccess) {
        abandonLogon("warningUnknow"_key);
        return logLine("gamePlayerEnterRoomRespond Error !!! respondType = %d <= 0    nSceneID = %d", result, sceneId);
    }
    GlobalTick::sharedGlobalTick().loggedIn = true;
    const bool hasCharacter = sceneId != kCharacterCreationScene;
    const bool opened = hasCharacter ? screens().openCity(sceneId) : screens().openCharacterCreation();
    if (!opened) {
        requestLocked = false;
        return logLine("gameCreatePersonExRespond !pScene");
    }
    if (hasCharacter && network().chatCenter.Build())
        network().chatCenter.Msg_CTOS_AddConnect(playerState().getMainPlayerDBID());
}

void GameNetCommController::abandonLogon(TextKey message) {
    network().clearAll();
    requestLocked = false;
    globalUi().showDefaultOKDialogByConfigTxt_OnGlobalDialogNode(message, dialogId::kMessage);
}

SdkPlayer GameNetCommController::sdkPlayer(int level) const {
    return {.roleId = std::to_string(playerState().getMainPlayerDBID()),
            .roleName = playerState().getMainPlayerNickName(),
            .roleLevel = std::to_string(level),
            .serverId = std::to_string(m_serverId),
            .serverName = m_serverName};
}

void GameNetCommController::reportPlayer(int level) const {
    ChannelSdk::getInstance().playerInfo(sdkPlayer(level));
}

void GameNetCommController::leaveToFirstScene() {
    GlobalTick::sharedGlobalTick().backToHome();
    loggedInElsewhere = false;
    network().clearAll();
}

void GameNetCommController::clear() {
    requestLocked = loggedInElsewhere = newCharacter = false;
}

} // namespace game
