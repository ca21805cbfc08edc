// Textures from the resource places, in FileHelper's order.
#pragma once

#include "app/Prelude.h"

#include <string_view>

namespace game::Texture2DUtil {

/// Null, and the picture is reported as missing, when no place has a readable one.
Ptr<Texture> createTexture2DInResource(std::string_view relative);

/// The same without a report, for a picture that has a fallback.
Ptr<Texture> findInResource(std::string_view relative);
/// At that very path, without a report.
Ptr<Texture> findInDefault(std::string_view path);

/// Whether the name gives a picture format. A file whose name gives none is never read as a picture.
bool isPictureName(std::string_view path);

} // namespace game::Texture2DUtil
