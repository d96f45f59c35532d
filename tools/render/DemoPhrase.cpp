#include "DemoPhrase.h"

#include <cmath>
#include <vector>

namespace
{
struct Note
{
    double start;     // seconds
    double frequency; // Hz
    double length;    // seconds until the string is damped
    float velocity;
    float pan; // -1 left .. 1 right
};

// E5 and A5 power chords strummed downwards, a short run, and a long E.
const Note phrase[] = {
    {0.000, 82.41, 0.95, 1.0f, -0.3f},  {0.012, 123.47, 0.95, 0.9f, 0.0f}, {0.024, 164.81, 0.95, 0.8f, 0.3f},
    {1.000, 196.00, 0.24, 0.9f, 0.1f},  {1.250, 220.00, 0.24, 0.9f, 0.1f}, {1.500, 246.94, 0.45, 1.0f, 0.1f},
    {2.000, 110.00, 0.95, 1.0f, -0.3f}, {2.012, 164.81, 0.95, 0.9f, 0.0f}, {2.024, 220.00, 0.95, 0.8f, 0.3f},
    {3.000, 164.81, 1.60, 1.0f, 0.0f},
};

constexpr double phraseLength = 4.8;

// One plucked string: a delay line of one period, filled with filtered noise (the pluck) and
// fed back through a two-point average (the string's loss of high partials) and a loss
// factor. The average delays by half a sample, so the line is half a sample shorter than the
// period; its fractional part is read by linear interpolation, which keeps the pitch true.
void addString(juce::AudioBuffer<float>& out, double sampleRate, const Note& note, juce::Random& random)
{
    const double lineDelay = sampleRate / note.frequency - 0.5;
    const auto whole = static_cast<size_t>(lineDelay);
    const double fraction = lineDelay - static_cast<double>(whole);
    const size_t size = whole + 2;
    std::vector<double> line(size);

    // A softened noise burst: plucking away from the bridge leaves fewer high partials.
    double smoothed = 0.0;

    for (auto& value : line)
    {
        smoothed += 0.5 * (random.nextDouble() * 2.0 - 1.0 - smoothed);
        value = smoothed;
    }

    const int first = static_cast<int>(note.start * sampleRate);
    const int ringing = static_cast<int>(note.length * sampleRate);
    const int release = static_cast<int>(0.06 * sampleRate);
    const float left = note.velocity * 0.5f * (1.0f - note.pan);
    const float right = note.velocity * 0.5f * (1.0f + note.pan);
    constexpr double loss = 0.9965;

    size_t write = 0; // the output k samples ago lies at (write + size - k) % size
    double previousDelayed = 0.0;

    for (int i = 0; i < ringing + release && first + i < out.getNumSamples(); ++i)
    {
        const double a = line[(write + size - whole) % size];
        const double b = line[(write + size - whole - 1) % size];
        const double delayed = a + fraction * (b - a);
        const double y = loss * 0.5 * (delayed + previousDelayed);
        previousDelayed = delayed;
        line[write] = y;
        write = (write + 1) % size;

        // Fingers damp the string at the end of the note.
        const double damping = i < ringing ? 1.0 : 1.0 - static_cast<double>(i - ringing) / release;
        const auto sample = static_cast<float>(y * damping);
        out.addSample(0, first + i, left * sample);
        out.addSample(1, first + i, right * sample);
    }
}
} // namespace

juce::AudioBuffer<float> DemoPhrase::render(double sampleRate)
{
    juce::AudioBuffer<float> out(2, static_cast<int>(phraseLength * sampleRate));
    out.clear();
    juce::Random random(0x5b15c417);

    for (const auto& note : phrase)
        addString(out, sampleRate, note, random);

    const float peak = out.getMagnitude(0, out.getNumSamples());

    if (peak > 0.0f)
        out.applyGain(0.5f / peak);

    return out;
}
