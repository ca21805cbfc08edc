// The payloads of the effect, tutorial and sitting notifications.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Notifications.h"

#include <string>

namespace game {

/// Posted with notify::kRunEffectAnimation.
struct NotifyEffectAnimationObject : Payload {
    explicit NotifyEffectAnimationObject(int id) : effectId(id) {}

    int effectId;
};

/// What notify::kChangeOnlineButton carries.
inline constexpr int kOnlineAwardReady = 100, kOnlineAwardWaiting = 200;

/// Posted with notify::kShowOpenBox.
struct OpenBoxOffer : Payload {
    OpenBoxOffer(int item, int index) : itemId(item), bagIndex(index) {}

    int itemId;
    int bagIndex;
};

/// Posted with the notify::kGuide... names.
struct NotifyGuideOperateObject : Payload {
    explicit NotifyGuideOperateObject(int id, int value_ = 0) : operateId(id), value(value_) {}

    int operateId;
    int value;
};

/// Posted with notify::kShowMissionPrompt.
struct MissionPrompt : Payload {
    explicit MissionPrompt(std::string words, bool rare_ = false) : text(std::move(words)), rare(rare_) {}

    std::string text;
    /// Shown in the colour of rare luck.
    bool rare;
};

/// Posted with notify::kShowSitDialog when experience has been gathered already.
struct NotifySitObject : Payload {
    NotifySitObject(uint32_t gathered, bool whileOffline) : experience(gathered), offline(whileOffline) {}

    uint32_t experience;
    bool offline;
};

/// Posted with notify::kShowMissionInChat.
struct MissionChatLine : Payload {
    explicit MissionChatLine(std::string words) : text(std::move(words)) {}

    std::string text;
};

} // namespace game
