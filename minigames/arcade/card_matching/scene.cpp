#include "minigames/arcade/card_matching/scene.h"

#include <numeric>

#include "art/effects.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/collider.h"
#include "minigames/arcade/card_matching/card_controller.h"
#include "minigames/arcade/card_matching/event_manager.h"
#include "minigames/arcade/card_matching/game_manager.h"
#include "minigames/arcade/card_matching/levels.h"
#include "minigames/arcade/card_matching/props.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::CardMatching {

using namespace Art;

namespace {

// The table's top is at y 0.
constexpr float kUnitsPerMetre = 5;
constexpr float kTableHeight = 0.56f;  // m
constexpr Vec2 kCardArea{4.6f, 5.5f};
constexpr Vec2 kCell{1.13f, 1.38f};  // for a card of scale 1
constexpr float kLargestCard = 1.6f;
constexpr View kView{.lookAt = {0, 0, 2.05f}, .width = 5.85f, .pitch = 47};

/// Pairs of each type in turn, shuffled.
std::vector<CardTypes> Deck(const Level& level) {
  const int count = std::reduce(level.rows.begin(), level.rows.end());
  std::vector<CardTypes> deck;
  for (int i = 0; i < count; ++i) deck.push_back(static_cast<CardTypes>(i / 2 % kCardTypeCount));
  Random::Stream().Shuffle(deck);
  return deck;
}

void Deal(Object& cards, const Level& level) {
  constexpr Color kGrounds[kCardTypeCount] = {kYellow, kBlue, kGreen, kPink};
  cards.name = "Cards";
  std::vector<CardTypes> deck = Deck(level);
  const Vec2 grid(std::ranges::max(level.rows), level.rows.size());
  const Vec2 fit = kCardArea / (grid * kCell);
  const float scale = std::min({fit.x, fit.y, kLargestCard});

  RandomStream untidy;
  for (int row = 0; row < std::ssize(level.rows); ++row) {
    for (int column = 0; column < level.rows[row]; ++column) {
      const Vec2 at = (Vec2(column, row) - Vec2(level.rows[row] - 1, grid.y - 1) / 2.0f) * kCell * scale;
      const int type = static_cast<int>(deck.back());
      Object& card =
          Place(cards, "Card", CardModel(level.back, level.faces[type], Lighter(kGrounds[type], 0.2f)),
                {at.x, kCardSize.y * scale / 2 + 0.02f, at.y}, {0, untidy.Range(-3.0f, 3.0f), 0}, scale);
      card.Add<BoxCollider>(kCardSize * 1.06f);
      card.Add<Card>(deck.back());
      deck.pop_back();
    }
  }
}

void BuildRoom(const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  Object& room =
      Place("Room", EmptyRoom(level.room), {0, -kTableHeight * kUnitsPerMetre, 0}, kZero, kUnitsPerMetre);
  Place(room, "Rug", Props::Rug({2.2f, 2}, theme.wall), {0, 0, 0.9f});
  Place(room, "Teddy", Props::Teddy().Grounded().WithDetail(0.6f), {-0.56f, 0.012f, 1.55f}, {0, -25, 0});
  Place(room, "Rings", Props::StackingRings().Grounded().WithDetail(0.6f), {0.58f, 0.012f, 1.6f});

  Place("Table",
        Model().Add(Box({0, -0.2f, -1.2f}, {9, 0.4f, 9.8f}, kWhite, 0.15f),
                    Tiled(Gingham(Lighter(theme.accent, 0.5f)), 0.9f, Mapping::Top), Finishes::kFloor));
  const auto felt = [](float margin, float top, Color color) {
    return Extrude({0, top - 0.05f, 0}, RoundedRectOutline(kCardArea + margin, 0.3f + margin / 2), 0.1f,
                   color)
        .Turned(kFaceUp);
  };
  Place("Mat", Model(Finishes::kFloor).Add(felt(0.45f, 0.01f, kCream)).Add(felt(0.25f, 0.02f, level.mat)));
  Place("Mug", Props::Mug(level.back).Grounded(), {2.2f, 0, 3.3f}, kZero, kUnitsPerMetre * 1.2f);
  Place("Apple", Props::Apple().Grounded(), {-2.2f, 0, 3.3f}, kZero, kUnitsPerMetre * 1.2f);
}

/// She watches from across the table.
void AddGirl(const Level& level, GameManager& game, EventManager& events) {
  Person& girl = AddPerson({.outfit = level.room}, {0, -kTableHeight * kUnitsPerMetre, 4.1f}, kFacingCamera);
  girl.object().SetLocalScale(kUnitsPerMetre).RotateAround({0, 0, 4.1f}, kRight, 12);
  girl.LookAt(kView.Position() + kDown * 6.0f);
  for (const Side side : {Side::Left, Side::Right}) girl.Reach(side, Vec3(-0.6f * SignOf(side), 0.16f, 3.3f));

  events.onCardSelected.Add(&girl, [&girl](Card&) { girl.SetMood(Mood::Neutral); });
  events.onItemsMatched.Add(&girl, [&girl] { girl.SetMood(Mood::Smile); });
  game.onWrongMatch.Add(&girl, [&girl] { girl.SetMood(Mood::Surprised); });
  events.onLevelCompleted.Add(&girl,
                              [&girl] { girl.Release(Side::Left).Release(Side::Right).Play(Pose::Cheer); });
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  InputManager::AddToScene();
  const auto createLevel = [](const Level& level) {
    Instantiate([&](Object& cards) { Deal(cards, level); });
  };
  const Level& level = NewObject("LevelManager").Add<LevelManager>(Levels(), createLevel).level;
  AddStage(kView);
  BuildRoom(level);

  auto& game = NewObject("GameManager").Add<GameManager>();
  game.centerPoint = {0, 1.8f, -1.4f};
  game.starConfetti = AddEffect(game.object(), Effect::Stars, game.centerPoint, 2.2f);
  NewObject("CardController").Add<CardController>();
  AddGirl(level, game, NewObject("EventManager").Add<EventManager>());
}

}  // namespace Hometide::CardMatching
