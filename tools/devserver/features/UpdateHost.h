// The update host: versions, data packs, the server list, the daily notice and the group text.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

struct UpdateHost {
    std::vector<std::string> packs;
    /// The last three are where the contest's champions come from.
    std::vector<ListedServer> servers{
        {1, "Misty Lake", 0}, {2, "Pine Ridge", 1}, {3, "Amber Ford", 1}, {4, "Crow Hollow", 1}, {5, "Elder Moor", 1}};
    int serverListVersion = 1;
};

std::string httpHost(const Ports& ports);
std::map<std::string, std::string> clientFiles(Realm& realm);

} // namespace devserver
