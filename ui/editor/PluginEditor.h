#pragma once

#include "engine/PluginProcessor.h"
#include "ui/editor/AboutScreen.h"
#include "ui/editor/CommonControls.h"
#include "ui/editor/LnFHelper.h"
#include "ui/editor/MainControls.h"
#include "ui/editor/MainMenu.h"
#include "ui/editor/ParameterControls.h"
#include "ui/editor/PresetControls.h"
#include "ui/editor/SavePresetWindow.h"
#include "ui/editor/ToggleableTooltipWindow.h"
#include "ui/look/CommonControlLookAndFeel.h"

/** The plug-in's window: a header, three panels and two overlays, scaled as one. Its timer polls what the audio thread
    publishes. Message thread only; the processor outlives it.
*/
class VtxProcessorEditor final : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit VtxProcessorEditor (VtxAudioProcessor& processorToEdit);
    ~VtxProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    ToggleableTooltipWindow& getTooltipWindow() { return tooltipWindow; }

private:
    void applyAccentColour();
    void addPanels();
    void addHeader();
    void addOverlays();
    void restoreSize();
    void restoreTooltipSetting();

    void toggleAboutScreen();
    void toggleTooltips();
    void openSaveWindow();
    bool writePreset (const juce::File& file);

    VtxAudioProcessor& audioProcessor;

    // The looks come first, so that every component is built and destroyed while they exist.
    juce::SharedResourcePointer<LnFHelper> sharedLookAndFeel;
    CommonControlLookAndFeel commonControlLookAndFeel;

    juce::ImageComponent backgroundImage;
    MainControls mainControls { audioProcessor };
    ParameterControls parameterControls { audioProcessor };
    CommonControls commonControls { audioProcessor };

    juce::DrawableButton logoButton { "logo", juce::DrawableButton::ImageFitted };
    juce::ToggleButton powerButton;
    juce::ButtonParameterAttachment powerAttachment;
    MainMenu mainMenu { audioProcessor };
    PresetControls presetControls;

    SavePresetWindow savePresetWindow;
    AboutScreen aboutScreen;
    ToggleableTooltipWindow tooltipWindow { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VtxProcessorEditor)
};
