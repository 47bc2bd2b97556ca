/*
 * Turns a stage's data into a template that builds the sheet later, when it is called with a root
 * object. Worksheet() runs Validate first, then the type of the puzzle picks an AddPuzzle
 * overload: one lays out pictures, a line with a gap and a row of cards, the other two columns of
 * tiles to be joined by lines. Each overload puts its controller on the paper itself and the
 * pieces under it, so the whole puzzle moves with the paper as it slides in.
 */
#include "minigames/household/homework/worksheet.h"

#include <fmt/core.h>

#include "art/effects.h"
#include "art/ui/ui.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/household/homework/choose_the_right_one_controller.h"
#include "minigames/household/homework/draw_line_controller.h"
#include "minigames/household/homework/match_two_controller.h"
#include "minigames/household/homework/props.h"

namespace Hometide::Homework {

using namespace Art;

namespace {

constexpr float kCardSide = 0.25f;
constexpr float kUsableWidth = 0.88f;
/// How far above the paper the tops of the tiles' colliders stand, so that a drag over a tile finds it.
constexpr float kColliderHeight = kTileDepth + 0.008f;
/// How far above the paper lines are drawn: under the tiles, so that a line runs from the edge of one tile to
/// the edge of the other and never across the words and sums on them.
constexpr float kLineHeight = 0.004f;

/// The offset from the middle of the `index`th of `count` things in a row.
float Spread(size_t index, size_t count, float pitch) {
  // Four things at a pitch of 0.2 get -0.3, -0.1, 0.1 and 0.3. The count must not be 0, where
  // `count - 1` would wrap; callers ask only from inside loops over the things they place.
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

Object& AddTile(Object& paper, std::string name, Vec2 position, Vec2 size, Color color) {
  Object& tile = Place(paper, std::move(name), Tile(size, color), {position, 0});
  tile.Add<BoxCollider>(Vec3(size, 2 * kColliderHeight + 0.01f));
  return tile;
}

void Sparkle(const Object& object) {
  PlayEffect(Effect::Sparkle, object.TransformPoint(kBack * 0.1f), 0.25f);
}

Object& AddCard(Object& paper, const std::string& text, Vec2 position, Color color) {
  Object& card = AddTile(paper, "Answer", position, Vec2(kCardSide), color);
  Object& face = Ui::AddWorldCanvas(card, "Face", kBack * (kTileDepth + 0.002f), kCardSide, {250, 250});
  card.Add<Answer>().answerText = Ui::AddLabel(face, "Text", text, {}, Ui::BodyStyle(165, kInk));
  // The swings die down from 14 to 7 degrees, and the last key is zero, so a card stands straight
  // again after each shake.
  card.Add<Animator>().AddState(
      Clip(Answer::kShakeState, 0.4f)
          .RotateBy(
              "",
              {{0, kZero}, {0.08f, {0, 0, 14}}, {0.18f, {0, 0, -12}}, {0.29f, {0, 0, 7}}, {0.4f, kZero}}));
  return card;
}

void AddPictures(Object& paper, const Texts& rows) {
  // Rows share a height of 0.34 and none exceeds 0.32: one row gets 0.32, two get 0.17 each. The
  // inner max keeps an empty list from dividing by zero.
  const float height = std::min(0.34f / static_cast<float>(std::max<size_t>(rows.size(), 1)), 0.32f);
  for (size_t i = 0; i < rows.size(); ++i) {
    Place(paper, "Picture", Writing(rows[i], {0.8f, height * 1.15f}),
          {0, 0.21f - Spread(i, rows.size(), height), 0});
  }
}

/// Returns the gap. A line with no pictures above it is larger, and wraps if it is long.
Object& AddLine(Object& paper, const ChooseStage& stage, Color color) {
  const bool isAlone = stage.pictures.empty();
  // Seven terms with no pictures make two rows of four columns, at a pitch of min(0.88 / 4, 0.26)
  // = 0.22. The second row holds three terms, which keep to the columns of the first and are not
  // centred.
  const size_t rows = isAlone && stage.line.size() > 5 ? 2 : 1;
  const size_t columns = (stage.line.size() + rows - 1) / rows;
  const float pitch = std::min(kUsableWidth / static_cast<float>(columns), isAlone ? 0.26f : 0.2f);
  Object* gap = nullptr;
  for (size_t i = 0; i < stage.line.size(); ++i) {
    const Vec3 position{Spread(i % columns, columns, pitch),
                        (isAlone ? 0.1f : -0.09f) - Spread(i / columns, rows, pitch), 0};
    if (stage.line[i] == ChooseStage::kGap) {
      gap = &Place(paper, "Questionmark", Gap(kCardSide, color), position, kZero, pitch / kCardSide);
    } else {
      Place(paper, "Term", Writing(stage.line[i], Vec2(pitch * 1.12f)), position);
    }
  }
  // The line must hold a kGap term, since `gap` stays null without one. Of several, the last is
  // returned.
  return *gap;
}

void AddPuzzle(Object& paper, const ChooseStage& stage, Color color) {
  AddPictures(paper, stage.pictures);
  Object& gap = AddLine(paper, stage, color);
  const float pitch = kUsableWidth / static_cast<float>(stage.cards.size());
  for (size_t i = 0; i < stage.cards.size(); ++i) {
    const Color rim = std::array{kPink, kYellow, kBlue, kViolet}[i % 4];
    Object& card = AddCard(paper, stage.cards[i], {Spread(i, stage.cards.size(), pitch), -0.38f}, rim);
    // Shrinks the cards once they would crowd each other: three have a pitch of 0.293 and stay
    // full size, four have 0.22 and are scaled to about 0.81.
    card.SetLocalScale(std::min(1.0f, 0.92f * pitch / kCardSide));
    // Every card is named "Answer", so the tag is what sets the right one apart. Cards are
    // compared by text, so a repeated right answer is tagged twice.
    if (stage.cards[i] == stage.correct) card.SetTag("Answer");
  }
  auto& controller = paper.Add<ChooseTheRightOneController>();
  controller.questionmark = gap;
  // `gap` is itself a reference, so the lambda holds on to the object and not to a local that ends
  // with this call.
  controller.onAnswerLanded.Add(&controller, [&gap] { Sparkle(gap); });
}

// Both ends of a pair carry the same `key`, while `row` sets only the height, so answers can stand
// in another order than their questions.
void AddPairEnd(Object& paper, bool isQuestion, int key, const std::string& text, int row, size_t rows) {
  const char* kind = isQuestion ? "Question" : "Answer";
  const float side = isQuestion ? -1 : 1;
  const float pitch = 0.92f / static_cast<float>(rows);
  const Vec2 size{0.29f, pitch * 0.8f};
  const Color color = isQuestion ? kOrange : kBlue;
  Object& tile = AddTile(paper, fmt::format("{}_{}", kind, key),
                         {side * 0.295f, -0.08f - Spread(row, rows, pitch)}, size, color);
  Place(tile.SetTag(kind), "Text", Writing(text, size - Vec2(0.055f, 0.02f)), kBack * kTileDepth);
  // On the edge that faces the other column: a question has side -1, which puts its peg at +0.145.
  Object& peg = Place(tile, "Peg", Model(Sphere(kZero, 0.02f, Darker(color))).WithDetail(0.4f),
                      {-side * size.x / 2, 0, -0.008f});
  auto& end = tile.Add<PairEnd>(key);
  end.onMatched.Add(&end, [&tile, &peg, size] {
    SetModel(tile, Tile(size, kGreen));
    peg.SetActive(false);
    Sparkle(tile);
  });
}

void AddPuzzle(Object& paper, const MatchStage& stage, Color) {
  for (int key = 0; key < std::ssize(stage.pairs); ++key) {
    const MatchStage::Pair& pair = stage.pairs[key];
    AddPairEnd(paper, true, key, pair.question, key, stage.pairs.size());
    AddPairEnd(paper, false, key, pair.answer, pair.answerRow, stage.pairs.size());
  }
  // Half of this box stands above the paper, so its top lies at kLineHeight, below the tops of the
  // tiles' colliders. Its layer is the one in the pencil's mask.
  paper.AddChild("Surface").SetTag("Paper").SetLayer("Paper").Add<BoxCollider>(
      Vec3(kPaperSize, 2 * kLineHeight));

  auto& pencil = paper.Add<DrawLineController>();
  pencil.paperObject = paper;
  pencil.layerMask = MaskOf({"Paper"});
  pencil.trueLineMaterial = Material::Unlit(kGreen);
  pencil.drawLineTemplate = [](Object& line) {
    line.name = "Line";
    line.Add<LineRenderer>(0.018f, Material::Unlit(kViolet)).worldSpace = false;
  };
  paper.Add<MatchTwoController>();
}

}  // namespace

ObjectTemplate Worksheet(const Stage& stage, WorksheetStyle style) {
  const auto asTemplate = [style](const auto& puzzle) -> ObjectTemplate {
    Validate(puzzle);
    // Puzzle and style are captured by value, so the template can run after `stage` is gone, and
    // more than once.
    return [puzzle, style](Object& root) {
      root.name = "Worksheet";
      Object& paper =
          Place(root, "Paper", Paper(puzzle.title, style.color, style.squared), kRight * 1.3f, kDeskTilt);
      AddPuzzle(paper, puzzle, style.color);
      TweenLocalMove(paper, kZero, 0.35f).SetEase(Ease::OutCubic);
    };
  };
  return std::visit(asTemplate, stage);
}

}  // namespace Hometide::Homework
