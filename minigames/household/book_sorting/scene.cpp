#include "minigames/household/book_sorting/scene.h"

#include "art/effects.h"
#include "art/family/person.h"
#include "art/modelling/batches.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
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
  // Rooms differ in their walls and floors too: panelling below a rail, or a carpet from wall to wall.
  const float panel = 1.3f * kRoomScale;
  switch (level.room % 5) {
    case 1:
    case 3:
      Place("Panelling",
            Model()
                .Add(Box({0, panel / 2, kWall - 0.03f}, {30, panel, 0.04f}, kWhite, 0),
                     Tiled(Stripes(Lighter(theme.furniture, 0.35f), Lighter(theme.furniture, 0.6f), 0.35f),
                           0.9f),
                     Finishes::kWall)
                .Add(Model(Box({0, panel, kWall - 0.08f}, {30, 0.14f, 0.16f}, kWhite, 0.05f),
                           Finishes::kWall)));
      break;
    case 4:
      // A classroom's floor: squares that are easy to mop.
      Place("Tiles", Model().Add(Box({0, 0.005f, kWall - 8}, {30, 0.01f, 16}, kWhite, 0),
                                 Tiled(Tiles(Lighter(theme.furniture, 0.55f), kWhite), 1.6f, Mapping::Top),
                                 Finishes::kFloor));
      break;
    case 2:
      Place("Carpet",
            Model().Add(Box({0, 0.005f, kWall - 8}, {30, 0.01f, 16}, kWhite, 0),
                        Tiled(Dots(Lighter(theme.furniture, 0.25f), Lighter(theme.furniture, 0.6f), 0.09f),
                              1.4f, Mapping::Top),
                        Finishes::kFloor));
      break;
    default: break;
  }
  // Each room has its own few things about it, beside the shelves' own.
  switch (level.room) {
    case 0:
      Place("Ball", Props::Ball(theme.accent).Grounded(), {2.1f, 0.03f, 5}, kZero, 2.6f);
      Place("Clock", Props::Clock(theme.accent), {2.35f, 5.9f, kWall}, kZero, 2.5f);
      Place("Picture", Props::PictureFrame("🌈", 0.34f), {-2.35f, 5.4f, kWall}, kZero, 2.6f);
      break;
    case 1:
      Place("Window", Props::Window({0.36f, 0.56f}, theme.accent), {-2.58f, 5.7f, kWall}, kZero, 2.2f);
      Place("Picture", Props::PictureFrame("🦋", 0.3f, kCream, kMint), {2.35f, 5.8f, kWall}, kZero, 2.4f);
      Place("Plant", Props::Plant(theme.accent).Grounded(), {2.45f, 0.03f, 4.6f}, kZero, 2);
      break;
    case 2: Place("Rings", Props::StackingRings().Grounded(), {2.1f, 0.03f, 5}, kZero, 4.4f); break;
    case 3: {
      // A library: full shelves stand either side of the one to sort, and a reading lamp beside it.
      Place("Lamp", Props::Lamp(Lighter(theme.accent, 0.3f), 1.2f).Grounded(), {2.25f, 0.03f, 5.2f}, kZero,
            2.2f);
      // Narrow, as only their inner ends are seen beside the one to sort. Their books are a picture of
      // spines on the back, which costs one card where modelled books would cost thousands of triangles;
      // against the wall, they cast no shadow.
      constexpr Vec3 kShelf{0.44f, 2.66f, 0.32f};
      constexpr int kRows = 7;
      constexpr Vec2 kPicture{64, 384};
      const float pitch = kPicture.y / kRows;
      Artwork spines(static_cast<int>(kPicture.x), static_cast<int>(kPicture.y));
      for (int row = 0; row < kRows; ++row) {
        float x = 4;
        for (int book = 0; x < kPicture.x - 10; ++book) {
          const float width = 11 + static_cast<float>((row * 5 + book * 3) % 4) * 2;
          const float height = pitch * (0.62f + static_cast<float>((row + book * 2) % 3) * 0.1f);
          const float bottom = kPicture.y - static_cast<float>(row) * pitch - 6;
          spines.Rectangle({x + width / 2, bottom - height / 2}, {width - 1.5f, height},
                           ToyColor(row * 3 + book), 2.5f);
          spines.Rectangle({x + width / 2, bottom - height * 0.7f}, {width * 0.5f, height * 0.1f}, kCream, 1);
          x += width + 1;
        }
      }
      // Matte, as the wall behind them: against it a highlight would not be missed.
      Model library =
          Props::Bookcase(kShelf, kRows, theme.furniture, Lighter(theme.furniture, 0.4f), Finishes::kFloor);
      library.Card(spines, {0, kShelf.y / 2, kShelf.z / 2 - 0.04f}, kShelf.x - 0.06f);
      for (const float side : {-1.0f, 1.0f}) {
        Object& shelves =
            Place("Library", library.WithDetail(0.5f), {side * 3.05f, 0.03f, kWall - 0.5f}, kZero, 2.6f);
        for (const auto& part : shelves.GetAllInChildren<Renderer>()) part->castShadows = false;
      }
      break;
    }
    default:
      // A classroom: a tiled floor, and a pupil's desk and chair.
      Place("Desk", Props::Table({0.62f, 0.5f, 0.42f}, kPine, theme.accent).WithDetail(0.5f),
            {2.05f, 0.03f, 4.9f}, kZero, 2.2f);
      Place("Chair", Props::Chair(theme.accent, kCream).WithDetail(0.5f), {2.05f, 0.03f, 4.15f}, {0, 180, 0},
            2.0f);
      Place("Ball", Props::Ball(theme.accent).Grounded(), {-0.6f, 0.03f, 4.2f}, kZero, 2.2f);
  }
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

  Person& girl = AddPerson({.who = Who::Girl, .outfit = level.room}, {-1.72f, 0.03f, 4.7f}, 160);
  girl.object().SetLocalScale(2.3f);
  girl.LookAt(Vec3(1, 4, -2));
  game.onShelfCompleted.Add(&girl,
                            [&girl](const ShelveInfo&) { girl.Play(Pose::Jump).SetMood(Mood::Smile); });
  game.onGameOver.Add(&girl, [&girl] { girl.Play(Pose::Cheer).LookAhead(); });
}

}  // namespace Hometide::BookSorting
