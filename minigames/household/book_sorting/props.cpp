/*
 * Builds the book, its frame and the bookcase from simple shapes, and works out where the books
 * stand. The bookcase is a sideboard, with a cupboard and a cubbyhole for spare books, under a
 * hutch whose width follows the number of columns and whose top follows the room. The slot
 * functions share their constants with the models, so a change to the pitch moves books and boards
 * together. The front faces -z.
 */
#include "minigames/household/book_sorting/props.h"

#include "art/props/props.h"

namespace Hometide::BookSorting {

using namespace Art;

namespace {

constexpr float kBoard = 0.17f;
constexpr float kSideboardWidth = 5.5f;
constexpr float kCubbyFloor = 0.42f;
constexpr float kCubbyRight = kSideboardWidth / 2 - 0.25f;
constexpr float kBackZ = kBookcaseDepth / 2;

struct Subject {
  const char* title;
  const char* picture;
  Color color;
};

/// By `BookType`.
constexpr Subject kSubjects[] = {{"Biology", "🐞", kGreen},  {"Chemistry", "🧪", kViolet},
                                 {"History", "🏰", kOrange}, {"Maths", "🧮", kBlue},
                                 {"Music", "🎷", kPink},     {"Physics", "🧲", kNavy}};

Artwork Cover(const Subject& subject) {
  return Artwork(216, 320)
      .Circle({108, 122}, 96, kCream)
      .Emoji(subject.picture, {108, 122}, 132)
      .Text(subject.title, {108, 266}, 54, kWhite, Darker(subject.color, 0.4f));
}

Shape Board(float width, float top, Color color, float depth = kBookcaseDepth) {
  return Box({0, top - kBoard / 2, 0}, {width, kBoard, depth}, color, 0.06f);
}

Shape Upright(float x, float bottom, float top, Color color) {
  return Box({x, (bottom + top) / 2, 0}, {kBoard, top - bottom, kBookcaseDepth + 0.06f}, color, 0.06f);
}

Model Sideboard(const Level& level) {
  // The cubbyhole grows leftwards from a fixed right end and the cupboard takes the rest. Two
  // spare books put its left edge at 2.5 - 2 - 0.1 = 0.4 and leave the cupboard 3.05 wide; three
  // leave 2.05.
  const float cubbyLeft = kCubbyRight - static_cast<float>(level.spare.size()) * kSlotPitch.x - 0.1f;
  const float cupboardWidth = cubbyLeft + kSideboardWidth / 2 - 0.1f;
  const Vec3 cupboard{cubbyLeft - cupboardWidth / 2, (kCubbyFloor + kSideboardHeight - kBoard) / 2, 0};
  // The gap between the boards is 1.71; the extra 0.1 sinks the cupboard 0.05 into each of them.
  const float height = kSideboardHeight - kCubbyFloor - kBoard + 0.1f;
  Model model(Finishes::kWood);
  model.Add(Board(kSideboardWidth + 0.1f, kSideboardHeight, kCream, kBookcaseDepth + 0.14f))
      .Add(Board(kSideboardWidth, kCubbyFloor, kCream, kBookcaseDepth + 0.1f))
      .Add(Upright(kCubbyRight + 0.1f, kCubbyFloor - 0.05f, kSideboardHeight - 0.05f, level.bookcase))
      .Add(Box(cupboard, {cupboardWidth, height, kBookcaseDepth}, level.bookcase, 0.06f))
      .Add(Box({0, cupboard.y, kBackZ}, {kSideboardWidth - 0.3f, height, 0.1f}, kPine), Finishes::kWall)
      .AddPair(Cone({2.3f, 0.22f, -0.2f}, {2.4f, 0.09f, -0.2f}, 0.15f, 0.09f, kOak));
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 door = cupboard + Vec3(side * (cupboardWidth / 4 - 0.03f), 0, -kBackZ);
    model.Add(Box(door, {cupboardWidth / 2 - 0.14f, height - 0.36f, 0.1f}, Lighter(level.bookcase, 0.4f)))
        .Add(Sphere(cupboard + Vec3(side * 0.22f, 0.1f, -kBackZ - 0.1f), 0.09f, kGold), Finishes::kPlastic);
  }
  return model.Shadow(kZero, {3.2f, 0.9f});
}

/// Every other room's hutch has a round top in place of a gable, the third a top of clouds and the fifth a
/// castle's battlements, and each a sign of its own above.
Model Hutch(const Level& level) {
  const float half = static_cast<float>(level.Columns()) * kSlotPitch.x / 2 + 0.14f;
  const float eaves = kSideboardHeight + 3 * kSlotPitch.y;
  const float ridge = eaves + 1.0f;
  const bool arched = level.room % 2 == 1;
  const bool clouds = level.room == 2, castle = level.room == 4;
  const Outline back{{-half, kSideboardHeight}, {half, kSideboardHeight}, {half, eaves}, {-half, eaves}};
  Model model(Finishes::kWood);
  model.AddPair(Upright(half, kSideboardHeight - 0.05f, eaves, level.bookcase))
      .Add(Extrude({0, 0, kBackZ}, back, 0.1f, Lighter(level.bookcase, 0.45f)), Finishes::kWall);
  const Outline signs[] = {HeartOutline(0.55f), StarOutline(0.34f), FlowerOutline(0.3f)};
  const float sign = arched ? 0.5f : clouds ? 0.36f : castle ? 0.55f : 0.42f;
  // The remainder picks a heart for rooms 0 and 3, a star for 1 and 4, and a flower for 2.
  model.Add(Extrude({0, eaves + sign, -0.38f}, signs[level.room % 3], 0.12f, kCream));
  // The tops lie at 4.04, 5.78 and 7.52. The lowest row of books stands on the sideboard, so the
  // third board is the roof over the top row.
  for (int shelf = 1; shelf <= 3; ++shelf)
    model.Add(Board(2 * half, kSideboardHeight + static_cast<float>(shelf) * kSlotPitch.y, kCream));
  if (arched) {
    constexpr int kSteps = 18;
    Outline arch;
    std::vector<Vec3> rim;
    for (int i = 0; i <= kSteps; ++i) {
      const float angle = kPi * static_cast<float>(i) / kSteps;
      // Half an ellipse from the right end, at angle 0, over the top to the left. It starts 0.05
      // below the eaves to overlap the board there.
      const Vec2 point{std::cos(angle) * half, eaves - 0.05f + std::sin(angle) * (ridge - eaves)};
      arch.push_back(point);
      rim.emplace_back(point * Vec2(1 + 0.16f / half, 1) + Vec2(0, 0.08f), 0);
    }
    return model.Add(Extrude(kZero, arch, 0.7f, level.bookcase))
        .Add(Pipe(rim, 0.12f, Darker(level.bookcase)).Scaled({1, 1, 3.4f}));
  }
  if (clouds) {
    // Three puffs, the middle one the highest, each with a rim like the round top's.
    constexpr int kSteps = 14;
    for (int puff = -1; puff <= 1; ++puff) {
      // The side puffs span from a third of `half` to its end and the middle one reaches 0.42 of
      // it, so neighbours overlap without a gap.
      const float radius = half / (puff == 0 ? 2.4f : 3.0f);
      const Vec2 centre{puff * (half - radius), eaves - 0.05f};
      const float rise = puff == 0 ? ridge - eaves : 0.75f * (ridge - eaves);
      Outline bump;
      std::vector<Vec3> rim;
      for (int i = 0; i <= kSteps; ++i) {
        const float angle = kPi * static_cast<float>(i) / kSteps;
        const Vec2 point = centre + Vec2(std::cos(angle) * radius, std::sin(angle) * rise);
        bump.push_back(point);
        // Widened about the puff's own middle; about x = 0 the side rims would slide outwards.
        rim.emplace_back(centre + (point - centre) * Vec2(1 + 0.12f / radius, 1) + Vec2(0, 0.07f), 0);
      }
      model.Add(Extrude(kZero, bump, 0.7f, level.bookcase))
          .Add(Pipe(rim, 0.1f, Darker(level.bookcase)).Scaled({1, 1, 3.4f}));
    }
    return model;
  }
  if (castle) {
    // A flat top under four battlements, the room's sign in the middle gap.
    const float top = eaves + 0.12f;
    model.Add(
        Box({0, top, 0}, {2 * half + 0.2f, 0.3f, kBookcaseDepth + 0.16f}, Darker(level.bookcase), 0.1f));
    for (int i = 0; i < 4; ++i) {
      // The factor runs from -1 to 1 in steps of two thirds: five columns put the battlements at
      // about ±2.44 and ±0.81.
      const float x = (static_cast<float>(i) / 1.5f - 1) * (half - 0.2f);
      model.Add(Box({x, top + 0.4f, 0}, {0.52f, 0.56f, kBookcaseDepth}, level.bookcase, 0.1f));
    }
    return model;
  }
  model.Add(
      Extrude(kZero, {{-half, eaves - 0.05f}, {half, eaves - 0.05f}, {0, ridge}}, 0.7f, level.bookcase));
  // Follows the gable's slope to 0.3 past its foot: for a `half` of 1.64, 1.94 across and 1.18
  // down.
  const Vec2 slope{half + 0.3f, (eaves - ridge) * (half + 0.3f) / half};
  return model.AddPair(Box({slope.x / 2, ridge + slope.y / 2 + 0.05f, 0},
                           {Length(slope) + 0.1f, 0.22f, kBookcaseDepth + 0.2f}, Darker(level.bookcase), 0.1f)
                           .Turned({0, 0, std::atan2(slope.y, slope.x) * kRadToDeg}));
}

}  // namespace

