#pragma once

#include <array>

#include "engine/render/camera.h"
#include "minigames/arcade/console/console_player.h"

namespace Hometide::Gameboy {

/// Each game has its own toy, in its own corner of the house.
enum class Casing {
  Bear,   ///< Round ears and a snout, in the bedroom.
  Bunny,  ///< Long ears and whiskers, in the living room.
  Car,    ///< Wheels, headlamps and a grille, on the drive.
};

struct ConsoleLook {
  Casing casing = Casing::Bear;
  int variant = 0;     ///< Of the room, the sleeves and the console's colour.
  int outing = 0;      ///< Which of the game's five places it is played in; 0 is its room at home.
  float viewSize = 6;  ///< The units that fit across the screen, which is square.
  std::string prompt;
  std::array<float, 2> arrowAngles{90, 90};  ///< On the left and right buttons; degrees from pointing right.
};

/// The toy console in the girl's two hands, in her room.
struct Console {
  Camera& screenCamera;  ///< Draws the screen's layer onto the screen.
  Object& leftButton;
  Object& rightButton;
  Object& canvas;  ///< On the console's face, in thousandths of a console unit.
  Label& scoreText;
  Object& startText;

  void Connect(ConsolePlayer& player) const;
};

/// Begins the scene of a console game.
Console AddConsole(const ConsoleLook& look);

}  // namespace Hometide::Gameboy
