#include "minigames/arcade/card_matching/scene.h"

#include <numeric>

#include "art/effects.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "minigames/arcade/card_matching/card_controller.h"
#include "minigames/arcade/card_matching/event_manager.h"
#include "minigames/arcade/card_matching/game_manager.h"
#include "minigames/arcade/card_matching/levels.h"
#include "minigames/arcade/card_matching/props.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::CardMatching {

using namespace Art;

namespace {

// The table's top is at y 0, and the cards lie about the origin.
constexpr float kUnitsPerMetre = 5;
constexpr float kTableHeight = 0.56f;  // m
constexpr float kBackWallZ = 5.5f;     // just behind the girl, so that her room shows round her head
constexpr Vec2 kCardArea{4.5f, 5.6f};
constexpr Vec2 kCell{1.1f, 1.34f};  // for a card of scale 1
constexpr float kLargestCard = 1.75f;
constexpr float kMatMargin = 0.42f;
constexpr float kFloor = -kTableHeight * kUnitsPerMetre;
constexpr Vec3 kGirl{0, kFloor, 4.1f};
constexpr Vec3 kPairPoint{0, 1.3f, -0.5f};
constexpr View kView{.lookAt = {0, 0, 2.3f}, .width = 5.7f, .pitch = 47};

/// How the level's rows are laid out: the scale of a card and the size that the cards cover.
struct Layout {
  Vec2 grid;
  float scale;

  explicit Layout(const Level& level)
      : grid(std::ranges::max(level.rows), level.rows.size()),
        scale(std::min({kCardArea.x / (grid.x * kCell.x), kCardArea.y / (grid.y * kCell.y), kLargestCard})) {}

  Vec2 Covered() const { return grid * kCell * scale; }

  Vec3 At(const Level& level, int row, int column) const {
    const Vec2 at = (Vec2(column, row) - Vec2(level.rows[row] - 1, grid.y - 1) / 2.0f) * kCell * scale;
    return {at.x, kCardSize.y * scale / 2 + 0.02f, at.y};
  }
};

/// Pairs of each type in turn, shuffled.
std::vector<CardTypes> Deck(const Level& level) {
  const int count = std::reduce(level.rows.begin(), level.rows.end());
  std::vector<CardTypes> deck;
  for (int i = 0; i < count; ++i) deck.push_back(static_cast<CardTypes>(i / 2 % kCardTypeCount));
  Random::Stream().Shuffle(deck);
  return deck;
}

void Deal(Object& cards, const Level& level) {
  cards.name = "Cards";
  std::vector<CardTypes> deck = Deck(level);
  const Layout layout(level);
  RandomStream untidy;
  for (int row = 0; row < std::ssize(level.rows); ++row) {
    for (int column = 0; column < level.rows[row]; ++column) {
      const int type = static_cast<int>(deck.back());
      Object& card = Place(cards, "Card", CardModel(level.back, level.faces[type], type),
                           layout.At(level, row, column), {0, untidy.Range(-3.0f, 3.0f), 0}, layout.scale)
                         .SetTag(CardController::kCardTag);
      card.Add<BoxCollider>(kCardSize * 1.06f);
      card.Add<Card>(deck.back());
      deck.pop_back();
    }
  }
}

void BuildRoom(const Level& level) {
  constexpr float kProps = kUnitsPerMetre * 1.2f;  // a little larger than life
  Place("Room", EmptyRoom(level.room), {0, kFloor, kBackWallZ - kWallZ * kUnitsPerMetre}, kZero,
        kUnitsPerMetre);
  Place("Wall", level.wall, {2.2f, 1.35f, kBackWallZ}, kZero, kUnitsPerMetre);

  Place("Table", Model().Add(Box({0, -0.2f, -1.2f}, {9, 0.4f, 9.8f}, kWhite, 0.15f),
                             Tiled(level.cloth, 0.9f, Mapping::Top), Finishes::kFloor));
  Place("Mat", PlayMat(Layout(level).Covered() + kMatMargin * 2, level.mat));
  Place("Left", level.left.Grounded(), {-2.1f, 0, 3.6f}, {0, 25, 0}, kProps);
  Place("Right", level.right.Grounded(), {2.1f, 0, 3.65f}, {0, -20, 0}, kProps);
}

/// The girl across the table. She follows each card that is turned, cheers at a pair, is taken aback by a
/// mismatch, and cheers on at the end.
class Onlooker : public Component {
public:
  static constexpr float kCheerSeconds = 0.9f;
  static constexpr float kSettleSeconds = 0.3f;

