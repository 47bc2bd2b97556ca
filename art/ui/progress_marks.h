#pragma once

#include <vector>

#include "art/ui/ui.h"

namespace Hometide::Art::Ui {

/// A row of empty sockets, one for each round of a level, into which ticks and crosses pop.
class ProgressMarks : public Component {
public:
  enum class Mark { Empty, Tick, Cross };

  explicit ProgressMarks(std::vector<Handle<Object>> sockets) : _sockets(std::move(sockets)) {}

  /// A round that has no socket is ignored.
  void Set(int round, Mark mark);

private:
  std::vector<Handle<Object>> _sockets;
};

/// The marks are as large as the spot is high, and the row is as wide as they need.
ProgressMarks& AddProgressMarks(Object& parent, std::string name, Spot spot, int count);

}  // namespace Hometide::Art::Ui
