#pragma once

#include <string_view>

#include "engine/render/image.h"
#include "engine/text/text_layout.h"

// Text as pictures, for the textures of props. These need no graphics context and run on any thread.

namespace Hometide {

/// Just large enough for the text with its outline and shadow. The style's size is in pixels.
Image RenderText(std::string_view text, const TextStyle& style, float wrapWidth = TextBox::kUnlimited);

/// Paints the text into a part of a picture (pixels from its top left), shrunk if it would not fit.
void PaintText(Image& image, std::string_view text, const TextStyle& style, Rect area);

/// A square picture with the emoji in its middle.
Image RenderEmoji(std::string_view emoji, int size = 128);

}  // namespace Hometide
