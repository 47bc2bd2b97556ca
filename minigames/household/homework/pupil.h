#pragma once

#include "art/family/person.h"

namespace Hometide::Homework {

/// Has the girl pore over each worksheet with her hands on the desk, and beam while there is none.
class Pupil : public Component {
protected:
  void OnFrame() override;

private:
  std::optional<bool> _isWorking;
};

}  // namespace Hometide::Homework
