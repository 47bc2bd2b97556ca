/*
 * Lays out each layer as a row of tiles, then on late frames shifts the rows with the camera and
 * carries a tile from one end to the other when the view reaches the row's end.
 */
#include "minigames/arcade/console/parallax.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Hometide::Gameboy {

void Parallax::OnFirstFrame() {
  _halfView = object().Require<Camera>().HalfExtentAt(10).x;
  _lastX = object().Position().x;
  for (const auto& layer : levels) Fill(*layer);
}

void Parallax::Fill(Object& layer) const {
  auto& pattern = layer.Require<SpriteRenderer>();
  const float step = pattern.size.x - choke;
  // A view 6 wide at a step of 7.98 gives 1, so two tiles are made.
  const int last = static_cast<int>(std::ceil(_halfView * 2 / step));
  for (int i = 0; i <= last; ++i) {
    layer.AddChild(layer.name + std::to_string(i), kRight * step * static_cast<float>(i))
        .Add<SpriteRenderer>(pattern.GetTexture(), pattern.size)
        .sortingOrder = pattern.sortingOrder;
  }
  pattern.DestroyComponent();
}

void Parallax::OnLateFrame() {
  const Vec3 own = object().Position();
  for (const auto& layer : levels) {
    // With the camera at z -10, a layer at z 55 follows 1 - 10/55 = 0.82 of its travel, while one
    // at z 5 clamps to 0 and stays put.
    layer->Translate(kRight * (own.x - _lastX) * (1 - Clamp01(std::abs(own.z / layer->Position().z))));
    RepositionTiles(*layer);
  }
  _lastX = own.x;
}

void Parallax::RepositionTiles(Object& layer) const {
  Object& first = *layer.Children().front();
  Object& last = *layer.Children().back();
  const float half = last.Require<SpriteRenderer>().size.x / 2 - choke;
  const float x = object().Position().x;
  if (x + _halfView > last.Position().x + half) {
    // The children must stay in order from left to right, since the row's ends are read from front
    // and back.
    first.SetSiblingIndex(-1).SetPosition(last.Position() + kRight * 2.0f * half);
  } else if (x - _halfView < first.Position().x - half) {
    last.SetSiblingIndex(0).SetPosition(first.Position() + kLeft * 2.0f * half);
  }
}

}  // namespace Hometide::Gameboy
