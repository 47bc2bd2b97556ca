/*
 * Drags a book between slots and watches for sorted shelves. In a frame the drag moves on first
 * and the shelves are judged after it, when a drop has already given books their new parents. A
 * press stores the book, its start and the grip that later frames rely on; while it is held, a ray
 * from the book updates the target slot, and the release uses up that target.
 */
#include "minigames/household/book_sorting/book_sorting_manager.h"

#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::BookSorting {

namespace {

constexpr float kRayLength = 10;
constexpr float kReturnSeconds = 0.25f;
constexpr float kPlaceSeconds = 0.15f;
constexpr float kSwapSeconds = 0.08f;

void MoveInto(Object& slot, Object& book, float seconds) {
  KillTweens(book);
  TweenMove(book.SetParent(&slot), slot.Position(), seconds);
}

/// The slot that a ray meets, or the slot of the book that it meets.
BookPlaceHolder* SlotAlong(const Ray& ray) {
  const auto hit = Physics::Raycast(ray, kRayLength);
  return hit ? hit->object->GetInParents<BookPlaceHolder>() : nullptr;
}

}  // namespace

void BookChecker::OnTriggerEnter(Collider& other) { OnTouch(other); }

void BookChecker::OnCollisionEnter(const Collision& collision) { OnTouch(collision.collider); }

void BookChecker::OnTouch(const Collider& other) {
  if (other.object().tag != kBookTag || !BookSortingManager::Instance) return;
  if (const auto& home = BookSortingManager::Instance->InitialPos()) object().SetPosition(*home);
}

void BookSortingManager::OnFrame() {
  if (_isGameOver) return;
  DragAndDrop();
  CheckStates();
  if (std::ssize(_completedShelves) != kShelvesToComplete) return;
  // Never cleared, so the event and the routine run once and no book can be picked up afterwards.
  _isGameOver = true;
  onGameOver();
  StartRoutine(ParticlesThenLevelCompleted());
}

void BookSortingManager::DragAndDrop() {
  if (Input::Pressed() && !_isMouseDragging) PickUp();
  // A successful pick-up goes straight on, so a book still held is carried and aimed in the frame
  // of the press.
  if (!_isMouseDragging) return;

  if (Input::Released()) {
    _isMouseDragging = false;
    MoveBookToTarget();
    bookBorderObj->SetActive(false);
    return;
  }
  _book->object().SetPosition(WithZ(PointerInWorld() + _offset, kDragZ));
  bookBorderObj->SetPosition(_book->object().Position());
  CheckPlaceHolderWithRay();
}

void BookSortingManager::DropOnWall() {
  _isMouseDragging = false;
  _target = nullptr;
  bookBorderObj->SetActive(false);
  Object& book = _book->object();
  KillTweens(book);
  // The drag has not changed the book's parent, so restoring its position is enough.
  TweenMove(book, *_initialPos, kReturnSeconds);
}

void BookSortingManager::PickUp() {
  const Ray ray = Camera::Main()->ScreenPointToRay(Input::Position());
  const auto hit = Physics::Raycast(ray, Physics::kUnlimited, MaskOf({"DragObject"}));
  _book = hit ? hit->object->Get<BookChecker>() : nullptr;
  if (!_book) return;

  Object& book = _book->object();
  // Ends a flight still under way before the position is read; otherwise a book caught in mid-air
  // would take that point as its home.
  CompleteTweens(book);
  _initialPos = book.Position();
  _target = nullptr;
  bookBorderObj->SetActive(true);
  _isMouseDragging = true;
  // PointerInWorld needs this depth, so it is set before the offset, which keeps the book's middle
  // from jumping to the finger.
  _screenDepth = Camera::Main()->WorldToScreenPoint(book.Position()).z;
  _offset = book.Position() - PointerInWorld();
}

void BookSortingManager::CheckPlaceHolderWithRay() {
  const Object& book = _book->object();
  const auto hit = Physics::Raycast({book.Position(), book.Forward()}, kRayLength);
  if (!hit) return;
  if (hit->object->tag == kWallTag) return DropOnWall();
  // Other hits, such as the bookcase's untagged back, keep the last target, so a book let go
  // between slots still lands in one.
  if (hit->object->tag == kPlaceHolderTag || hit->object->tag == kBookTag)
    _target = hit->object->GetInParents<BookPlaceHolder>();
}

void BookSortingManager::MoveBookToTarget() {
  Object& book = _book->object();
  Object& origin = _book->Holder();
  const Handle<BookPlaceHolder> target = std::exchange(_target, nullptr);
  // Left where it was let go, it would hang in front of the shelves: it goes home instead.
  if (!target) return MoveInto(origin, book, kReturnSeconds);

  Haptics::Play(Haptic::MediumImpact);
  BookChecker* other = target->Contain();
  if (!other || _book == other) return MoveInto(target->object(), book, kPlaceSeconds);

  // The search below casts from this book's position, so it must first be at rest in its slot.
  CompleteTweens(other->object());
  // Searched before either book moves. Drop A on B, with a full slot on B's right and A's own on
  // its left: the left counts as free, and the two trade places.
  Object* neighbour = FreeNeighbour(other->object());
  MoveInto(neighbour ? *neighbour : origin, other->object(), kSwapSeconds);
  MoveInto(target->object(), book, kSwapSeconds);
}

Object* BookSortingManager::FreeNeighbour(const Object& book) const {
  for (const Vec3 side : {book.Right(), -book.Right()}) {
    const BookPlaceHolder* slot = SlotAlong({book.Position(), side});
    // The slot that the dragged book has left counts as empty.
    if (slot && (!slot->Contain() || _book == slot->Contain())) return &slot->object();
  }
  return nullptr;
}

Vec3 BookSortingManager::PointerInWorld() const {
  return Camera::Main()->ScreenToWorldPoint({Input::Position(), _screenDepth});
}

void BookSortingManager::CheckStates() {
  // The old list shows which shelves are newly complete; one broken up and filled again is
  // announced again. Entries point into BookShelf, which must not be resized.
  const std::vector<const ShelveInfo*> before = std::exchange(_completedShelves, {});
  for (const ShelveInfo& shelf : _currentLevel.BookShelf) {
    if (!shelf.IsComplete()) continue;
    _completedShelves.push_back(&shelf);
    if (std::ranges::find(before, &shelf) == before.end()) onShelfCompleted(shelf);
  }
}

Routine BookSortingManager::ParticlesThenLevelCompleted() {
  co_await Wait(0.5f);
  DoTheMexicanWave();
  co_await Wait(1.0f);
  MiniGame::PlayCelebration();
  co_await Wait(0.5f);
  MiniGame::ShowLevelCompleted();
}

void BookSortingManager::DoTheMexicanWave() {
  // Books start 0.05 s apart and take 0.2 s each way: the tenth leaves at 0.45 s and is back at
  // 0.85 s.
  float delay = 0;
  for (const auto& book : _currentLevel.BookShelfObject->GetAllInChildren<BookChecker>()) {
    TweenLocalMoveX(book->object(), 0.5f, 0.2f).SetRelative().SetLoops(2, LoopType::Yoyo).SetDelay(delay);
    delay += 0.05f;
  }
}

}  // namespace Hometide::BookSorting
