#pragma once

#include "template/ui/tile_grid.h"

namespace Hometide {

/// The grid of levels with their best scores. A level is locked until the one before it is passed.
class GalleryMenu : public Component {
public:
  Handle<TileGrid> grid;
  Handle<Button> closeButton, playButton;
  Color activeItemBackgroundColor;

protected:
  void OnCreate() override;

private:
  void Open();
  void Select(int index);
  void OnPlayPressed() const;

  int _selectedItem = 0;
};

}  // namespace Hometide
