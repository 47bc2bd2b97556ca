/*
 * Assembles the shaving scene in code: the bathroom, the father with his beard, the tool's rig and
 * the HUD. The chosen level supplies the colours, the tool and the beard shapes. GrowBeard fills
 * the LevelManager's model and returns where the kept locks are, from which the HUD's portrait is
 * painted. Components then talk through slots: the controller reports contact with the face, and
 * the manager reports progress and completion to the bar, the HUD and the father.
 */
#include "minigames/arcade/shaving/scene.h"

#include "art/effects.h"
#include "art/family/hand.h"
#include "art/family/person.h"
#include "art/modelling/batches.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/debug/debug_options.h"
#include "engine/physics/physics.h"
#include "minigames/arcade/shaving/frame_rate.h"
#include "minigames/arcade/shaving/level_manager.h"
#include "minigames/arcade/shaving/props.h"
#include "minigames/arcade/shaving/razor_controller.h"
#include "minigames/arcade/shaving/razor_cutter.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::ShavingGame {

using namespace Art;

namespace {

// The scene is in head units, with the middle of the father's head at the origin.
constexpr float kUnitsPerMetre = 4.88f;
// Both the resting place of the look target and its start, so the father's gaze doesn't drift in
// the first frames.
constexpr Vec3 kLookAhead{0, -0.5f, -18};

/// The colour of the beard that is to go: paler than the style to keep.
Color Scruffy(Color hair) { return Lerp(hair, kPine, 0.3f); }

void BuildBathroom(const Level& level) {
  constexpr float kWall = 2.6f;
  const Theme& theme = RoomTheme(level.room);
  // Tiles, then a striped paper, a starry one, a dotted one and big tiles.
  const Color pale = Lighter(theme.wall, 0.3f);
  // The same level.room % 5 picks the wall here and the things on the shelf below, so the two
  // lists belong together by position.
  const Print walls[] = {
      Tiled(Tiles(theme.wall, kCream), 0.26f),
      Tiled(Stripes(theme.wall, pale, 0.55f), 0.3f),
      Tiled(Motifs(theme.wall, Rounded(StarOutline(0.13f), 0.02f), pale), 0.45f),
      Tiled(Dots(theme.wall, pale, 0.16f), 0.32f),
      Tiled(Tiles(theme.wall, kWhite), 0.42f),
  };
  // Subtracting the shell's own scaled wall offset puts its back wall at z = kWall, where the
  // shelf and the bunting hang.
  Place("Room", RoomShell(walls[level.room % 5], Tiled(Checks(kCream, theme.wall), 0.5f)),
        {0, -7.5f, kWall - kWallZ * kUnitsPerMetre}, kZero, kUnitsPerMetre);
  // The shelf is scaled from metres, and the things on it are placed in its space: 0.275 to the
  // side is about 1.34 head units.
  Object& shelf = Place("Shelf", Props::Shelf(1.3f, kCream), {0, -1.05f, kWall}, kZero, kUnitsPerMetre);
  // Each morning's bathroom has its own things on the shelf beside the father's head.
  constexpr Vec3 kLeft{-0.275f, 0, -0.1f}, kRight{0.275f, 0, -0.1f};  // Whole on a narrow screen.
  const Color second = ToyColor(level.room + 2);
  switch (level.room % 5) {
    case 0:
      Place(shelf, "Toothbrushes", Props::Toothbrushes(theme.accent), kLeft);
      Place(shelf, "Soap", Props::Bottle(second), kRight);
      break;
    case 1:
      Place(shelf, "Duck", Props::Duck(), kLeft + Vec3(0.03f, 0, 0), {0, 200, 0}, 1.15f);
      Place(shelf, "Plant", Props::Plant(theme.accent), kRight, kZero, 0.42f);
      break;
    case 2:
      Place(shelf, "Flowers", Props::FlowerVase(theme.accent, kYellow), kLeft, kZero, 0.75f);
      Place(shelf, "Cream", Props::Jar(kCream, second), kRight);
      break;
    case 3:
      Place(shelf, "Cactus", Props::Cactus(theme.accent), kLeft);
      Place(shelf, "Dryer", Props::HairDryer(second), kRight + Vec3(0.02f, 0, 0), {0, 180, 0}, 0.8f);
      break;
    default:
      Place(shelf, "Mug", Props::Mug(theme.accent, kCream), kLeft);
      Place(shelf, "Toothbrushes", Props::Toothbrushes(second), kRight);
      break;
  }
  Place("Bunting", Props::Bunting(1.5f, 0.14f), {0, 2.75f, kWall}, kZero, 2.8f);
  AddEffect(NewObject("Bubbles"), Effect::Bubbles, {1.4f, -0.2f, 1.8f}, 0.8f).effect.playOnEnable = true;
}

void AddFaceCollider(Head& head) {
  std::vector<Vec3> points;
  for (int pitch = -85; pitch <= 35; pitch += 10) {
    for (int yaw = -85; yaw <= 85; yaw += 10) {
      // Leaves out 16 of the 234 samples, those at yaws of -15 to 15 and pitches of -25 to 5, so
      // that the tool glides past the nose and doesn't climb it.
      const bool nose = std::abs(yaw) < 20 && pitch > -30 && pitch < 10;
      if (!nose) points.push_back(head.SurfaceAt(yaw, pitch).position);
    }
  }
  // The layer's name has to match the controller's layerMask in AddRig, or its rays would miss the
  // face.
  head.object().AddChild("Skin").SetLayer("Face").Add<MeshCollider>(points);
}

/// Evenly spread over as much of the lower face as a tool can reach from the front.
std::vector<SurfacePoint> BeardRoots(const Head& head) {
  constexpr float kSpacing = 4.9f;  // degrees
  constexpr float kWidestYaw = 74;
  std::vector<SurfacePoint> roots;
  for (int row = 0; row < 14; ++row) {
    // Rows run from pitch -6 to about -60, a little closer together than the locks within a row.
    const float pitch = -6 - kSpacing * 0.85f * row;
    // Circles of equal pitch shrink toward the chin, so the step in yaw widens to keep the spacing
    // on the skin: at pitch -60 the cosine is 0.5 and 4.9 degrees become 9.8.
    const float step = kSpacing / std::cos(pitch * kDegToRad);
    // Odd rows start half a step aside, which staggers the locks like bricks and hides the grid.
    for (float yaw = row % 2 * step / 2; yaw < kWidestYaw; yaw += step) {
      const SurfacePoint root = head.SurfaceAt(yaw, pitch);
      if (!FullBeard(root.position)) continue;
      roots.push_back(root);
      // The loop walks one half of the face and adds the mirrored root with it. A root at yaw 0 is
      // its own mirror image, and without this test it would be added twice.
      if (yaw > 0) roots.push_back(head.SurfaceAt(-yaw, pitch));
    }
  }
  return roots;
}

/// The style to keep is dark and combed, and the rest pale and scruffy. Returns where the style's locks are.
std::vector<Vec2> GrowBeard(Head& head, const Level& level, CorrectBeardModel& model) {
  Object& beard = head.object().AddChild("Beard");
  const MeshRef tuft = ToMesh(Tuft());
  // Kept and unwanted locks need separate renderers because they differ in material; the blink
  // controller below is given the scruffy one alone, so the style to keep doesn't blink.
  auto& combed = beard.Add<BeardRenderer>(tuft, Material::Toy(Finishes::kHair, Darker(level.hair, 0.22f)));
  auto& scruffy = beard.Add<BeardRenderer>(tuft, Material::Toy(Finishes::kHair, Scruffy(level.hair)));
  combed.castShadows = scruffy.castShadows = false;
  beard.Add<BeardBlinkController>(scruffy.SharedMaterial(), Lighter(Scruffy(level.hair), 0.3f));

  RandomStream random;
  std::vector<Vec2> style;
  for (const auto& [position, normal] : BeardRoots(head)) {
    Object& object = beard.AddChild("Piece", position);
    // The count already includes the object just added, so the numbers start at 1 and don't
    // repeat. RemoveBeardState relies on that, as it tells pieces apart by Index.
    auto& piece = object.Add<BeardState>(beard.ChildCount());
    // The collider sits on a child, and RazorCutter looks for the BeardState on the collider's
    // parent; keep the two levels together.
    object.AddChild("Collider").Add<SphereCollider>(0.05f).isTrigger = true;

    // The level's regions are defined for one half of the face, hence the absolute x.
    const Vec2 onFace(std::abs(position.x), position.y);
    const bool kept = level.style(onFace);
    // The clamp acts as a sign that passes smoothly through zero: beyond about 0.004 from the
    // middle it is 1 or -1. A moustache lock at x 0.1 thus leans 50 degrees, its twin at -0.1
    // leans -50, and kept locks elsewhere lean 8 the other way.
    const float lean =
        kept ? Clamp(position.x * 260, -1, 1) * (position.y > -0.56f && onFace.x < 0.4f ? 50 : -8)
             : random.Range(-32.0f, 32.0f);
    // A kept lock on the middle line leans to neither side, and would hang over the lip like a tooth:
    // it stays short.
    const float keptSize = onFace.x < 0.02f && position.y > -0.56f ? 0.7f : 1.15f;
    object.SetLocalRotation(LookRotation(normal) * Euler(kept ? 0 : random.Range(-25.0f, 0.0f), 0, lean))
        .SetLocalScale(kept ? keptSize : random.Range(0.9f, 1.1f));
    (kept ? combed : scruffy).AddPiece(object, Darker(kWhite, random.Range(0.0f, 0.1f)));

    // This test comes first, so a lock of the style that lies outside the starting beard is hidden
    // and isn't part of the portrait. With RoundBeard and Moustache, (0.6, -0.6) is hidden, (0.3,
    // -0.5) is kept and (0.1, -0.9) is to be cut.
    if (!level.grown(onFace)) {
      model.HiddenBeardList.emplace_back(piece);
    } else if (kept) {
      model.BeardIndexs.push_back(piece.Index);
      style.emplace_back(position);
    } else {
      model.TotalCuttingBeardList.emplace_back(piece);
    }
  }
  return style;
}

RazorController& AddRig(const Level& level, LevelManager& manager) {
  Object& rig = NewObject("RazorRig");
  Object& tool = Place(rig, NameOf(level.tool), ToolModel(level.tool, level.toolColor));
  // The player's hand holds it by the handle, the arm leaving the screen at its lower right.
  Hand& hand = AddForearm(tool, {.who = Who::Girl, .outfit = level.room}, Side::Right);
  // The rest of the rig is in head units, so the hand has to be scaled up from metres.
  hand.object().SetLocalScale(kUnitsPerMetre);
  hand.SetPose(HandPose::Grip, 0);
  hand.PlaceGrip(tool.TransformPoint({0, -0.66f, -0.11f}),
                 tool.Rotation() * HandRotation(Side::Right, {0, 0, 1}, {-1, 0, 0}));
  hand.AimArmAt(tool.TransformPoint({0.9f, -2.6f, -1}));
  // Stays hidden until the controller's first frame, which shows it through CurrentRazor.
  manager.CurrentRazor = tool.SetActive(false);

  // The cutter and the haptics live on this object, so switching it off when the tool leaves the
  // face stops both the cutting and the buzz.
  Object& blade = rig.AddChild("Blade").SetActive(false);
  blade.Add<BoxCollider>(Vec3(0.36f, 0.12f, 0.36f)).isTrigger = true;
  // Kinematic, because the controller sets the rig's pose itself and forces mustn't push the blade
  // about.
  blade.Add<RigidBody>().isKinematic = true;
  blade.Add<HapticController>();
  // Hangs on the rig and not on the blade, so clippings in flight aren't switched off with the
  // blade when the tool lifts.
  blade.Add<RazorCutter>().clippings =
      rig.AddChild("Clippings", kBack * 0.12f)
          .Add<ParticleSystem>(ParticleEffect{.radius = 0.15f,
                                              .lifetime = {0.6f, 0.9f},
                                              .speed = {0.3f, 1.1f},
                                              .size = {0.35f, 0.65f},
                                              .spin = {-400, 400},
                                              .colors = {Scruffy(level.hair)},
                                              .gravityModifier = 0.6f,
                                              .sizeOverLife = {1, 1, 0},
                                              .mesh = ToMesh(Tuft())});
  auto& controller = rig.Add<RazorController>();
  controller.crosshairSpeed = 120;  // Keeps pace with the finger on fast screens too.
  controller.layerMask = MaskOf({"Face"});
  // Fixes the plane at z -1.3 in which the tool hovers before the face, and also the point over
  // which the crosshair starts.
  controller.defaultPosition = {0.72f, -0.95f, -1.3f};
  controller.defaultRazorDistance = {0, 0.04f, 0};
  controller.defaultLookAtPosition = kLookAhead;
  controller.leftOffset = {-1.02f, -1.3f, -0.6f};
  controller.rightOffset = {1.02f, 0, -0.6f};
  controller.lookAtTarget = NewObject("LookTarget", kLookAhead);
  controller.blade = blade;
  return controller;
}

void AddHud(LevelManager& manager, RazorController& controller, const Artwork& portrait) {
  Object& canvas = Ui::AddCanvas("Hud");
  // The crosshair, the preview and the bar are all children of the canvas, so they go together at
  // the end.
  manager.onCompleted.Add(&canvas, [&canvas] { canvas.SetActive(false); });
  Object& crosshair = Ui::AddPicture(canvas, "Crosshair", Ui::Ring(0.22f), {.size = {70, 70}}).object();
  Ui::AddPicture(crosshair, "Dot", Ui::Disc(), {.size = {16, 16}});
  controller.crosshair = crosshair.Require<RectTransform>();

  Object& card = Ui::AddCard(canvas, "Preview", {{-350, 330}, {280, 290}, Anchor::kBottom});
  // Lets a drag that begins on the card reach the game.
  card.Add<CanvasGroup>().blocksRaycasts = false;
  Ui::AddPicture(card, "Portrait", {portrait.ToTexture()}, {.size = {240, 240}});
  // LevelManager::OnCreate shows or hides the card by the preview flag, so the list has to be set
  // before that runs.
  manager.previewsShaving = {card};

  Picture& bar = Ui::AddProgressBar(canvas, "Progress", {{140, 230}, {600, 70}, Anchor::kBottom});
  // Progress is reported after a cut, so nothing else would set the bar before the first one. The
  // cut that ends the level raises onCompleted instead, and the HUD goes before the bar is full.
  bar.fillAmount = 0;
  manager.onProgress.Add(&bar, [&bar](float share) { bar.fillAmount = share; });

  Object& frameRate =
      Ui::AddTitle(canvas, "FrameRate", "", {{-90, -380}, {140, 70}, Anchor::kTopRight}).object();
  frameRate.SetActive(false).Add<FPSCounter>();
  frameRate.Add<FPSDisplay>();
  // Captures a handle and tests it, since the button may still be there when the overlay is gone.
  DebugOptions::Category("Shaving").AddButton("Show frame rate", [overlay = Handle<Object>(frameRate)] {
    if (overlay) overlay->SetActive(true);
  });
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const Level& level = MiniGame::ChooseLevel(Levels());
  AddStage({.lookAt = {0, -0.38f, 0}, .width = 2.85f, .pitch = -3, .fieldOfView = 32});
  BuildBathroom(level);
  // The razor controller dereferences InputManager::Instance in its OnCreate, so the manager has
  // to be in the scene before the rig.
  InputManager::AddToScene();

  auto& manager = NewObject("LevelManager").Add<LevelManager>();
  manager.playBurst = [](Vec3 position) { PlayEffect(Effect::Puff, position, 0.2f); };
  Person& father = AddPerson({.who = Who::Father,
                              .outfit = level.room,
                              .hair = level.hairStyle,
                              .hairColor = level.hair,
                              .closeUp = true},
                             kZero, kFacingCamera);
  Head& head = father.GetHead();
  // The scale is applied before the head's position is read, as C++17 evaluates the chain's left
  // part ahead of the argument. The shift therefore uses the scaled position and brings the head's
  // middle to the origin, about which the tool swings.
  father.object().SetLocalScale(kUnitsPerMetre).Translate(-head.object().Position());
  AddFaceCollider(head);
  const std::vector<Vec2> style = GrowBeard(head, level, manager.currentBeardModel);

  RazorController& controller = AddRig(level, manager);
  AddHud(manager, controller, StylePortrait(style, level.hair, level.hairStyle));

  father.LookAt(*controller.lookAtTarget);
  controller.onFaceChanged.Add(&father, [&father, &manager](bool onFace) {
    // When the level ends, the controller lifts the tool and raises this event once more; without
    // the test, that would replace the smile set below with a neutral face.
    if (manager.IsContinue) father.SetMood(onFace ? Mood::Surprised : Mood::Neutral);
  });
  manager.onCompleted.Add(&father, [&father] {
    father.SetMood(Mood::Smile);
    for (const float x : {-0.6f, 0.6f}) PlayEffect(Effect::Sparkle, {x, -0.6f, -1.1f});
  });
}

}  // namespace Hometide::ShavingGame
