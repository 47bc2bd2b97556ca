#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "engine/core/color.h"

// The skin's pictures. All are drawn on first use and shared.
namespace Hometide::Art::Ui {

/// The drawing `assets/ui/NAME.svg`: back, clock, close, coin, gallery, gift, hand, heart, hint, lock, next,
/// play, restart, settings, shield, shop, skip, sound, sound_off, star, star_empty, tick, vibration, video.
Sprite Icon(const std::string& name);
/// The icon with the outline and shadow of a title, which take a tenth of the sprite on each side.
Sprite OutlinedIcon(const std::string& name, Color outline);
Sprite Emoji(const std::string& emoji);
/// A whole SVG document.
Sprite SvgSprite(const std::string& svg, Vec2 size);

/// White and sliced, for tinting. On a small rectangle the corners shrink, down to a pill or a disc.
Sprite RoundedRect(float radius = 48);
/// A white capsule with a shaded lower lip, sliced, for tinting. On a square it is a round bead.
Sprite Pill();
/// White; unlike `RoundedRect` it can be filled like a clock.
Sprite Disc();
/// `thickness` is a share of the radius.
Sprite Ring(float thickness = 0.2f);
/// A blurred `RoundedRect`, for shadows and glows. The blur takes 60 units of its rim.
Sprite SoftRect();
/// A plump, glossy button face with a darker lower lip, sliced.
Sprite ButtonFace(Color color);
/// A banner with folded tails, sliced along its length.
Sprite Ribbon(Color color);

}  // namespace Hometide::Art::Ui
