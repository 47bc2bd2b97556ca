#include "minigames/household/homework/scene.h"

#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "minigames/household/homework/event_manager.h"
#include "minigames/household/homework/game_manager.h"
#include "minigames/household/homework/gui_manager.h"
#include "minigames/household/homework/level_manager.h"
#include "minigames/household/homework/props.h"
#include "minigames/household/homework/pupil.h"
#include "minigames/household/homework/worksheet.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Homework {

using namespace Art;

namespace {

constexpr Vec3 kSeat{0, 0.29f, 0.6f};
constexpr float kGirlScale = 0.85f;
constexpr float kWall = 1.25f;

/// What hangs on the wall beside her head, one setting for each level: no two share their things.
void AddWordsWall(int variant, const Theme& theme) {
  const auto shelf = [&](float x, float y) {
    Place("Shelf", Props::Shelf(0.36f, kCream, 0.16f), {x, y, kWall});
  };
  switch (variant % kRoomVariants) {
    case 0:  // Her bedroom: books and a globe.
      shelf(-0.55f, 0.62f);
      Place("Books", Props::Books(4, variant).WithDetail(0.6f), {-0.53f, 0.62f, kWall - 0.08f}, kZero, 0.85f);
      Place("Picture", Props::PictureFrame("🌍", 0.26f), {0.54f, 0.72f, kWall});
      Place("Bunting", Props::Bunting(2.4f, 0.2f), {0, 1.7f, kWall}, kZero, 0.7f);
      break;
    case 1:  // A sunny morning by the window, with a plant on the sill.
      Place("Window", Props::Window({0.5f, 0.46f}, theme.accent), {-0.54f, 0.8f, kWall}, kZero, 0.68f);
      shelf(0.56f, 0.6f);
      Place("Plant", Props::Plant(kOrange).WithDetail(0.6f), {0.56f, 0.6f, kWall - 0.08f}, kZero, 0.42f);
      break;
    case 2:  // The farm corner: a hen on the wall, a clock and a row of eggs.
      Place("Clock", Props::Clock(theme.accent), {-0.56f, 0.8f, kWall}, kZero, 0.6f);
      Place("Picture", Props::PictureFrame("🐔", 0.28f, kOak, kMint), {0.55f, 0.76f, kWall});
      shelf(-0.56f, 0.52f);
      Place("Vase", Props::FlowerVase(kBlue, kYellow).WithDetail(0.6f), {-0.56f, 0.52f, kWall - 0.08f}, kZero,
            0.6f);
      break;
    case 3:  // A reading nook: a lion poster, a shelf with a teddy and a cactus.
      Place("Poster", Props::PictureFrame("🦁", 0.34f, kYellow, Hex(0xFFF1C9)), {-0.54f, 0.74f, kWall});
      shelf(0.55f, 0.58f);
      Place("Teddy", Props::Teddy(kOak, theme.accent).WithDetail(0.6f), {0.5f, 0.58f, kWall - 0.08f},
            {0, -15, 0}, 0.5f);
      Place("Cactus", Props::Cactus(kPink).WithDetail(0.6f), {0.67f, 0.58f, kWall - 0.08f}, kZero, 0.95f);
      break;
    default:  // Evening: a rainbow picture, a lamp and a whale by the sea.
      Place("Picture", Props::PictureFrame("🌈", 0.3f, kWhite, Hex(0xDDEFFF)), {-0.55f, 0.8f, kWall});
      Place("Mirror", Props::PictureFrame("🐳", 0.24f, kBlue, Hex(0xE3F5FF)), {0.56f, 0.86f, kWall});
      shelf(0.56f, 0.56f);
      Place("Books", Props::BookStack(variant).WithDetail(0.6f), {0.56f, 0.56f, kWall - 0.08f}, {0, 10, 0},
            0.9f);
      Place("Bunting", Props::Bunting(2.4f, 0.2f), {0, 1.7f, kWall}, kZero, 0.7f);
  }
}

/// The kitchen table in another corner of the house for each level.
void AddSumsWall(int variant, const Theme& theme) {
  switch (variant % kRoomVariants) {
    case 2:  // The sums of the day chalked up, and the clock.
      Place("Chalkboard", Chalkboard(variant), {-0.5f, 0.72f, kWall}, kZero, 0.85f);
      Place("Clock", Props::Clock(theme.accent), {0.56f, 0.78f, kWall}, kZero, 0.55f);
      break;
    case 3:  // Mugs on a shelf, and a window onto the garden.
      Place("Shelf", Props::Shelf(0.36f, kCream, 0.16f), {-0.56f, 0.6f, kWall});
      Place("Mugs",
            Model()
                .Add(Props::Mug(kYellow), {-0.07f, 0, 0}, {0, 30, 0})
                .Add(Props::Mug(theme.accent), {0.08f, 0, 0.01f}, {0, -20, 0})
                .WithDetail(0.6f),
            {-0.56f, 0.6f, kWall - 0.08f}, kZero, 1.3f);
      Place("Window", Props::Window({0.44f, 0.42f}, theme.accent), {0.55f, 0.78f, kWall}, kZero, 0.7f);
      break;
    case 4:  // The board again, with a shelf of jars.
      Place("Chalkboard", Chalkboard(variant), {0.5f, 0.72f, kWall}, kZero, 0.85f);
      Place("Shelf", Props::Shelf(0.36f, kCream, 0.16f), {-0.56f, 0.58f, kWall});
      Place("Jars",
            Model()
                .Add(Props::Jar(kYellow, kRed), {-0.07f, 0, 0})
                .Add(Props::Jar(kPink, kBlue), {0.08f, 0, 0.01f}, kZero, 0.85f)
                .WithDetail(0.6f),
            {-0.56f, 0.58f, kWall - 0.08f}, kZero, 1.25f);
      break;
    case 0:  // A party: bunting, a cake on the wall and a clock.
      Place("Bunting", Props::Bunting(2.4f, 0.2f), {0, 1.2f, kWall}, kZero, 0.7f);
      Place("Picture", Props::PictureFrame("🎂", 0.3f, kPink, kCream), {-0.55f, 0.74f, kWall});
      Place("Clock", Props::Clock(kBlue), {0.56f, 0.8f, kWall}, kZero, 0.55f);
      break;
    default:  // By the fridge door, with a plant and a picture of the stars.
      Place("Picture", Props::PictureFrame("🚀", 0.28f, kNavy, Hex(0xDDE4FF)), {0.55f, 0.78f, kWall});
      Place("Shelf", Props::Shelf(0.36f, kCream, 0.16f), {-0.56f, 0.58f, kWall});
      Place("Plant", Props::Plant(theme.accent).WithDetail(0.6f), {-0.56f, 0.58f, kWall - 0.08f}, kZero,
            0.42f);
  }
}

void AddRoom(int variant, bool isMath) {
  const Theme& theme = RoomTheme(variant);
  Place("Desk", Desk(variant, isMath), kZero, kDeskTilt);
  Place("Chair", Props::Chair(theme.accent), kSeat - kUp * 0.38f);
  if (isMath) {
    Place("Room",
          RoomShell(variant % 2 == 0
                        ? Tiled(Tiles(Lighter(theme.wall, 0.3f), kCream), 0.34f)
                        : Tiled(Stripes(Lighter(theme.wall, 0.2f), Lighter(theme.wall, 0.45f)), 0.3f),
                    Tiled(Planks(theme.floor), 1))
              .Scaled(0.6f),
          {0, -1.5f, kWall - kWallZ * 0.6f});
    AddSumsWall(variant, theme);
    return;
  }
  Place("Room", EmptyRoom(variant).Scaled(0.6f), {0, -1.5f, kWall - kWallZ * 0.6f});
  AddWordsWall(variant, theme);
}

constexpr Vec3 kPencilInHand = kZero;  // as the grip holds it, its point down toward the page

Animator& AddGirl(int outfit) {
  Person& girl = AddPerson({.who = Who::Girl, .outfit = outfit}, kZero, kFacingCamera);
  girl.object().SetLocalScale(kGirlScale).Add<Pupil>();
  // Her pencil, held in the fist that rests on the desk while she works.
  Place(girl.Grip(Side::Right), "Pencil", Props::Pencil(kBlue), kZero, kPencilInHand);
  return girl.SitOn(kSeat).GetAnimator().AddState(ClipOf(Who::Girl, Pose::SitClap, GameManager::kClapState));
}

void AddPraise(Color color) {
  Object& canvas = Ui::AddCanvas("GUIManager");
  auto& gui = canvas.Add<GUIManager>();
  gui.stageMessages = {"Well done!", "Great job!", "Brilliant!", "So clever!", "Perfect!"};
  Object& banner = Ui::AddRect(canvas, "Banner", {{0, -280}, {800, 500}}).SetLocalScale(0);
  Ui::AddLabel(banner, "Star", "🌟", {{0, 150}, {400, 400}}, Ui::BodyStyle(280));
  gui.stageMessage = Ui::AddRibbon(banner, "StageMessage", "", {{0, -110}, {780, 190}}, color);
  banner.Add<Animator>().AddState(
      Clip(GUIManager::kMessageState, 1.75f)
          .Scale("", {{0, 0}, {0.2f, 1.12f}, {0.32f, 1}, {1.55f, 1}, {1.75f, 0}}));
}

void Build(const std::vector<Level>& levels, bool isMath) {
  NewObject("Settings").Add<MiniGame::SceneSettings>(7.0f);
  const Level& level = MiniGame::ChooseLevel(levels);
  AddStage({.lookAt = {0, 0.335f, 0}, .width = 1.2f, .pitch = 14});

  constexpr std::array kHeadings{kPink, kTeal, kViolet, kOrange, kBlue};
  std::vector<ObjectTemplate> stages;
  for (const Stage& stage : level.stages)
    stages.push_back(Worksheet(stage, {kHeadings[(level.room + stages.size()) % kHeadings.size()], isMath}));
  NewObject("LevelManager").Add<LevelManager>(std::move(stages));

  AddRoom(level.room, isMath);
  AddPraise(RoomTheme(level.room).accent);
  auto& game = NewObject("GameManager").Add<GameManager>();
  game.girlAnimator = AddGirl(level.room);
  game.confettiParticleObject = AddEffect(game.object(), Effect::Confetti, {0, 0.2f, -0.4f}, 0.45f);
  NewObject("EventManager").Add<EventManager>();
}

}  // namespace

void BuildScene() { Build(Levels(), false); }

void BuildMathScene() { Build(MathLevels(), true); }

}  // namespace Hometide::Homework
