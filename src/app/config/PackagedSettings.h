// What an operator sets when packaging the game. Only the packaged file counts: a data pack cannot replace it.
#pragma once

#include "engine/io/Image.h"

#include <string>

namespace game::PackagedSettings {

/// The password of guest and channel accounts, and the body of the account server's requests.
std::string defaultPassword();
/// Of the encrypted textures.
engine::TextureKey textureKey();
/// Names the distribution channel to the gift-code service; the channel tag of the statistics when not set.
std::string channelCode();
/// Named in the text that opens every connection.
std::string probeHost();

} // namespace game::PackagedSettings
