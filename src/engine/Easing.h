// Easing.h: the standard easing curves the tweens use; each maps progress t in [0, 1] to [0, 1]-ish.
#pragma once

namespace engine {

enum class Ease {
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
};

// The eased value of progress t (clamped to [0, 1]); ease(e, 0) == 0 and ease(e, 1) == 1 for every curve.
float ease(Ease e, float t);

}  // namespace engine
