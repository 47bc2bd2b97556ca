#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/canvas/scroll_view.h"

namespace Hometide {

/// One square of the shop's or the gallery's grid.
class Tile : public Button {
public:
  Handle<Picture> background, icon;
  Handle<Label> text;
  Handle<Object> lockIcon, coinIcon, highlight;
  Color lockedItemColor;

  bool IsUnlocked() const { return !lockIcon->IsActive(); }

  void Show(const Sprite& picture, bool isUnlocked, std::string caption, bool withCoin = false);
};

/// A scrolling grid of tiles, of which at most one is highlighted.
class TileGrid : public Component {
public:
  ObjectTemplate tileTemplate;
  Handle<ScrollView> scrollView;
  Slot<int> onTileClicked;

  int Count() const { return _count; }

  Tile& operator[](int index) const { return *_tiles.at(index); }

  /// Makes the tiles that are missing, hides those beyond the count, and scrolls to the top.
  void Resize(int count);
  /// -1 highlights none.
  void Highlight(int index) const;
  void ScrollTo(int index) const;

private:
  std::vector<Handle<Tile>> _tiles;
  int _count = 0;
};

}  // namespace Hometide
