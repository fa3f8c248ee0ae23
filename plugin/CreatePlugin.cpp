#include "engine/PluginProcessor.h"
#include "engine/ProductConstants.h"

#include <string_view>

static_assert (std::string_view (JucePlugin_Name) == product::productName);
static_assert (std::string_view (JucePlugin_VersionString) == product::version);

/** Called by the format wrappers, which own the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VtxAudioProcessor();
}
