#pragma once

#include "engine/scene/object.h"

namespace Hometide::PlugIn {

/// What a device does from the moment that this object is active.
class ElectronicAnimation : public Component {
public:
  enum class AnimType { Fan, Speaker };

  /// `maxValue` is a fan's top speed about its x axis, in degrees a second, or the seconds between a
  /// speaker's pulses.
  ElectronicAnimation(AnimType animType, Object& target, float maxValue)
      : _animType(animType), _target(&target), _maxValue(maxValue) {}

protected:
  void OnFirstFrame() override { _value = _animType == AnimType::Speaker ? _maxValue : 0; }

  void OnFrame() override;
  void OnDisable() override;

private:
  AnimType _animType;
  Handle<Object> _target;
  float _maxValue;
  float _value = 0;
};

}  // namespace Hometide::PlugIn
