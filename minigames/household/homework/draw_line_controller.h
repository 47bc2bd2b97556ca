#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Homework {

/// Draws the pencil line that follows the pointer. The line only shows an attempt; it is not what is judged.
class DrawLineController : public MiniGame::FirstInstance<DrawLineController> {
public:
  static constexpr float kPointSpacing = 0.01f;

  ObjectTemplate drawLineTemplate;  ///< Has a `LineRenderer`.
  Handle<Object> paperObject;
  MaterialRef trueLineMaterial;
  LayerMask layerMask = kAllLayers;  ///< What the line is drawn on.

  /// Lays the last line straight from one world point to the other, on the paper where it was drawn: a
  /// counted pair is joined peg to peg, clear of the cards' writing, however the finger wandered.
  void StraightenLastLine(Vec3 from, Vec3 to);
  // Each of these ends the attempt, so that the next press begins a new line.
  void SetLastLineColorGreen();
  void DestroyLastLine();

protected:
  void OnFrame() override;

private:
  Handle<LineRenderer> _currentLine;
};

}  // namespace Hometide::Homework
