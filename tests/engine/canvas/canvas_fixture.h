#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/picture.h"
#include "engine/core/screen.h"
#include "tests/support/engine_test.h"

namespace Hometide {

/// An empty screen canvas at half the reference size: a canvas unit is half a pixel.
class CanvasFixture : public EngineTest {
protected:
  static constexpr Vec2 kMiddle{270, 480};

  CanvasFixture() { Screen::Resize({540, 960}); }

  static RectTransform& AddRect(Object& parent, Vec2 position, Vec2 size) {
    return parent.AddChild("Rect").Add<RectTransform>(size).SetAnchoredPosition(position);
  }

  /// A plain picture that takes touches.
  static Picture& AddPanel(Object& parent, Vec2 position, Vec2 size, Color color = kWhite) {
    auto& picture = AddRect(parent, position, size).object().Add<Picture>(Sprite{}, color);
    picture.raycastTarget = true;
    return picture;
  }

  /// The pixel of a point of the canvas.
  static Vec2 At(float x, float y) { return kMiddle + Vec2(x, y) / 2.0f; }

  static testing::Matcher<Vec2> IsAt(Vec2 expected) {
    return testing::ResultOf([expected](Vec2 actual) { return Distance(actual, expected); },
                             testing::Le(0.05f));
  }

  Object& root = NewObject("Canvas").Add<Canvas>().object();
};

}  // namespace Hometide
