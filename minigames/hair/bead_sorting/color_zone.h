#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/physics/contact_handler.h"

namespace Hometide::BeadSortingGame {

/// A sector of the bowl, which counts the beads of its colour that lie in its triggers.
class Bead;

class ColorZone : public Component, public ContactHandler {
public:
  static constexpr float kQuietSeconds = 2;  ///< No haptics while the beads first fall in.

  Handle<Label> percentageText;
  /// Shown beside the share while beads of another colour lie in the sector, so that a full sector that
  /// still holds strays does not look finished.
  Handle<Object> strayBadge;
  /// The share's card, which fades while the tube stands over it rather than being drawn across the tube.
  Handle<CanvasGroup> labelGroup;
  Handle<Picture> strayFace;    ///< Takes the colour of a stray that lies in the sector.
  std::vector<Color> palette;   ///< Every colour of the level, by colour index.
  float beadSpawnAngleMin = 0;  ///< Degrees from +x toward +z.
  float beadSpawnAngleMax = 0;

  void Initialize(Color color, int colorIndex, int totalBeadCount);

  int MatchingBeadCount() const { return _matchingBeadCount; }

  int Percentage() const;

  bool IsCompleted() const { return _matchingBeadCount >= _totalBeadCount; }

  /// Whether a bead of another colour lies in it, not counting those that the tube carries over it.
  bool HoldsStrays() const;

  /// A level direction from the bowl's middle into the sector.
  Vec3 GetRandomSpawnPosInside() const;
  void HidePercentage();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

protected:
  void OnFrame() override;

private:
  Routine PercentageRoutine();

  int _colorIndex = 0;
  int _totalBeadCount = 0;
  int _matchingBeadCount = 0;
  std::vector<Handle<Bead>> _strays;  ///< Beads of other colours in its triggers.
};

}  // namespace Hometide::BeadSortingGame