Model BookModel(BookType type) {
  // `None` has no entry in the table, so callers must leave empty slots out, as AddSlot does.
  const Subject& subject = kSubjects[static_cast<int>(type)];
  const Vec3 board{kBookSize.x, kBookSize.y, 0.06f};
  const float front = -kBookSize.z / 2;
  const float spine = -kBookSize.x / 2 + 0.04f;
  return Model(Finishes::kPlastic)
      .Add(Box({0, 0, front + 0.03f}, board, subject.color, 0.028f))
      .Add(Box({0, 0, -front - 0.03f}, board, subject.color, 0.028f))
      .Add(Box(kZero, kBookSize - Vec3(0.06f), kCream, 0.02f))
      .Add(
          Box({spine, 0, 0}, {0.13f, kBookSize.y + 0.01f, kBookSize.z + 0.03f}, Darker(subject.color), 0.05f))
      .Card(Cover(subject), {0.05f, 0, front - 0.006f}, 0.68f)
      .WithDetail(0.5f)
      .Turned({5, 9, 0});
}

Model BookFrame(float thickness, Color color) {
  const Vec2 half = Vec2(kBookSize) / 2.0f + thickness / 2;
  // The path starts and ends in the middle of the bottom edge, so its ends meet on a straight, not
  // at a corner.
  return Model(Pipe({{0, -half.y, 0},
                     {half.x, -half.y, 0},
                     {half.x, half.y, 0},
                     {-half.x, half.y, 0},
                     {-half.x, -half.y, 0},
                     {0, -half.y, 0}},
                    thickness, color, 0.1f),
               Finishes::kUnlit)
      .WithDetail(0.5f);
}

