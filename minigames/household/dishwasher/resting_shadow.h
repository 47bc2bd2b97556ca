#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace Hometide::Dishwasher {

/// A soft spot on the mat where a dish waits. It shows only while the dish is there.
class RestingShadow : public Component {
public:
  static constexpr float kTolerance = 0.005f;  ///< Metres.

  Handle<Object> dish;

protected:
  void OnFirstFrame() override { _renderers = object().GetAllInChildren<Renderer>(); }

  void OnLateFrame() override {
    const bool resting = dish && Distance(dish->Position(), object().Position()) < kTolerance;
    for (const auto& renderer : _renderers) renderer->SetEnabled(resting);
  }

private:
  std::vector<Handle<Renderer>> _renderers;
};

}  // namespace Hometide::Dishwasher
