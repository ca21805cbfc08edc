// The rules that a typed account and password must meet, and the device's guest account, which is exempt.
#pragma once

#include "app/text/TextKey.h"

#include <string>

namespace game {

struct AccountCheck {
    /// 0 when all rules are met.
    int result = 0;
    /// What to tell the player about the first rule that is not.
    TextKey warning;
};

namespace AccountPasswordUtil {
/// 16 hexadecimal digits derived from the device id.
std::string guestAccount();
AccountCheck check_for_login(std::string_view account, std::string_view password);
AccountCheck check_for_register(std::string_view account, std::string_view password, std::string_view confirmation);
} // namespace AccountPasswordUtil

} // namespace game
