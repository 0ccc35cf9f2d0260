// Synth.h: the small synthesiser the game's sounds are made with: voices (plucked and bell tones, glides,
// pads, filtered noise) laid into a sample track, which may wrap round so that a loop has no seam.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace layout::synth {

constexpr int kRate = 44100;

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Pitch(double midi);

class Track {
public:
    // A looping track adds what rings past its end back at its start.
    Track(double seconds, bool loop);
    double seconds() const { return static_cast<double>(s_.size()) / kRate; }

    // A struck string: quick attack, exponential decay, a few harmonics.
    void pluck(double start, double length, double freq, float amp);
    // A bell or chime: inharmonic partials, the higher ones dying first.
    void bell(double start, double length, double freq, float amp);
    // A soft sustained tone with slow attack and a release past its length.
    void pad(double start, double length, double freq, float amp, double release = 0.5);
    // A tone gliding from one pitch to another; `edge` in [0, 1] adds odd harmonics (0 pure, 1 buzzy).
    void glide(double start, double length, double from, double to, float amp, float edge, double decay);
    // Noise through a low-pass whose cut-off moves from one frequency to another.
    void noise(double start, double length, float amp, double cutFrom, double cutTo, double decay);

    // 16-bit samples scaled so that the loudest one reaches `peak` of full scale.
    std::vector<std::int16_t> pcm(float peak) const;

private:
    struct Shape {
        double attack, decay, release;  // seconds; decay is the time constant after the attack
    };
    // What tells one voice from another: its kind and parameters.
    using VoiceKey = std::array<double, 6>;
    void layIn(double start, const std::vector<float>& voice);
    template <class Sample>
    std::vector<float> render(double length, const Shape& shape, Sample sample) const;
    // A tune repeats its notes: each distinct one is rendered once and laid in wherever it is played.
    template <class Make>
    const std::vector<float>& voice(const VoiceKey& key, Make make);

    std::vector<float> s_;
    bool loop_;
    std::map<VoiceKey, std::vector<float>> voices_;
    std::uint32_t noiseState_ = 0x9E3779B9u;
};

}  // namespace layout::synth
