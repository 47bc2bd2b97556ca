/*
 * Loads the fonts, opens the window and runs the game in it, turning a `FatalError` into a message
 * and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/content.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/text/fonts.h"
#include "engine/window/window.h"

int main() {
  using namespace Hometide;
  try {
    LoadFonts();
    Window window("Hometide");
    // Declared after the window, whose size it needs, and therefore destroyed before it.
    Application application({.dataFolder = DefaultDataFolder(),
                             .seed = std::random_device()(),
                             .screenSize = window.Size(),
                             .headless = false});
    application.Start(GameContent());
    window.Run(application);
  } catch (const FatalError& error) {
    fmt::print(stderr, "Hometide cannot run. {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
