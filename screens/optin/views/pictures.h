#pragma once

#include "screens/privacy/prompt_parts.h"

namespace Hometide {

inline constexpr const char* kWarningSign = "⚠️";

/// A red screen with a play sign.
Sprite VideoLogo();

/// A coloured band across the top of a card, with a large emoji among stars and hearts.
void AddPoster(Object& card, const std::string& emoji, Color color, float height);

}  // namespace Hometide
