/*
 * Builds the whole scene round a circuit: board, pieces, scenery, toys, the watcher and the game
 * manager, with the looks supplied by the style's callbacks. Wrong pieces start out turned and
 * raised, and settle when their Item reports them placed. The game manager comes back without its
 * `run`, which the caller has to set. The track helpers below share the circuit's geometry, so
 * that models, pieces and animated runs line up.
 */
#include "minigames/arcade/track_puzzle/playroom.h"

#include "art/art.h"
#include "art/effects.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/track_puzzle/item.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::TrackPuzzle {

using namespace Art;

namespace {

constexpr float kBoardThickness = 0.16f;

/// A wrong piece lies on one, until it is right.
Model Turntable() {
  // One arrow is drawn and then repeated at 120 and 240 degrees round the middle of the card,
  // (128, 128).
  const Artwork arrows = Artwork(256, 256).Svg(
      "<g id='a' fill='none' stroke='#fff' stroke-width='15'><path d='M22 150A108 108 0 0 1 62 42M38 40l26 0 "
      "-2 26'/></g>"
      "<use href='#a' transform='rotate(120 128 128)'/><use href='#a' transform='rotate(240 128 128)'/>");
  // Inside its own cell, so that two side by side do not run over each other.
  return Model(Cylinder(kZero, 0.455f, 0.06f, kYellow))
      .Add(Torus(kUp * 0.02f, 0.455f, 0.03f, kOrange))
      .Card(arrows, kUp * 0.032f, 0.86f, kFaceUp);
}

void AddPiece(const Piece& piece, const TrackStyle& style, int number) {
  // The parent carries the layout, and stands so that the piece's axis is upright.
  const Quat upright = FromToRotation(style.axis, kUp);
  Object& turner = NewObject("Place", piece.position)
                       .SetRotation(Euler(0, piece.yaw, 0) * upright)
                       .AddChild("Piece")
                       .SetTag(style.pieceTag);
  // Undoes the parent's tilt, so a model built with y up stands upright while the piece between
  // them turns about the style's axis.
  Object& look = Place(turner, "Track", style.piece(piece.kind)).SetLocalRotation(Inverse(upright));
  // Sits on the object with the tag and the Item, because GameManager looks for both on whatever
  // the ray hits.
  turner.Add<SphereCollider>(0.5f, style.axis * -0.15f);
  auto& item = turner.Add<Item>();
  item.axis = style.axis;
  // A right piece keeps its Item with isPlaced true, so it is neither counted nor turned by taps.
  if (!piece.isWrong) return;

  item.isPlaced = false;
  item.isHalfTurnOk = piece.kind == PieceKind::Straight;
  // A straight looks the same after a half turn, so only 90 shows it as wrong. Curves start at 90
  // or 180 by the parity of their number.
  turner.SetLocalEuler(style.axis * (item.isHalfTurnOk || number % 2 == 0 ? 90.0f : 180.0f));
  look.SetLocalPosition(style.axis * 0.04f);
  // As a child of the raised look, the marker ends up 0.02 above the board and turns with the
  // piece.
  Object& marker = Place(look, "Turntable", style.marker ? style.marker() : Turntable(), kDown * 0.02f);
  item.onPlaced += [&look, &table = marker] {
    TweenScale(table, 0, 0.25f).SetEase(Ease::InBack);
    TweenLocalMove(look, kZero, 0.25f);
    PlayEffect(Effect::Sparkle, look.Position() + kUp * 0.2f);
  };
}

}  // namespace

