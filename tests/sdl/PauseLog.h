// PauseLog.h: a behaviour that records every application-pause notification the world gives it.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace testing_support {

struct PauseLog : engine::Behaviour {
    std::vector<bool>& calls;
    explicit PauseLog(std::vector<bool>& c) : calls(c) {}
    void onApplicationPause(bool paused) override { calls.push_back(paused); }
};

}  // namespace testing_support
