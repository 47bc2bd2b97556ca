#pragma once

#include "art/art.h"
#include "minigames/household/packing/event_manager.h"
#include "minigames/household/packing/game_manager.h"
#include "minigames/household/packing/grid.h"
#include "minigames/household/packing/item.h"

namespace Hometide::Packing {

/// Lays out a packing scene: a surface at y 0 with the open container at the back, the items on a mat in
/// front of it, and the girl behind, who comes into view at the end.
class PackingTable {
public:
  /// `lean` moves the middle of the view toward the container, as a share of the view's width: a taller lid
  /// needs more. `margin` widens the view round both halves, for a lid that would otherwise reach the top
  /// bar.
  explicit PackingTable(Grid grid, float lean = 0.13f, float margin = 1.12f);

  Vec3 ContainerPosition() const;

  /// How wide a strip the camera shows.
  float Width() const { return _view.width; }

  /// Adds the camera, the room, the girl and the managers, all but the item controller.
  GameManager& AddToScene(int room, const Art::Print& cloth, Color mat) const;
  /// Puts an item on the mat, opposite to where it belongs in the grid.
  Item& AddItem(std::string name, int itemType, const Art::Model& model, const Area& area) const;
  /// Stands two ornaments behind the container's corners, and lays a long one across in front of the mat.
  /// The two behind come up as the game closes, beside the girl: in the steep view of play, on a screen
  /// that sees far enough back, they would peek out under the top bar.
  void AddOrnaments(GameManager& game, const Art::Model& left, const Art::Model& right,
                    const Art::Model& front) const;
  /// Lays two small things at the front corners, below the bottom of a 9:16 screen, where a taller one would
  /// otherwise show a bare stretch of table.
  void AddNearOrnaments(const Art::Model& left, const Art::Model& right) const;

private:
  void AddHelpingHand(int outfit, EventManager& events) const;
  Vec2 MatSize() const;
  Vec3 MatPosition() const;
  float FarEdge() const;

  Grid _grid;
  Art::View _view;
  float _margin;
};

/// A placeholder with its mesh, but as yet no collider.
Placeholder& AddPlaceholder(Object& container, std::string name, int itemType, Vec3 position, Vec2 size);

}  // namespace Hometide::Packing
