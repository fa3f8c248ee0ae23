/*
 * Stacks the product logo, version and credits from the top of a centred card, and pins the
 * maker's logo to its bottom. The constructor fills in the texts once, and resized() places
 * everything from the current width, so it can run any number of times.
 */
#include "ui/editor/AboutScreen.h"
#include "engine/ProductConstants.h"
#include "ui/editor/Layout.h"
#include "ui/look/Artwork.h"
#include "ui/look/Palette.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
const char* formatSuffix()
{
    switch (juce::PluginHostType::getPluginLoadedAs())
    {
        case juce::AudioProcessor::wrapperType_VST3: return " vst3";
        case juce::AudioProcessor::wrapperType_AudioUnit: return " au";
        case juce::AudioProcessor::wrapperType_AAX: return " aax";
        case juce::AudioProcessor::wrapperType_Standalone: return " sa";
        // Any other wrapper type becomes visible in the version line.
        default: return " ERROR";
    }
}
} // namespace

// productLogoHeight is read from productLogo, so the class has to go on declaring it after that
// member.
AboutScreen::AboutScreen()
    : productLogo (Artwork::drawing (BinaryData::ProductLogo_Large_svg, BinaryData::ProductLogo_Large_svgSize)),
      makerLogo (Artwork::drawing (BinaryData::BrandLogo_opaque_svg, BinaryData::BrandLogo_opaque_svgSize)),
      productLogoHeight ((float) productLogo->getHeight())
{
    // An opaque component must cover its whole area, which the fill in paint() does.
    setOpaque (true);
    addAndMakeVisible (*productLogo);
    addAndMakeVisible (*makerLogo);

    addCaption (*this, versionLabel, juce::String ("Version ") + product::version + formatSuffix());
    addCaption (*this, creditsLabel, "Designed and built by Quorvantic\nMade with JUCE and set in Roboto Condensed");

    for (auto* label : { &versionLabel, &creditsLabel })
    {
        label->setColour (juce::Label::textColourId, Palette::slate);
        // Clicks on the text fall through to this component, whose mouseDown() hides it.
        label->setInterceptsMouseClicks (false, false);
    }
}

void AboutScreen::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);
}

void AboutScreen::resized()
{
    const Layout layout (*this);
    const auto s = layout.scale;
    // Sizes are in reference pixels: at an editor width of 750 the scale is 1.5, and the card
    // measures 639 by 738.
    auto card = getLocalBounds().toFloat().withSizeKeepingCentre (426.0f * s, 492.0f * s);

    makerLogo->setTransformToFit (card.withSizeKeepingCentre (93.0f * s, 22.0f * s).withBottomY (card.getBottom()),
                                  juce::RectanglePlacement::centred);

    card.removeFromTop (52.0f * s);
    productLogo->setTransformToFit (card.removeFromTop (productLogoHeight * s), juce::RectanglePlacement::centred);

    card.removeFromTop (20.0f * s);
    versionLabel.setBounds (card.removeFromTop (23.0f * s).toNearestInt());
    layout.setFont (versionLabel, 21.0f);

    card.removeFromTop (30.0f * s);
    creditsLabel.setBounds (card.removeFromTop (38.0f * s).toNearestInt());
    layout.setFont (creditsLabel, 17.0f);
}
