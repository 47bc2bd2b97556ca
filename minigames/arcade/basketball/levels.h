#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/render_settings.h"
#include "minigames/arcade/court/props.h"

namespace Hometide::Basketballv2 {

struct Level {
  int garden = 0;  ///< The variant of the garden, of the toys on its lawn and of the outfits.
  Color hoopColor;
  Color ballColor;
  Vec2 hoop;              ///< The middle of the ring. It must lie above the hand, by less than 1.9.
  float shooter = -2.7f;  ///< Where the father stands along the line of the throw.
  int balls = 0;
  int baskets = 0;
  std::vector<Vec2> balloons = {};  ///< In the way of the throw.
  int tower = 0;                    ///< Toy blocks stacked on the court under the throw.
  Skybox sky = {};
  Court::Setting setting = Court::Setting::Garden;
  int fatherOutfit = 0;
  int girlOutfit = 0;
  Vec3 girl{3.4f, 0,
            2.6f};  ///< Where she watches from, clear of his throw, the balloons' strings and the net.
  /// How much higher the picture looks, and how much wider, where the throw must go over a high balloon: the
  /// highest lob then tops out below the counters.
  float headroom = 0;
  /// How far down onto the court the camera looks.
  float pitch = 14;
  /// How far round from the side of the throw the camera stands, toward the father: enough that the ring is
  /// seen in front of the board and the post behind it, and that his face shows as he turns to throw.
  float yaw = 40;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Basketballv2
