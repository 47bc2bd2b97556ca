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

void AddRoom(int variant, bool isMath) {
  const Theme& theme = RoomTheme(variant);
  Place("Desk", Desk(variant, isMath), kZero, kDeskTilt);
  Place("Chair", Props::Chair(theme.accent), kSeat - kUp * 0.38f);
  if (isMath) {
    // The kitchen table, with the sums of the day chalked up behind her.
    Place("Room",
          RoomShell(Tiled(Tiles(Lighter(theme.wall, 0.3f), kCream), 0.34f), Tiled(Planks(theme.floor), 1))
              .Scaled(0.6f),
          {0, -1.5f, kWall - kWallZ * 0.6f});
    Place("Chalkboard", Chalkboard(variant), {-0.5f, 0.72f, kWall}, kZero, 0.85f);
    Place("Clock", Props::Clock(theme.accent), {0.56f, 0.78f, kWall}, kZero, 0.55f);
    return;
  }
  Place("Room", EmptyRoom(variant).Scaled(0.6f), {0, -1.5f, kWall - kWallZ * 0.6f});
  Place("Shelf", Props::Shelf(0.36f, kCream, 0.16f), {-0.55f, 0.62f, kWall});
  Place("Books", Props::Books(4, variant).WithDetail(0.6f), {-0.53f, 0.62f, kWall - 0.08f}, kZero, 0.85f);
  Place("Picture", Props::PictureFrame("🌍", 0.26f), {0.54f, 0.72f, kWall});
  Place("Bunting", Props::Bunting(2.4f, 0.2f), {0, 1.7f, kWall}, kZero, 0.7f);
}

Animator& AddGirl(int outfit) {
  Person& girl = AddPerson({.who = Who::Girl, .outfit = outfit}, kZero, kFacingCamera);
  girl.object().SetLocalScale(kGirlScale).Add<Pupil>();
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
