#pragma once

#include <optional>

#include "engine/core/slot.h"
#include "minigames/household/book_sorting/shelves.h"
#include "template/singleton_behaviour.h"

namespace Hometide::BookSorting {

/// Lets the player move the books, and ends the level when three shelves are sorted.
class BookSortingManager : public SingletonBehaviour<BookSortingManager> {
public:
  static constexpr float kDragZ = 7.089f;  ///< The plane in front of the shelves in which books are carried.
  static constexpr int kShelvesToComplete = 3;

  Handle<Object> bookBorderObj;  ///< Shown while a book is dragged.
  Slot<const ShelveInfo&> onShelfCompleted;
  Slot<> onGameOver;

  explicit BookSortingManager(LevelStruct level) : _currentLevel(std::move(level)) {}

  const LevelStruct& CurrentLevel() const { return _currentLevel; }

  /// The book last pressed; empty after a press on anything else.
  const Handle<BookChecker>& Book() const { return _book; }

  /// Where the last pressed book was picked up, if a book has been pressed.
  const std::optional<Vec3>& InitialPos() const { return _initialPos; }

protected:
  void OnFrame() override;

private:
  void DragAndDrop();
  void PickUp();
  void CheckPlaceHolderWithRay();
  /// The book has met a wall: it slips from the finger and flies back to where it was picked up.
  void DropOnWall();
  void MoveBookToTarget();
  /// The empty slot beside the book, the right one first. Null if there is none.
  Object* FreeNeighbour(const Object& book) const;
  Vec3 PointerInWorld() const;
  void CheckStates();
  Routine ParticlesThenLevelCompleted();
  void DoTheMexicanWave();

  LevelStruct _currentLevel;
  Handle<BookChecker> _book;
  Handle<BookPlaceHolder> _target;  // the slot, full or empty, that the dragged book last pointed at
  std::optional<Vec3> _initialPos;
  float _screenDepth = 0;
  Vec3 _offset{0};
  bool _isMouseDragging = false;
  bool _isGameOver = false;
  std::vector<const ShelveInfo*> _completedShelves;
};

}  // namespace Hometide::BookSorting
