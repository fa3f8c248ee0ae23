/*
 * Times the plug-in under a range of settings, and one tick of its editor, with Google Benchmark.
 * The setups are registered by name, and the library then calls processBlock() or editorTick() for
 * each. An audio benchmark plays the same input through a plain oversampler and through the
 * plug-in, and reports the plug-in's time both in milliseconds and relative to the oversampler's.
 * All times are measured by secondsFor() and handed over by hand, so that copying input and
 * waiting for the display stay out of them.
 */
#include "tests/support/TestHost.h"
#include "tools/JuceRuntime.h"
#include "tools/Render.h"
#include "ui/editor/PluginEditor.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr double sampleRate = 48000.0;

// The steady clock never runs backwards, so a change of the system time cannot spoil a
// measurement.
template <typename Function>
double secondsFor (Function function)
{
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** The bare round trip through the default oversampler. Costs given as multiples of it carry over between machines. */
class Yardstick
{
public:
    explicit Yardstick (int blockSize)
    {
        // JUCE's oversampler starts out with a placeholder stage, which has to go before the real
        // one is added.
        oversampler.clearOversamplingStages();
        oversampler.setUsingIntegerLatency (true);
        oversampler.addOversamplingStage (juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, 0.05f, -90.0f,
                                          0.05f, -90.0f);
        oversampler.initProcessing ((size_t) blockSize);
    }

    void process (juce::dsp::AudioBlock<float> block)
    {
        // Denormal numbers would slow down the recursive filters as they decay and inflate the
        // unit of measure.
        const juce::ScopedNoDenormals noDenormals;
        oversampler.processSamplesUp (block);
        oversampler.processSamplesDown (block);
    }

private:
    // The 2 is the number of channels. The single stage added in the constructor is what doubles
    // the rate.
    juce::dsp::Oversampling<float> oversampler { 2 };
};

struct Setup
{
    ParameterValues parameters {};
    int oversamplingCode = 1;
    int blockSize = 512;
    float inputGain = 1.0f;
};

/** Each iteration is two seconds of music, through the yardstick and then through the plug-in. */
void processBlock (benchmark::State& state, const Setup& setup)
{
    constexpr double audioSeconds = 2.0;
    // The warm-up is not scaled by inputGain, so even the silent setup starts right after music.
    const auto warmUp = music (audioSeconds);
    const auto input = scaled (warmUp, setup.inputGain);
    const std::vector blockSizes { setup.blockSize };

    Yardstick yardstick (setup.blockSize);
    TestHost host (setup.parameters);
    host.setOversampling (setup.oversamplingCode);
    host.prepare (sampleRate, setup.blockSize).render (warmUp);

    auto yardstickSeconds = 0.0, pluginSeconds = 0.0;

    for ([[maybe_unused]] const auto iteration : state)
    {
        // Processing overwrites the audio, so each pass gets a fresh copy, made outside the timed
        // part.
        auto audio = input;
        // Timing the yardstick next to the plug-in in every iteration lets a change in the
        // machine's speed affect both.
        yardstickSeconds +=
            secondsFor ([&] { forEachBlock (audio, blockSizes, [&] (Audio& block) { yardstick.process (block); }); });

        audio = input;
        const auto seconds = secondsFor ([&] { renderInBlocks (host.processor, audio, blockSizes); });
        state.SetIterationTime (seconds);
        pluginSeconds += seconds;
    }

    state.counters["yardsticks"] = pluginSeconds / yardstickSeconds;
    // Ten iterations that take 0.2 s in total cover 20 s of audio, which makes 1 %.
    state.counters["% of a core"] = 100.0 * pluginSeconds / (audioSeconds * (double) state.iterations());
}

/** One tick of the editor's timer and the painting that follows from it, in a real window. */
void editorTick (benchmark::State& state)
{
    // 20 ms at 48 kHz.
    constexpr int samplesPerTick = 960;
    const auto input = music (2.0);

    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return state.SkipWithError ("there is no display");

    TestHost host;
    VtxProcessorEditor editor (host.prepare().processor);
    // Ticks are called by hand below. A running timer would add its own, untimed, while the
    // dispatch loop runs.
    editor.stopTimer();
    editor.setVisible (true);
    // This creates the window peer that the timed part paints through.
    editor.addToDesktop (0);
    int position = 0;

    for ([[maybe_unused]] const auto iteration : state)
    {
        host.render (excerpt (input, position, samplesPerTick));
        position = (position + samplesPerTick) % input.getNumSamples();

        // JUCE paints nothing while the display has yet to confirm the last frame.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        state.SetIterationTime (secondsFor (
            [&]
            {
                editor.timerCallback();
                // Painting at once keeps it inside the measurement; otherwise it would wait for
                // the message loop.
                editor.getPeer()->performAnyPendingRepaintsNow();
            }));
    }
}

void registerBenchmarks()
{
    const std::vector<std::pair<const char*, Setup>> setups {
        { "default", {} },
        { "mode/wide", { .parameters = { { "mode", 1.0f } } } },
        { "mode/punchy", { .parameters = { { "mode", 2.0f } } } },
        { "dirty at full boost", { .parameters = { { "dirty", 1.0f }, { "boost", 24.0f } } } },
        { "oversampling/none", { .oversamplingCode = 0 } },
        { "oversampling/x4 low latency", { .oversamplingCode = 2 } },
        { "oversampling/x8 low latency", { .oversamplingCode = 3 } },
        { "oversampling/x2 linear phase", { .oversamplingCode = 5 } },
        { "oversampling/x4 linear phase", { .oversamplingCode = 6 } },
        { "oversampling/x8 linear phase", { .oversamplingCode = 7 } },
        { "blocks of 32", { .blockSize = 32 } },
        { "silence", { .inputGain = 0.0f } },
    };

    // The library keeps its own copy of each setup, so the table may go out of scope before the
    // benchmarks run.
    for (const auto& [name, setup] : setups)
        benchmark::RegisterBenchmark (name, processBlock, setup)->UseManualTime()->Unit (benchmark::kMillisecond);

    // The count is fixed because each iteration also waits about 10 ms off the clock. Left to
    // choose by the measured time alone, the library could ask for very many.
    benchmark::RegisterBenchmark ("editor tick", editorTick)
        ->UseManualTime()
        ->Unit (benchmark::kMillisecond)
        ->Iterations (300);
}
} // namespace

int main (int argc, char* argv[])
{
    // Declared first, so that it outlives everything the benchmarks create.
    const JuceRuntime juceRuntime;

    benchmark::Initialize (&argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
}
