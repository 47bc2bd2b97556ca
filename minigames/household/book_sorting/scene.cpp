#include "minigames/household/book_sorting/scene.h"

#include "art/effects.h"
#include "art/family/person.h"
#include "art/modelling/batches.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/household/book_sorting/book_border_material_change.h"
#include "minigames/household/book_sorting/props.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::BookSorting {

using namespace Art;

namespace {

constexpr Vec3 kBookcasePosition{0, 0, BookSortingManager::kDragZ + 0.72f};
constexpr float kWall = kBookcasePosition.z + kBookcaseDepth / 2 + 0.05f;
constexpr float kRoomScale = 3;

/// Outlines the slot. Its object is halfway to the plane of dragging, near to the book both there and home.
void AddHighlight(Object& bookcase, Vec3 slot) {
  constexpr float kAhead = 0.2f;
  const MaterialRef white = Material::Unlit(kWhite, nullptr, BlendMode::Opaque);
  Object& object = bookcase.AddChild("Highlight", slot + kBack * kAhead);
  const Model frame = BookFrame(0.025f, kWhite).Scaled(0.86f).Moved(kForward * (kAhead + 0.3f));
  object.Add<MeshRenderer>(ToMesh(frame), white).castShadows = false;
  auto& highlight = object.Add<BookBorderMaterialChange>();
  highlight.whiteColorMaterial = white;
  highlight.greenColorMaterial = Material::Unlit(kGreen, nullptr, BlendMode::Opaque);
}

BookPlaceHolder& AddSlot(Object& bookcase, Vec3 position, BookType type) {
  // Rolled so that its x axis points up, which makes the closing wave a hop.
  Object& slot = bookcase.AddChild("Slot", position, {0, 0, 90}).SetTag("PlaceHolder");
  slot.Add<BoxCollider>(Vec3(kSlotPitch.y, kSlotPitch.x, 0.2f), Vec3(0.15f, 0, 0));
  if (type != BookType::None) {
    Object& book = Place(slot, "Book", BookModel(type), kZero, {0, 0, -90}).SetTag("Book");
    book.SetLayer("DragObject").Add<BoxCollider>(kBookSize + Vec3(0.12f, 0.2f, 0.1f));
    book.Add<BookChecker>(type);
  }
  AddHighlight(bookcase, position);
  return slot.Add<BookPlaceHolder>();
}

/// What a dragged book points at between its slots: the bookcase, which is not off the shelves, behind the
/// slots and their books.
void AddBookcaseBack(Object& bookcase, const Level& level, const Extent& bounds) {
  constexpr float kBehindBooks = 0.3f;
  const Vec2 house(static_cast<float>(level.Columns()) * kSlotPitch.x + 0.28f, 3 * kSlotPitch.y);
  bookcase.AddChild("Back", {0, kSideboardHeight + house.y / 2, kBehindBooks})
      .Add<BoxCollider>(Vec3(house, 0.1f));
  bookcase.AddChild("Back", {bounds.Center().x, kSideboardHeight / 2, kBehindBooks})
      .Add<BoxCollider>(Vec3(bounds.Size().x, kSideboardHeight, 0.1f));
}

LevelStruct AddBookcase(const Level& level) {
  const Model model = Bookcase(level);
  Object& bookcase = Place("Bookcase", model, kBookcasePosition);
  AddBookcaseBack(bookcase, level, model.Bounds());
  LevelStruct built{.BookShelf = {}, .BookShelfObject = bookcase};
  for (int shelf = 0; shelf < std::ssize(level.shelves); ++shelf) {
    auto& slots = built.BookShelf.emplace_back().Slots;
    for (int i = 0; i < level.Columns(); ++i)
      slots.emplace_back(AddSlot(bookcase, ShelfSlotPosition(level, shelf, i), level.shelves[shelf][i]));
  }
  for (int i = 0; i < std::ssize(level.spare); ++i)
    AddSlot(bookcase, SpareSlotPosition(level, i), level.spare[i]);
  return built;
}

void AddRoom(const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  Place("Room", EmptyRoom(level.room), {0, 0, kWall - kWallZ * kRoomScale}, kZero, kRoomScale);
  NewObject("Wall", {0, 5, kWall + 0.5f}).SetTag("Wall").Add<BoxCollider>(Vec3(30, 30, 1));
  Place("Rug", Props::Rug({1.9f, 1.2f}, Lighter(theme.accent, 0.5f)), {0, 0, 5}, kZero, kRoomScale);
  Place("Bunting", Props::Bunting(2.6f, 0.22f), {0, 11.2f, kWall}, kZero, kRoomScale);
  // On the floor across from the girl, something of this room's own.
  const auto [toy, scale] = [&]() -> std::pair<Model, float> {
    switch (level.room % 5) {
      case 1: return {Props::Plant(theme.accent), 1.9f};
      case 2: return {Props::BookStack(level.room), 3.6f};
      case 3: return {Props::Teddy(kOak, theme.accent), 2.2f};
      case 4: return {Props::Duck(), 5};
      default: return {Props::Ball(theme.accent), 2.6f};
    }
  }();
  Place("Toy", toy.Grounded().WithDetail(0.6f), {2.1f, 0.03f, 5}, {0, -20, 0}, scale);
  if (level.Columns() > 3) return;
  Place("Clock", Props::Clock(theme.accent), {2.35f, 5.9f, kWall}, kZero, 2.5f);
  Place("Picture", Props::PictureFrame("🌈", 0.34f), {-2.35f, 5.4f, kWall}, kZero, 2.6f);
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>(7.0f);
  const Level& level = MiniGame::ChooseLevel(Levels());
  level.Validate();
  // Wide enough for the eaves of the widest hutch, with a margin at each side.
  const float hutchWidth = static_cast<float>(level.Columns()) * kSlotPitch.x + 0.88f;
  AddStage(
      {.lookAt = kBookcasePosition + kUp * 4.05f, .width = std::max(6.0f, hutchWidth + 0.7f), .pitch = 9});
  AddRoom(level);

  auto& game = NewObject("BookSortingManager").Add<BookSortingManager>(AddBookcase(level));
  game.bookBorderObj = Place("BookBorder", BookFrame(0.05f, kYellow)).SetActive(false);
  game.onShelfCompleted.Add(&game, [](const ShelveInfo& shelf) {
    for (const auto& slot : shelf.Slots)
      PlayEffect(Effect::Sparkle, slot->object().Position() + kBack * 0.6f);
  });

  Person& girl = AddPerson({.who = Who::Girl, .outfit = level.room}, {-1.8f, 0.03f, 5.4f}, 160);
  girl.object().SetLocalScale(2.05f);
  girl.LookAt(Vec3(1, 4, -2));
  game.onShelfCompleted.Add(&girl,
                            [&girl](const ShelveInfo&) { girl.Play(Pose::Jump).SetMood(Mood::Smile); });
  game.onGameOver.Add(&girl, [&girl] { girl.Play(Pose::Cheer).LookAhead(); });
}

}  // namespace Hometide::BookSorting
