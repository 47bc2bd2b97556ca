/*
 * Fills a grid from a pool of tiles that grows but does not shrink, and scrolls it to a given
 * tile.
 */
#include "template/ui/tile_grid.h"

#include "engine/canvas/layout.h"

namespace Hometide {

void Tile::Show(const Sprite& picture, bool isUnlocked, std::string caption, bool withCoin) {
  icon->sprite = picture;
  icon->color = isUnlocked ? kWhite : lockedItemColor;
  // The lock icon is also the state that IsUnlocked reads back.
  lockIcon->SetActive(!isUnlocked);
  coinIcon->SetActive(withCoin);
  text->text = std::move(caption);
}

void TileGrid::Resize(int count) {
  _count = count;
  // Only new tiles are bound, so each has one handler and its index stays right. Going from 9 to 6
  // hides three, which a later Resize(9) shows again.
  for (int index = static_cast<int>(_tiles.size()); index < count; ++index) {
    _tiles.emplace_back(Instantiate(tileTemplate, &object()).Require<Tile>())->onClick +=
        [this, index] { onTileClicked(index); };
  }
  for (int index = 0; index < std::ssize(_tiles); ++index) _tiles[index]->object().SetActive(index < count);
  object().Require<Layout>().Arrange();
  scrollView->SetVerticalPosition(1);
}

void TileGrid::Highlight(int index) const {
  for (int i = 0; i < std::ssize(_tiles); ++i) _tiles[i]->highlight->SetActive(i == index);
}

void TileGrid::ScrollTo(int index) const {
  const auto& tile = (*this)[index].object().Require<RectTransform>();
  if (scrollView->object().Require<RectTransform>().ContainsScreenPoint(tile.ScreenCenter())) return;
  // Position 1 is the top: a tile at y -300 in a grid 1200 high gives 0.75.
  scrollView->SetVerticalPosition(
      1 - Clamp01(-tile.AnchoredPosition().y / object().Require<RectTransform>().Size().y));
}

}  // namespace Hometide
