/*
 * Works out where each dish waits on the mat and how large the mat is. RowStarts decides which
 * dishes share a row by trying every split of the list, and LayOnMat then spreads the rows and
 * turns them into positions. Both measure the dishes with Footprint, so a changed model changes
 * the layout.
 */
#include "minigames/household/dishwasher/mat_layout.h"

#include <functional>

#include "minigames/household/dishwasher/props.h"

namespace Hometide::Dishwasher {

namespace {

constexpr float kMargin = 0.035f;  ///< Between the dishes and the mat's edge.
constexpr float kGap = 0.015f;     ///< Between dishes, at least.
constexpr float kWidestGap = 0.07f;

struct Row {
  int from = 0;
  int to = 0;  ///< One past its last dish.
  float gap = 0;
  float width = 0;  ///< With those gaps.
  float depth = 0;
};

// Counts the smallest gap between neighbours: three dishes 0.25 wide take 0.75 + 2 * 0.015 = 0.78.
float TightWidth(const std::vector<DishType>& dishes, int from, int to) {
  float sum = kGap * static_cast<float>(to - from - 1);
  for (int i = from; i < to; ++i) sum += Footprint(dishes[i]).x;
  return sum;
}

float Depth(const std::vector<DishType>& dishes, int from, int to) {
  float depth = 0;
  for (int i = from; i < to; ++i) depth = std::max(depth, Footprint(dishes[i]).z);
  return depth;
}

/// The first dish of each row, and one past the last dish: as many rows as filling each in turn takes, each
/// as wide as the mat at most, as shallow together as can be, and then as even as can be.
std::vector<int> RowStarts(const std::vector<DishType>& dishes, float usable) {
  const int count = static_cast<int>(dishes.size());
  int rows = 1;
  for (int from = 0, i = 1; i <= count; ++i) {
    // The dish that no longer fits, i - 1, opens the next row. With 0.81 to use and dishes 0.25
    // wide, the fourth would make 1.045, so it starts row two.
    if (TightWidth(dishes, from, i) <= usable) continue;
    ++rows;
    from = i - 1;
  }
  std::vector<int> best;
  std::pair<float, float> bestScore{kInfinity, kInfinity};
  std::vector<int> trial{0};
  // Tries each way to place the remaining row starts. Each start lies past the one before, so no
  // row is empty, and every push is popped again to leave trial as it was. Eleven dishes in three
  // rows make 45 splits.
  const std::function<void(int)> split = [&](int from) {
    if (static_cast<int>(trial.size()) < rows) {
      for (int next = from + 1; next < count; ++next) {
        trial.push_back(next);
        split(next);
        trial.pop_back();
      }
      return;
    }
    trial.push_back(count);
    std::pair<float, float> score{0, 0};  // Depth, then the widest row.
    for (int r = 0; r < rows; ++r) {
      const float width = TightWidth(dishes, trial[r], trial[r + 1]);
      // The 10 outweighs the depth of any real rows, so a split that is too wide loses to one that
      // fits.
      score.first += Depth(dishes, trial[r], trial[r + 1]) + (width > usable ? 10 : 0);
      score.second = std::max(score.second, width);
    }
    // Pairs compare by depth first and by the widest row on a tie. A full tie keeps the earlier
    // split.
    if (score < bestScore) bestScore = score, best = trial;
    trial.pop_back();
  };
  split(0);
  return best;
}

}  // namespace

Vec3 Footprint(DishType type) { return glm::max(DishModel(type).Bounds().Size(), kLeastSize); }

MatLayout LayOnMat(const std::vector<DishType>& dishes, Vec3 center) {
  const Vec2 usable = kMatSize - 2 * kMargin;
  const std::vector<int> starts = RowStarts(dishes, usable.x);
  std::vector<Row> rows;
  float width = 0;
  float depth = 0;
  for (size_t r = 0; r + 1 < starts.size(); ++r) {
    // The reference holds for this pass only, as the next emplace_back may move the rows.
    Row& row = rows.emplace_back(Row{.from = starts[r], .to = starts[r + 1]});
    const auto gaps = static_cast<float>(row.to - row.from - 1);
    const float tight = TightWidth(dishes, row.from, row.to);
    // The tight width already has the least gaps in it, so just the spare room is shared out.
    // Three dishes 0.2 wide leave 0.18, which would make gaps of 0.105; they are capped at 0.07,
    // and the row is 0.74 wide. A lone dish has no gap to divide by.
    row.gap = gaps == 0 ? 0 : std::clamp(kGap + (usable.x - tight) / gaps, kGap, kWidestGap);
    row.width = tight + (row.gap - kGap) * gaps;
    row.depth = Depth(dishes, row.from, row.to);
    width = std::max(width, row.width);
    depth += row.depth;
  }
  const auto rowGaps = static_cast<float>(rows.size() - 1);
  // Unlike the widths, the depth has no gaps in it yet, so all that remains is divided.
  const float rowGap = rowGaps == 0 ? 0 : std::clamp((usable.y - depth) / rowGaps, kGap, kWidestGap);
  depth += rowGap * rowGaps;

  MatLayout layout;
  layout.size = glm::min(Vec2(width, depth) + 2 * kMargin + 0.04f, kMatSize);
  // Front is towards -z. A mat 0.68 deep moves by -0.05, and its front edge stays at -0.39 from
  // the given centre, like that of the full 0.78.
  layout.center = center + Vec3(0, 0, (layout.size.y - kMatSize.y) / 2);
  layout.positions.resize(dishes.size());
  float z = depth / 2;
  for (const Row& row : rows) {
    float x = -row.width / 2;
    for (int i = row.from; i < row.to; ++i) {
      const Vec3 middle = DishModel(dishes[i]).Bounds().Center();
      const float across = Footprint(dishes[i]).x;
      // A model's origin need not be its middle, a mug's handle shifts it, so the offset is taken
      // off to centre the footprint.
      layout.positions[i] = layout.center + Vec3(x + across / 2 - middle.x, 0, z - row.depth / 2 - middle.z);
      x += across + row.gap;
    }
    z -= row.depth + rowGap;
  }
  return layout;
}

}  // namespace Hometide::Dishwasher
