/*
 * Checks that the two shapers return the mean of their curve over the step from the last input to
 * the present one. Each step gets a new shaper and two blocks of one sample, of which the second
 * is compared with the integral divided by the step.
 */
#include "engine/ADAA.h"
#include "tests/support/Stages.h"

#include <gtest/gtest.h>

namespace
{
struct Step
{
    float from, to;
    double expected;
};

/** The two inputs arrive in separate blocks, so the state has to carry over. */
template <typename Shaper>
void expectSteps (std::initializer_list<Step> steps)
{
    for (const auto& [from, to, expected] : steps)
    {
        Shaper shaper;
        shaper.prepare (stereoSpec());
        through (shaper, constant (from, -from, 1));
        const auto output = through (shaper, constant (to, -to, 1));

        // The right channel gets the negated input, so exact equality shows that the curve is odd
        // and that the channels keep separate states.
        EXPECT_NEAR (lastSample (output, 0), expected, std::abs (expected) * 1.0e-5) << from << " to " << to;
        EXPECT_EQ (lastSample (output, 1), -lastSample (output, 0));
    }
}

// The integral of tanh is ln cosh. Equal ends would divide zero by zero, and cosh overflows a
// double beyond about 710, so such steps carry an expected value of their own.
Step tanhStep (float from, float to)
{
    return { from, to, std::log (std::cosh ((double) to) / std::cosh ((double) from)) / ((double) to - from) };
}
} // namespace

TEST (Clipper, GivesTheMeanOfTheClippedStep)
{
    // From -2 to 0.5 the clipped part adds -1 and the straight part (0.25 - 1) / 2 = -0.375.
    // Divided by the step of 2.5, that is -0.55.
    expectSteps<ADAAclipper> (
        { { 0.5f, 0.5f, 0.5 }, { 0.0f, 3.0f, 2.5 / 3.0 }, { 1.2f, 1.205f, 1.0 }, { -2.0f, 0.5f, -0.55 } });
}

TEST (Saturator, GivesTheMeanOfTanhOverTheStepFromWhisperToOverload)
{
    expectSteps<ADAAtanh> ({ { 0.7f, 0.7f, std::tanh (0.7) },
                             tanhStep (0.0f, 0.01f),
                             tanhStep (-0.3f, 2.0f),
                             tanhStep (19.5f, 20.5f),
                             { 1.0e6f, 3.0e6f, 1.0 } });
}

TEST (Saturator, SilencesChannelsThatItWasNotPreparedFor)
{
    ADAAtanh saturator;
    saturator.prepare ({ 48000.0, 8, 1 });
    const auto output = through (saturator, constant (0.5f, 0.5f, 8));

    EXPECT_NEAR (lastSample (output, 0), std::tanh (0.5), 1.0e-6);
    EXPECT_EQ (lastSample (output, 1), 0.0f);
}
