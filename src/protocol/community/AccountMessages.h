// Keep-alive, registration, logon and the making of a new character.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/TimeInfo.h"

namespace protocol {

struct PingTestRequest {
    static constexpr MessageId kId = 910004;

    uint32_t seconds = 0; ///< Since the last one.

    void fields(auto& io) { io(seconds); }
};

struct PingTestReply {
    static constexpr MessageId kId = 910005;
};

struct UserRegisterRequest {
    static constexpr MessageId kId = 910299;

    std::string account;
    std::string password;

    void fields(auto& io) {
        io.text(account, 48);
        io.text(password, 32);
    }
};

struct UserRegisterReply {
    static constexpr MessageId kId = 910300;

    int32_t result = 0;
    std::string account;
    std::string password;

    // Both texts are part of the layout whatever the result is, with the same widths of 48 and 32
    // as in UserRegisterRequest.
    void fields(auto& io) {
        io(result);
        io.text(account, 48);
        io.text(password, 32);
    }
};

struct UserLogOnRequest {
    static constexpr MessageId kId = 910006;

    int32_t randomBit = 0;
    std::string userName;
    std::string openId;  ///< The account.
    std::string openKey; ///< The password.

    void fields(auto& io) {
        io.skip(8);
        io(randomBit);
        io.terminatedName(userName);
        // The two lengths come side by side, then the two texts in the same order. With an openId
        // of 5 units and an openKey of 8, the message holds 5, 8, the 5 units and then the 8.
        // Joining each length to its text would change the layout.
        const size_t idUnits = io.count(openId);
        const size_t keyUnits = io.count(openKey);
        io.text(openId, idUnits);
        io.text(openKey, keyUnits);
    }
};

struct UserLogOnReply {
    static constexpr MessageId kId = 910007;
    static constexpr int32_t kLoggedInElsewhere = 9988100;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

struct CreateNickNameRequest {
    static constexpr MessageId kId = 910153;

    std::string nickname;

    // A fixed text of 32 units, while the reply carries its nickname through io.name, so the two
    // layouts can't be shared.
    void fields(auto& io) { io.text(nickname, 32); }
};

struct CreateNickNameReply {
    static constexpr MessageId kId = 910154;

    int32_t result = 0;
    std::string nickname;

    // The nickname follows even when the result is a failure, so its presence says nothing about
    // success.
    void fields(auto& io) {
        io(result);
        io.name(nickname);
    }
};

struct SetOccRequest {
    static constexpr MessageId kId = 910085;

    int32_t occupation = 0;
    int32_t sex = 0;

    void fields(auto& io) { io(occupation, sex); }
};

/// Follows a logon and says where the player is.
struct PlayerEnterRoomNotice {
    static constexpr MessageId kId = 910008;

    int32_t result = 0;
    SCommunityTimeInfo serverTime;
    int32_t sceneId = 0;

    void fields(auto& io) {
        // The time and the scene are taken without a look at the result, so the receiver must
        // check result itself before it relies on them.
        io(result, serverTime, sceneId);
        // These 20 bytes belong to the message but are not kept.
        io.skip(20);
    }
};

struct ServerTimeNotice {
    static constexpr MessageId kId = 910026;

    SCommunityTimeInfo serverTime;

    void fields(auto& io) { io(serverTime); }
};

} // namespace protocol
