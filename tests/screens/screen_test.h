#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/screen.h"
#include "engine/scene/find.h"
#include "platform/local/local_device.h"
#include "tests/kit_support/kit_test.h"

namespace Hometide {

struct RecordingDevice : LocalDevice {
  void OpenUrl(const std::string& url) override { opened.push_back(url); }

  std::vector<std::string> opened;
};

/// The kit's fixture, for tests that touch and read its screens.
class ScreenTest : public KitTest {
protected:
  void TapButtons(const std::vector<const char*>& names) {
    for (const char* name : names) TapButton(name);
  }

  /// Of the first label on or below the active object of that name.
  static std::string TextOf(std::string_view name) {
    const Object* object = FindObject(name);
    return object ? object->GetInChildren<Label>()->text : "(not shown)";
  }

  /// No canvas takes a touch anywhere.
  static bool TouchesReachTheGame() {
    for (int y = 0; y < Screen::Height(); y += 40) {
      for (int x = 0; x < Screen::Width(); x += 40) {
        if (Canvas::GraphicAt(Vec2(x, y))) return false;
      }
    }
    return true;
  }
};

}  // namespace Hometide
