#pragma once

namespace Hometide {

/// How a tween's progress follows its time. After `Linear` come the families, each as In, Out, InOut.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// Progress at time `t`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends; Back and Elastic
/// overshoot in between.
float Eased(Ease ease, float t);

}  // namespace Hometide
