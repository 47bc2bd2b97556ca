#pragma once

#include "engine/canvas/sprite.h"

#include <functional>

#include "engine/core/slot.h"
#include "minigames/hair/bead_sorting/bead.h"
#include "minigames/hair/bead_sorting/color_zone.h"
#include "minigames/hair/bead_sorting/levels.h"
#include "template/singleton_behaviour.h"

namespace Hometide::BeadSortingGame {

/// Pours the beads in, connects the palette to the tube, and ends the level when every sector is full.
class GameManager : public SingletonBehaviour<GameManager> {
public:
  static constexpr float kCheckInterval = 0.1f;  ///< Seconds.
  static constexpr int kChecksToWin = 3;

  LevelData level;
  std::vector<Handle<ColorZone>> colorZones;  ///< By colour.
  /// Builds a bead of a kind, whose colour is left to `Bead::Initialize`.
  std::function<void(Object&, BeadKind)> beadTemplate;
  Hometide::Finish beadFinish;
  /// By colour: a pattern that the bead's colour tints, so that beads differ by more than their hue. Null
  /// leaves a bead plain.
  std::vector<TextureRef> beadMarks;
  /// By colour: the same pattern for the palette's pot, drawn over its paint.
  std::vector<Sprite> paletteMarks;
  float beadColorSaturationAmount = 0.1f;
  float beadSpawnRadius = 1;  ///< About this object.
  float beadSpawnHeight = 1;
  Handle<Object> perimeterCollider;  ///< Holds the beads in while they first fall.
  Slot<> onSorted;

  /// Darkens a light colour and lightens a dark one.
  static Color Tint(Color color, float tintAmount);

  int ActiveColorIndex() const { return _activeColorIndex; }

  void RespawnBead(Bead& bead) const;

protected:
  void OnFirstFrame() override;

private:
  void OnActiveColorChanged(int colorIndex);
  void SpawnBeads(const std::vector<int>& plan) const;
  Vec3 SpawnPoint(int zone) const;
  Routine CompletionRoutine();

  int _activeColorIndex = 0;
};

/// The table round the bowl, which sends fallen beads back.
class Ground : public Component, public ContactHandler {
public:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Hometide::BeadSortingGame
