/*
 * Builds the playable scene for one level: the table with its cloth and ornaments, the open
 * suitcase, and for every piece an item to pack with its silhouette, placeholder and drop zone.
 * BuildScene adds the suitcase before the pieces, since their silhouettes and placeholders are
 * attached to it, and ends by hooking its closing to the game's onClose. The names given to items
 * and placeholders here are what ItemController compares.
 */
#include "minigames/household/suitcase_sorting/scene.h"

#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "minigames/household/packing/packing_table.h"
#include "minigames/household/suitcase_sorting/clothes.h"
#include "minigames/household/suitcase_sorting/item_controller.h"
#include "minigames/household/suitcase_sorting/props.h"
#include "minigames/household/suitcase_sorting/suitcase.h"
#include "minigames/kit/level_list.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::SuitcaseSorting {

using namespace Art;

namespace {

Suitcase& AddSuitcase(const Level& level, Vec3 position) {
  // Just past upright, so the lid leans back while the case is packed. The closing clip starts
  // from the same angle, or the lid would jump when it plays.
  constexpr Vec3 kOpen{92, 0, 0};
  Object& body = Place("Suitcase", CaseBody(level), position);
  // The case waits for its lid: both clips start together, the lid is down at 1.0 and settled at
  // 1.3, and only then does the case draw back by 0.3 and roll to the right, at rest by 2.2.
  body.Add<Animator>().AddState(
      Clip(Suitcase::kMoveState, 2.2f)
          .MoveBy("", {{1.3f, kZero}, {1.6f, {-0.3f, 0, 0}}, {2.2f, {0.35f, 0, 0.2f}}})
          .RotateBy("", {{1.3f, kZero}, {2.2f, {0, -6, 0}}}));
  Object& cap = Place(body, "Cap", CaseCap(level), HingePosition(level), kOpen);
  // It lands with a squash rather than a bounce, which would open the seam again over the clothes.
  cap.Add<Animator>().AddState(Clip(Suitcase::kCloseState, 1.3f)
                                   .Rotation("", {{0.2f, kOpen}, {1, kZero}})
                                   .Scale("", {{1, Vec3(1)}, {1.12f, {1.02f, 0.9f, 1}}, {1.3f, Vec3(1)}}));

  auto& suitcase = body.Add<Suitcase>();
  suitcase.caseType = level.caseType;
  suitcase.suitcaseCap = cap;
  return suitcase;
}

/// The collider hovers between the place and the camera, above the carried piece, which would otherwise hide
/// it from the pointer's ray.
void AddDropZone(Object& place, Vec2 size) {
  constexpr float kHeight = ItemController::kCarryHeight + 0.7f;
  constexpr float kMargin = 0.6f;
  const Vec3 toCamera = FindFirst<Camera>()->object().Position() - place.Position();
  // Scaling the whole vector until its y equals kHeight keeps the box on the line of sight: with
  // the camera 10 up and 5 nearer the player, a kHeight of 2 would give a factor of 0.2 and a
  // centre 2 up and 1 nearer. The camera has to exist by now and be higher than the place.
  place.Add<BoxCollider>(Vec3(size.x + kMargin, 0.1f, size.y + kMargin), toCamera * (kHeight / toCamera.y));
}

void AddPieces(const Level& level, const Packing::PackingTable& table, Object& suitcase) {
  std::vector<Packing::Area> areas;
  for (const Piece& piece : level.pieces) {
    const Garment garment = MakeGarment(piece.type, piece.color);
    const Packing::Area area = areas.emplace_back(Packing::Area{piece.corner, garment.cells});
    const int type = static_cast<int>(piece.type);
    const Vec3 spot = level.grid.Offset(area) + kUp * kCaseFloor;
    table.AddItem(garment.name, type, garment.model, area);
    Place(suitcase, "Silhouette", garment.Silhouette(Darker(Lighter(level.color, 0.3f), 0.25f)), spot);
    // The placeholder's name starts with the garment's, as in SockPlace, which is how
    // ItemController::Lights finds it.
    AddDropZone(Packing::AddPlaceholder(suitcase, garment.name + "Place", type, spot, area.Size()).object(),
                area.Size());
  }
  level.grid.Validate(areas, level.trip);
}

struct Setting {
  Print cloth;
  Model left, right, front;   ///< Beside the case, and across in front of the mat.
  Model nearLeft, nearRight;  ///< At the front corners, seen on a tall screen.
};

/// Sized for the front corners, each lying as it would on the floor.
Model Near(const Model& model, float length = 1.3f) { return model.FittedTo(length).Grounded(); }

/// Seen from above, a beach towel's thing must read by its outline: five plump arms, dotted.
Model Starfish() {
  constexpr Color kCoral = Hex(0xFF8A6B);
  Model star(Extrude(kZero, Rounded(StarOutline(0.5f, 5, 0.42f), 0.09f), 0.14f, kCoral, 0.06f));
  for (int arm = 0; arm < 5; ++arm) {
    // Arm 0 points straight up at 90 degrees and the others follow every 72. The dots shrink
    // outwards, from a radius of 0.029 to 0.023, as the arm gets thinner.
    const float angle = glm::radians(90.0f + arm * 72.0f);
    const Vec2 way{std::cos(angle), std::sin(angle)};
    for (const float reach : {0.16f, 0.3f})
      star.Add(Sphere(Vec3(way * reach, -0.07f), 0.035f - reach * 0.04f, Lighter(kCoral, 0.55f)));
  }
  star.Add(Sphere({0, 0, -0.07f}, 0.05f, Lighter(kCoral, 0.55f)));
  // The star is modelled upright with its dots on the -z side, so it is laid flat only once they
  // are all on.
  return star.Turned(kFaceUp).WithDetail(2);
}

Setting SettingOf(const Level& level) {
  switch (level.surface) {
    case Surface::Towel:
      return {Tiled(Stripes(Lighter(kSky, 0.2f), kWhite, 0.45f), 2.6f, Mapping::Top),
              Props::Ball(kRed).Scaled(4.5f),
              Props::Duck().Scaled(9),
              Props::Bottle(kYellow).Turned({90, 0, 0}).Scaled(8),
              Near(Starfish(), 1.5f),
              Near(Props::Ball(kBlue))};
    case Surface::Plaid:
      return {Tiled(Gingham(Lighter(kRed, 0.25f), false), 2.4f, Mapping::Top),
              Props::Mug(kRed, kBrown).Scaled(10),
              Props::Teddy(kOak, kGreen).Scaled(6),
              Props::Pencil(kGreen).Scaled(12),
              Near(Props::Apple()),
              Near(Props::Mug(kGreen, kBrown))};
    case Surface::Carpet:
      return {Tiled(Motifs(Lighter(kMint, 0.25f), FlowerOutline(0.12f), Lighter(kMint, 0.7f)), 2.2f,
                    Mapping::Top),
              Props::BookStack(1).Scaled(4),
              Props::FlowerVase(kBlue).Scaled(5),
              Props::Hairbrush(kViolet).Scaled(8),
              Near(Props::Ball(kYellow)),
              Near(Props::Cookie())};
    case Surface::Atlas:
      return {Tiled(Checks(Lighter(kButter, 0.3f), Lighter(kSky, 0.35f)), 2.4f, Mapping::Top),
              Props::Rocket(kBlue).Scaled(5),
              Props::Ball(kGreen).Scaled(4.5f),
              Props::Pencil(kBlue).Scaled(12),
              Near(Props::ToyBlock(kOrange, "W")),
              Near(Props::Duck())};
    // Quilt leaves the switch for the return below. With no default, a compiler can warn when a
    // new surface has no case.
    case Surface::Quilt: break;
  }
  // The theme two rooms on from the level's own: Sleepover, in room 0, takes the wall colour of
  // theme 2.
  const Color quilt = RoomTheme(level.room + 2).wall;
  return {Tiled(Motifs(quilt, StarOutline(0.13f), Lighter(quilt, 0.55f)), 2.4f, Mapping::Top),
          Props::Teddy().Scaled(6),
          Props::Duck().Scaled(9),
          Props::Hairbrush(kPink).Scaled(8),
          Near(Props::Ball(kPink)),
          Near(Props::ToyBlock(kViolet, "Z"))};
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>(7.0f);
  const Level& level = MiniGame::ChooseLevel(MiniGame::LevelList(Levels()));
  const Packing::PackingTable table(level.grid, 0.2f, 1.2f);
  const Setting setting = SettingOf(level);
  Packing::GameManager& game = table.AddToScene(level.room, setting.cloth, level.color);
  table.AddOrnaments(game, setting.left, setting.right, setting.front);
  table.AddNearOrnaments(setting.nearLeft, setting.nearRight);

  Suitcase& suitcase = AddSuitcase(level, table.ContainerPosition());
  AddPieces(level, table, suitcase.object());
  NewObject("ItemController").Add<ItemController>();
  // Longer than the 2.2 seconds of the case's move, so the confetti waits until it has come to
  // rest.
  game.beforeConfetti = 2.3f;
  game.afterConfetti = 2.5f;
  game.onClose.Add(&suitcase, &Suitcase::CloseSuitcase);
}

}  // namespace Hometide::SuitcaseSorting
