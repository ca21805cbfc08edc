// The account, the chosen server and the data version, as kept on the device. Every change is stored at once.
#pragma once

#include <string>
#include <string_view>

namespace game::SafeAccountInfor {

std::string getAccount();
void setAccount(std::string_view account);
/// The name to show.
std::string getAccountName();
void setAccountName(std::string_view name);
/// Stored encrypted; it reads as empty once its key file is lost.
std::string getPassword();
void setPassword(std::string_view password);
/// The account server's stamp of the last accepted login.
std::string getTimestamp();
void setTimestamp(std::string_view timestamp);

/// The prefix followed by the stored account: the key of a setting that each account has for itself.
std::string getCurrentAccount(std::string_view prefix);

/// -1 until one is chosen.
int getServerId();
void setServerId(int id);

/// The version of the packaged data.
int getResDefaultVersion();
/// The version of the data in use, downloaded or packaged.
int getResVersion();
void setResVersion(int version);
std::string getResDisplayVersion();
void setResDisplayVersion(std::string_view version);

/// Per account: how many other players the city shows.
int getCurrenPalyersAmount();
void setCurrentPlayersAmount(int amount);

} // namespace game::SafeAccountInfor
