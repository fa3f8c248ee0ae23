#pragma once

#include "tests/support/Signals.h"

#include <array>

/** A render of tests/fixtures/input.wav, computed independently of the engine, and the settings that it was made with.
 */
struct Reference
{
    const char* name;
    float mainIn, mix, mainOut, comp, boost;
    bool dirty;
    int mode;
    float clip, width, tone, emph;
    int oversamplingCode, latency;
};

// clang-format off
inline constexpr std::array references {
    //          name      in  mix  out comp boost dirty  mode clip width tone emph  code latency
    Reference { "gentle", 0,  100,  0, 50,  3,    false, 0,   -6,    0,    0,   0,  1,   724 },
    Reference { "wide",   3,  100, -2, 70,  9,    false, 1,   -9,   60,   50, -40,  6,   781 },
    Reference { "punchy", 0,   65, -1, 85,  12,   true,  2,   -12, -45,  100,  70,  3,   726 }
};
// clang-format on

inline constexpr double referenceToleranceDecibels = -80.0;

juce::File fixtureFile (const juce::String& name);
Audio readFixture (const juce::String& name);
