#pragma once

#include <optional>

#include "engine/render/sprite_renderer.h"
#include "minigames/arcade/console/console_player.h"
#include "template/helpers/pointer_event_listener.h"

namespace Hometide::Gameboy {

/// The racer. It drives up the screen, and changes lane at a swipe or a press of an arrow.
class Car : public ConsolePlayer {
public:
  static constexpr int kObstaclesToWin = 10;

  float moveAmount = 1;         ///< Units to a step sideways.
  float speed = 200;            ///< Times the fixed step's length, it is units/s.
  float minSwipeDistance = 50;  ///< Pixels.
  float minXPos = 0;            ///< From beyond these there is no further step outward.
  float maxXPos = 0;
  float gameboyArrowPressScale = 0.85f;

  Handle<PointerEventListener> swipeLeftButton;
  Handle<PointerEventListener> swipeRightButton;
  Handle<Object> gameboyLeftArrow;
  Handle<Object> gameboyRightArrow;
  Handle<SpriteRenderer> spriteRenderer;
  TextureRef crashedSprite;
  ObjectTemplate finishLine;
  ObjectTemplate explosionAnim;
  Handle<Component> scrollingBackground;
  Handle<Component> cameraFollow;

  void OnTriggerEnter(Collider2D& other) override;

protected:
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnFrame() override;

private:
  void ShowArrowButtons(bool shown);
  void EndSwipe(Vec2 swipe);
  /// `direction` is -1 for left and 1 for right.
  void Step(float direction);
  Routine Finish();

  std::optional<Vec2> _swipeStart;
};

}  // namespace Hometide::Gameboy
