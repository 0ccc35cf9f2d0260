// AudioClip.cpp: a named clip over its samples.
#include "engine/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name_, int rate, std::vector<std::int16_t> pcm)
    : name(std::move(name_)), sampleRate(rate), samples(std::move(pcm)) {}

}  // namespace engine