// The style's piece, scenery, cover and props are called untested and must be set; edge, marker
// and busy may be empty.
GameManager& BuildPlayroom(const Circuit& circuit, const TrackStyle& style, int variant,
                           std::optional<float> shadowDistance) {
  NewObject("Settings").Add<MiniGame::SceneSettings>(shadowDistance);
  // The watcher's face stays below the strip where the level's title shows.
  AddStage({.lookAt = {0, 0, 1.85f}, .width = 5.5f, .pitch = 52});
  InputManager::AddToScene();

  const Theme& theme = RoomTheme(variant);
  const Vec3 size(kBoardCells.x + 0.3f, kBoardThickness, kBoardCells.y + 0.3f);
  const Vec3 floor = kDown * kBoardThickness;
  Place("Floor", BareTableTop(style.floor, variant), floor, kZero, 5);
  // Dividing by infinity makes y 0. The path starts and ends halfway along the far edge, which
  // keeps the join away from the corners.
  const Model rail = style.edge ? style.edge(size)
                                : Model(Pipe({{0, 0, size.z / 2},
                                              size / Vec3(2, kInfinity, 2),
                                              size / Vec3(2, kInfinity, -2),
                                              size / Vec3(-2, kInfinity, -2),
                                              size / Vec3(-2, kInfinity, 2),
                                              {0, 0, size.z / 2}},
                                             0.1f, theme.accent, 0.2f)
                                            .Moved(kDown * 0.05f));
  Place("Board", Model()
                     .Add(Box(floor / 2.0f, size, kWhite, 0.02f), style.cover(style.board), Finishes::kFloor)
                     .Add(rail));
  style.props(floor, variant);

  // Counting from the variant changes the curves' starting angles and the order of the scenery
  // from level to level.
  for (int number = variant; const Piece& piece : circuit.Pieces()) AddPiece(piece, style, number++);
  for (int number = variant; const Vec3 cell : circuit.FreeCells())
    Place("Scenery", style.scenery(number++), cell);

  // A grown-up is drawn smaller, so that both sit as tall behind the board.
  const float kGirlScale = style.watcher == Who::Girl ? 2.3f : 1.7f;
  // The stool is 0.18 high before scaling, so the seat rises with the same factor: 0.414 above the
  // floor for the girl, 0.306 for others.
  const Vec3 seat = floor + Vec3(0, 0.18f * kGirlScale, 3.65f);
  Place("Stool", Props::Stool(theme.accent, 0.18f), WithY(seat, floor.y), kZero, kGirlScale);
  Person& girl = AddPerson({.who = style.watcher, .outfit = variant}, kZero, kFacingCamera);
  girl.object().SetLocalScale(kGirlScale);
  girl.SitOn(seat).LookAt(Vec3(0, 4, -3));
  // Comes after scaling and seating, since a callback may work out a reach from the person's
  // transform, as the slot car's does.
  if (style.busy) style.busy(girl);

  auto& game = NewObject("GameManager").Add<GameManager>();
  game.pieceTag = style.pieceTag;
  game.onLevelCompleted.Add(&girl, [&girl] {
    girl.Play(Pose::SitClap).SetMood(Mood::Smile);
    MiniGame::FrameFaceClearOfResult(girl, 2.5f);
  });
  return game;
}

// The lift goes into the model and not into the object's position. AddRun's keys have y 0 and
// would otherwise drop the object into the track.
Object& PlaceOnCircuit(Object& parent, const std::string& name, const Model& model, const Circuit& circuit,
                       float place) {
  return Place(parent, name, model.Moved(kUp * kTrackHeight), circuit.PointAt(place),
               {0, circuit.YawAt(place), 0});
}

// The outline goes out along `from` and returns along `to`. A curve has 8 steps, so points 0 to 8
// run forward and 9 to 17 run back; a straight needs just its four corners.
Shape TrackStrip(PieceKind kind, float from, float to, float top, Color color) {
  const int steps = kind == PieceKind::Curve ? 8 : 1;
  Outline outline;
  for (int i = 0; i < 2 * (steps + 1); ++i) {
    const bool back = i > steps;
    const Vec3 point = PointOnPiece(
        kind, static_cast<float>(back ? 2 * steps + 1 - i : i) / static_cast<float>(steps), back ? to : from);
    outline.emplace_back(point.x, point.z);
  }
  return Extrude(kUp * top / 2.0f, outline, top, color, 0.014f).Turned(kFaceUp);
}

}  // namespace Hometide::TrackPuzzle