  void Watch(Card& card) {
    if (_won) return;
    _girl->LookAt(card.object(), 0.5f).SetMood(Mood::Neutral);
  }

  void OnPair() {
    if (_won) return;
    _reaction.Stop();
    _reaction = StartRoutine(Cheer());
  }

  void OnMismatch() {
    if (_won) return;
    _girl->SetMood(Mood::Surprised);
    _reaction.Stop();
    _reaction = After(1, [this] { _girl->SetMood(Mood::Neutral).LookAt(Player()); });
  }

  void OnWon() {
    _won = true;
    _reaction.Stop();
    _girl->Release(Side::Left).Release(Side::Right).Play(Pose::Cheer).SetMood(Mood::Smile).LookAt(Player());
    // The result note comes down over her: end on her smile.
    MiniGame::FrameFaceClearOfResult(*_girl);
  }

protected:
  void OnCreate() override {
    _girl = object().Require<Person>();
    PutHandsDown(1);
    _girl->LookAt(Player());
  }

private:
  static Vec3 Player() { return kView.Position() + kDown * 6.0f; }

  void PutHandsDown(float weight) {
    for (const Side side : {Side::Left, Side::Right})
      _girl->Reach(side, Vec3(-0.6f * SignOf(side), 0.16f, 3.3f), weight);
  }

  Routine Cheer() {
    _girl->Release(Side::Left).Release(Side::Right).Play(Pose::Cheer, 0.15f).SetMood(Mood::Smile);
    _girl->LookAt(kPairPoint);
    co_await Wait(kCheerSeconds);
    _girl->Play(Pose::Idle, kSettleSeconds).LookAt(Player());
    for (float weight = 0; weight < 1; weight += Time::Delta() / kSettleSeconds) {
      PutHandsDown(weight);
      co_await NextFrame();
    }
    PutHandsDown(1);
    _girl->SetMood(Mood::Neutral);
  }

  Handle<Person> _girl;
  RoutineId _reaction;
  bool _won = false;
};

void AddGirl(const Level& level, GameManager& game, EventManager& events) {
  Person& girl = AddPerson({.outfit = level.room}, kGirl, kFacingCamera);
  // A little smaller than the cards would make her, so that the top of her head keeps clear of the day.
  girl.object().SetLocalScale(kUnitsPerMetre * 0.93f).RotateAround({0, 0, kGirl.z}, kRight, 18);
  auto& onlooker = girl.object().Add<Onlooker>();
  events.onCardSelected.Add(&onlooker, &Onlooker::Watch);
  events.onItemsMatched.Add(&onlooker, &Onlooker::OnPair);
  game.onWrongMatch.Add(&onlooker, &Onlooker::OnMismatch);
  events.onLevelCompleted.Add(&onlooker, &Onlooker::OnWon);
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>(10.0f);
  InputManager::AddToScene();
  const auto createLevel = [](const Level& level) {
    Instantiate([&](Object& cards) { Deal(cards, level); });
  };
  const Level& level = NewObject("LevelManager").Add<LevelManager>(Levels(), createLevel).level;
  AddStage(kView);
  BuildRoom(level);

  auto& game = NewObject("GameManager").Add<GameManager>();
  game.centerPoint = kPairPoint;
  game.starConfetti = AddEffect(game.object(), Effect::Stars, game.centerPoint, 2.2f);
  NewObject("CardController").Add<CardController>();
  AddGirl(level, game, NewObject("EventManager").Add<EventManager>());
}

}  // namespace Hometide::CardMatching
