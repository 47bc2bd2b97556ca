/*
 * Runs a level from pouring to celebration. The first frame checks the level, deals out a colour
 * for every bead, tells each sector how many to expect, and only then spawns the beads, since
 * sectors must know their colour before anything falls into them. From then on the palette's
 * choice is passed to the tube, Ground returns beads that fall on the table, and a routine polls
 * the sectors until they are full and closes the level.
 */
#include "minigames/hair/bead_sorting/game_manager.h"

#include "engine/input/haptics.h"
#include "minigames/hair/bead_sorting/tube_controller.h"
#include "minigames/hair/common/color_picker.h"
#include "minigames/kit/level_flow.h"
#include "template/helpers/extension_functions.h"

namespace Hometide::BeadSortingGame {
namespace {

/// Raises the saturation, keeping hue and value.
Color Saturated(Color color, float amount) {
  const float value = std::max({color.r, color.g, color.b});
  // The range between the highest and lowest channel is widened below a fixed maximum. With an
  // amount of 0.1, (1, 0.8, 0.8) has a range of 0.2, which grows to 0.3 and gives (1, 0.7, 0.7).
  // The cap at `value` keeps the lowest channel from going below 0.
  const float range = value - std::min({color.r, color.g, color.b});
  // A grey has no hue to strengthen, and its range of 0 would be a divisor below.
  if (range == 0) return color;
  const Color grey{value, value, value, color.a};
  return grey + (color - grey) * (std::min(range + amount * value, value) / range);
}

}  // namespace

Color GameManager::Tint(Color color, float tintAmount) {
  const float step = color.r + color.g + color.b > 1.5f ? -tintAmount : tintAmount;
  return color + Color{step, step, step, 0};
}

void GameManager::OnFirstFrame() {
  Validate(level);
  int total = 0;
  for (const BeadHolder& holder : level.beads) total += holder.count;
  std::vector<int> plan = ColorPlan(total, static_cast<int>(level.colors.size()));
  // SpawnBeads walks the plan kind by kind, so without the shuffle the first kind would take up
  // the first colours. Shuffling leaves the count of each colour as it was, and the sectors'
  // targets are counted from this same plan.
  Shuffle(plan);
  for (int index = 0; index < std::ssize(level.colors); ++index) {
    colorZones.at(index)->Initialize(level.colors[index], index,
                                     static_cast<int>(std::ranges::count(plan, index)));
    colorZones.at(index)->palette = level.colors;
  }
  SpawnBeads(plan);

  Hair::ColorPicker::Instance->OnActiveColorChanged.Set(this, &GameManager::OnActiveColorChanged);
  Hair::ColorPicker::Instance->Initialize(level.colors, paletteMarks);
  perimeterCollider->Destroy(1);
  StartRoutine(CompletionRoutine());
}

void GameManager::OnActiveColorChanged(int colorIndex) {
  _activeColorIndex = colorIndex;
  TubeController::Instance->OnActiveColorChanged(level.colors[colorIndex]);
}

void GameManager::SpawnBeads(const std::vector<int>& plan) const {
  std::vector<MaterialRef> materials;
  for (size_t index = 0; index < level.colors.size(); ++index) {
    const TextureRef mark = index < beadMarks.size() ? beadMarks[index] : nullptr;
    materials.push_back(
        Material::Toy(beadFinish, Saturated(level.colors[index], beadColorSaturationAmount), mark));
  }
  // One iterator runs on across all kinds. The plan has as many entries as the holders' counts add
  // up to, so it reaches the end with the last bead.
  auto colorIndex = plan.begin();
  for (const auto& [kind, count] : level.beads) {
    for (int i = 0; i < count; ++i, ++colorIndex) {
      const Vec3 position = SpawnPoint(level.spawnZones[*colorIndex]);
      Object& bead =
          Instantiate([&](Object& object) { beadTemplate(object, kind); }, position, Random::Rotation());
      bead.Require<Bead>().Initialize(materials[*colorIndex], *colorIndex);
    }
  }
}

Vec3 GameManager::SpawnPoint(int zone) const {
  if (zone < 0) {
    const Vec2 spot = Random::InsideUnitCircle() * beadSpawnRadius;
    return object().Position() + Vec3(spot.x, beadSpawnHeight, spot.y);
  }
  // Starting at 0.31 of the radius keeps the beads away from the middle, where the sectors meet.
  const float reach = Random::Range(0.31f, 1.0f) * beadSpawnRadius;
  return object().Position() + colorZones[zone]->GetRandomSpawnPosInside() * reach +
         kUp * beadSpawnHeight / 2.0f;
}

void GameManager::RespawnBead(Bead& bead) const {
  // A returned bead drops anywhere over the bowl, whatever its starting sector was. Both
  // velocities are cleared so that it does not carry on with the speed of its fall.
  bead.object().SetPosition(SpawnPoint(kAnywhere));
  bead.Rigidbody().velocity = bead.Rigidbody().angularVelocity = kZero;
}

Routine GameManager::CompletionRoutine() {
  const auto isFull = [](const Handle<ColorZone>& zone) { return zone->IsCompleted(); };
  for (int fullChecks = 0; (fullChecks += std::ranges::all_of(colorZones, isFull)) < kChecksToWin;)
    co_await Wait(kCheckInterval);

  TubeController::Instance->SetEnabled(false);
  for (const auto& zone : colorZones) {
    zone->SetEnabled(false);
    // The percentage loop has no end of its own, so it is stopped here.
    zone->StopAllRoutines();
    zone->HidePercentage();
  }
  Hair::ColorPicker::Instance->Hide();
  MiniGame::PlayCelebration();
  Haptics::Play(Haptic::Success);
  onSorted();
  co_await Wait(1);
  MiniGame::ShowLevelCompleted();
}

void Ground::OnCollisionEnter(const Collision& collision) {
  if (Bead* bead = Bead::Of(collision.collider)) GameManager::Instance->RespawnBead(*bead);
}

}  // namespace Hometide::BeadSortingGame
