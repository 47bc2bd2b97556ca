/*
 * Builds a row of sockets, each with a hidden tick and cross, and shows at most one of the two in
 * a socket when a round's mark is set. The badges are found by the names they were built with, so
 * those names must match in both functions.
 */
#include "art/ui/progress_marks.h"

#include "engine/tween/tweens.h"

namespace Hometide::Art::Ui {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void ProgressMarks::Set(int round, Mark mark) {
  if (round < 0 || round >= std::ssize(_sockets)) return;
  for (const auto& [name, meaning] : {std::pair{"Tick", Mark::Tick}, {"Cross", Mark::Cross}}) {
    Object& badge = *_sockets[round]->Find(name);
    // Read before SetActive changes it, so that setting the same mark again does not replay the
    // pop. Mark::Empty matches neither badge and hides both.
    const bool appears = mark == meaning && !badge.IsActive();
    badge.SetActive(mark == meaning);
    if (appears) TweenScale(badge.SetLocalScale(0), 1, kPopSeconds).SetEase(Ease::OutBack).SetRealTime();
  }
}

ProgressMarks& AddProgressMarks(Object& parent, std::string name, Spot spot, int count) {
  const float side = spot.size.y;
  Object& row = AddPicture(parent, std::move(name), Pill(), spot).object();
  std::vector<Handle<Object>> sockets;
  for (int i = 0; i < count; ++i) {
    Object& socket = AddPicture(row, "Socket", Disc(), {.size = Vec2(side * 0.8f)}, kGroove).object();
    AddBadge(socket, "Tick", "tick", {.size = Vec2(side)}, kGreen).SetActive(false);
    AddBadge(socket, "Cross", "close", {.size = Vec2(side)}, kRed).SetActive(false);
    sockets.emplace_back(socket);
  }
  // The padding goes by the marks' size: for a side of 100 it is 24 left and right.
  row.Add<Layout>(Layout::kRow, side * 0.24f).padding = {side * 0.24f, side * 0.3f, side * 0.24f,
                                                         side * 0.2f};
  return row.Add<ProgressMarks>(std::move(sockets));
}

}  // namespace Hometide::Art::Ui
