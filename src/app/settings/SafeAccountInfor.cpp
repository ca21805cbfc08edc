/*
 * Keeps the login data, the chosen server and the data version in the shared settings store, with
 * no copy in memory. The password is the one value that passes through Secrets on its way in and
 * out. The stored account also serves as the tail of per-account keys, so setAccount() decides
 * which of those later calls reach.
 */
#include "app/settings/SafeAccountInfor.h"

#include "app/host/HostHelpers.h"
#include "app/settings/Secrets.h"
#include "engine/base/Log.h"
#include "engine/io/Settings.h"

namespace game::SafeAccountInfor {
namespace {

using engine::Settings;

constexpr char kAccount[] = "account";
constexpr char kAccountName[] = "accountName";
constexpr char kPassword[] = "password";
constexpr char kTimestamp[] = "timestamp";
constexpr char kServerId[] = "serverid";
constexpr char kResVersion[] = "resVersion";
constexpr char kResDisplayVersion[] = "resDisplayVersion";
constexpr char kPlayersAmount[] = "playersAmount_";

constexpr int kResVersionBase = 100010;
constexpr int kDefaultPlayersAmount = 20;

} // namespace

std::string getAccount() {
    return Settings::shared().getString(kAccount);
}

void setAccount(std::string_view account) {
    Settings::shared().setString(kAccount, account);
}

std::string getAccountName() {
    return Settings::shared().getString(kAccountName);
}

void setAccountName(std::string_view name) {
    Settings::shared().setString(kAccountName, name);
}

std::string getPassword() {
    return Secrets::open(Settings::shared().getString(kPassword));
}

void setPassword(std::string_view password) {
    Settings::shared().setString(kPassword, Secrets::seal(password));
}

std::string getTimestamp() {
    return Settings::shared().getString(kTimestamp);
}

void setTimestamp(std::string_view timestamp) {
    Settings::shared().setString(kTimestamp, timestamp);
}

// Reads the account afresh on each call. With "bob" stored, "playersAmount_" gives
// "playersAmount_bob"; an empty account leaves the bare prefix as the key.
std::string getCurrentAccount(std::string_view prefix) {
    return std::string(prefix) + getAccount();
}

int getServerId() {
    return Settings::shared().getInt(kServerId, -1);
}

void setServerId(int id) {
    Settings::shared().setInt(kServerId, id);
}

// Shifts the packaged version by the base: a packaged 5 gives 100015.
int getResDefaultVersion() {
    const int packaged = AppHelper::GetResourceVersion();
    engine::logLine("RESDEFVER >> %d, %d, %d", packaged + kResVersionBase, packaged, kResVersionBase);
    return packaged + kResVersionBase;
}

// The default is an ordinary argument, so it is worked out, and logged, even when a stored version
// exists.
int getResVersion() {
    return Settings::shared().getInt(kResVersion, getResDefaultVersion());
}

void setResVersion(int version) {
    Settings::shared().setInt(kResVersion, version);
}

std::string getResDisplayVersion() {
    return Settings::shared().getString(kResDisplayVersion, "v1.00");
}

void setResDisplayVersion(std::string_view version) {
    Settings::shared().setString(kResDisplayVersion, version);
}

// The key depends on the account, so an account without a stored amount starts at 20 whatever the
// others chose.
int getCurrenPalyersAmount() {
    return Settings::shared().getInt(getCurrentAccount(kPlayersAmount), kDefaultPlayersAmount);
}

void setCurrentPlayersAmount(int amount) {
    Settings::shared().setInt(getCurrentAccount(kPlayersAmount), amount);
}

} // namespace game::SafeAccountInfor
