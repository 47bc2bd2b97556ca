/*
 * Picks one of two materials each frame by the distance from this object to the manager's last
 * pressed book.
 */
#pragma once

#include "engine/render/renderer.h"
#include "minigames/household/book_sorting/book_sorting_manager.h"

namespace Hometide::BookSorting {

/// Turns a slot's marker green while the pressed book is near.
class BookBorderMaterialChange : public Component {
public:
  static constexpr float kNear = 0.77f;

  MaterialRef greenColorMaterial;
  MaterialRef whiteColorMaterial;

protected:
  void OnFrame() override {
    const Handle<BookChecker>& book = BookSortingManager::Instance->Book();
    // Without a pressed book the colour stays as it was. A release does not empty Book(), so the
    // colours still follow it.
    if (!book) return;
    const bool isNear = Distance(object().Position(), book->object().Position()) < kNear;
    object().Require<Renderer>().SetMaterial(isNear ? greenColorMaterial : whiteColorMaterial);
  }
};

}  // namespace Hometide::BookSorting
