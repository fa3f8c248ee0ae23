#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The overlay with the logos, the version and the credits. A click anywhere hides it. Message thread only. */
class AboutScreen final : public juce::Component
{
public:
    AboutScreen();

    void mouseDown (const juce::MouseEvent&) override { setVisible (false); }
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::unique_ptr<juce::Drawable> productLogo, makerLogo;
    const float productLogoHeight;
    juce::Label versionLabel, creditsLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutScreen)
};
