#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"

namespace Hometide::Playtest {

/// A screen that `playtest screens` opens and photographs, each in a run of its own with a fresh data folder.
struct ScreenEntry {
  std::string name;
  /// Builds or opens it, in an empty scene.
  std::function<void()> open;
  /// Seconds from opening it to the picture.
  float seconds = 1;
  /// Whether the game's load hooks run first, so that the hub and the kit are there.
  bool withGame = false;
  /// Another application to open it in, first scene and all.
  std::function<Content()> content = nullptr;
  /// Whether it is shown on the folder that `--data` names; the others never touch that folder.
  bool showsSavedData = false;
  /// Runs after the picture, before the run ends.
  std::function<void()> close = nullptr;
};

/// Defining one, in a file `tests/.../NAME_screens.cpp`, makes its screens known:
///
///     const ScreenList kScreens{{"art_kitchen", BuildKitchen}, {"settings", OpenSettings, 1, true}};
struct ScreenList {
  ScreenList(std::initializer_list<ScreenEntry> screens) : ScreenList(std::vector(screens)) {}

  explicit ScreenList(const std::vector<ScreenEntry>& screens) {
    All().insert(All().end(), screens.begin(), screens.end());
  }

  static std::vector<ScreenEntry>& All() {
    static std::vector<ScreenEntry> screens;
    return screens;
  }
};

}  // namespace Hometide::Playtest
