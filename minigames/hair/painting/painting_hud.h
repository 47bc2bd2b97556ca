#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/picture.h"
#include "minigames/hair/common/color_picker.h"
#include "minigames/hair/common/salon.h"
#include "minigames/hair/painting/levels.h"

namespace Hometide::HairPaintingGame {

/// What full painting lays over the scene: the palette, the picture to copy, the lines between its colours,
/// the score, and a ring that fills while a new press waits, so that the tool can be aimed before it paints.
class PaintingHud : public Component {
public:
  float waitDuration = 0.5f;  ///< Seconds.

  Handle<Hair::ColorPicker> palette;
  Handle<Picture> scoreBar;

  /// The ring stays over `aim`.
  static PaintingHud& AddToScene(const FullLevel& level, Object& aim);

  /// Fills the palette with the level's colours, each pot with the mark that its band has in the picture.
  void InitializePalette(const std::vector<Color>& colors);

  void BeginWait();
  /// Counts this frame toward the wait. Returns whether the wait is over.
  bool AdvanceWait();
  void HideRing();
  void Hide();

protected:
  void OnLateFrame() override;

private:
  Handle<Object> _aim;
  Handle<Object> _guidelines;
  Handle<Object> _ring;
  Handle<Picture> _ringFill;
  float _waitedTime = 0;
};

/// What a dip-dye shows of its goal: a dashed line round the hair where the dye is to begin, and a card with
/// the finished look.
class DyeGuide : public Component {
public:
  static DyeGuide& AddToScene(const DipDyeLevel& level);

  void Hide();

private:
  Handle<Object> _line;
};

/// A dip-dye ends on a longer view into the mirror than the other salon games: the glass stands further off
/// and the camera looks down over her from higher, through a wider lens, so that her face in the glass fits
/// whole above the result card and the dyed ends of her own hair show below it. Set before the mirror shows.
void SetDipDyeMirrorView(Hair::Salon& salon);

}  // namespace Hometide::HairPaintingGame