Model Bookcase(const Level& level) {
  Model model = Model().Add(Sideboard(level)).Add(Hutch(level));
  // With five columns the hutch reaches 2.64 on a sideboard that ends at 2.75, which leaves no
  // place for toys.
  if (level.Columns() > 4) return model;
  const bool roomy = level.Columns() == 3;
  const float x = roomy ? 2.25f : 2.5f;
  const Model toy = roomy ? Props::Teddy() : Props::Rocket();
  return model.Add(toy.Grounded(), {-x, kSideboardHeight, -0.05f}, {0, -15, 0}, roomy ? 3.2f : 2.6f)
      .Add(Props::Cactus(kYellow).Grounded(), {x, kSideboardHeight, 0}, kZero, roomy ? 4.6f : 3.2f);
}

Vec3 ShelfSlotPosition(const Level& level, int shelf, int column) {
  // Rows count from the bottom here, and columns from the middle. The top left of three columns is
  // (-1, 2) times the pitch, raised by 2.3 + 0.57, which gives (-1, 6.35).
  const Vec2 cell = Vec2(column, 2 - shelf) - Vec2(level.Columns() - 1, 0) / 2.0f;
  return {cell * kSlotPitch + Vec2(0, kSideboardHeight + kBookSize.y / 2), 0};
}

Vec3 SpareSlotPosition(const Level& level, int column) {
  // Counted from the cubbyhole's fixed right end: of two spare books the last stands at x = 1.96
  // and the first at 0.96.
  const float fromRight = static_cast<float>(std::ssize(level.spare) - column) - 0.5f;
  return {kCubbyRight - 0.04f - fromRight * kSlotPitch.x, kCubbyFloor + kBookSize.y / 2, 0};
}

}  // namespace Hometide::BookSorting
