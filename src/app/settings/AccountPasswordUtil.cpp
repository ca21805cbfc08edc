#include "app/settings/AccountPasswordUtil.h"

#include "app/host/AndroidDeviceInfor.h"
#include "app/text/CMD5.h"
#include "app/text/Encoding.h"

namespace game::AccountPasswordUtil {
namespace {

constexpr size_t kShortest = 6, kLongestAccount = 16, kLongestPassword = 12;

} // namespace

std::string guestAccount() {
    return CMD5::hexDigest(AndroidDeviceInfor::getInstance().getUUID()).substr(8, 16);
}

AccountCheck check_for_login(std::string_view account, std::string_view password) {
    if (account == guestAccount())
        return {};
    if (account.size() < kShortest || account.size() > kLongestAccount)
        return {-2, "accountwarning"_key};
    if (password.size() < kShortest || password.size() > kLongestPassword)
        return {-3, "passwordwarning"_key};
    if (!Encoding::isAscii(account))
        return {-4, "accountChineseWarn"_key};
    if (!Encoding::isAscii(password))
        return {-5, "passwordChineseWarn"_key};
    return {};
}

AccountCheck check_for_register(std::string_view account, std::string_view password, std::string_view confirmation) {
    if (const auto login = check_for_login(account, password); login.result != 0)
        return {-1, login.warning};
    if (password != confirmation)
        return {-2, "passwordConfirmNotSame"_key};
    return {};
}

} // namespace game::AccountPasswordUtil
