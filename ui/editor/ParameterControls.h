/*
 * Owns the controls of the middle panel together with the attachments that tie them to the
 * processor's parameters. The constructor sets up everything; afterwards the editor resizes the
 * panel and calls updateClippingMeter from its timer.
 */
#pragma once

#include "engine/PluginProcessor.h"
#include "ui/widgets/BentoMenu.h"
#include "ui/widgets/ClippingLevelMeter.h"
#include "ui/widgets/ClippingSlider.h"
#include "ui/widgets/SliderAttachment.h"

#include <array>

/** The middle panel: DIRTY, the three knobs, the compressor mode and the clipping threshold. Message thread only. */
class ParameterControls final : public juce::Component
{
public:
    explicit ParameterControls (VtxAudioProcessor& processor);

    /** Shows the processor's input peaks against the slider's threshold. */
    void updateClippingMeter();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /* Sizes the arrays below and has to equal the number of rows in knobTable. */
    static constexpr size_t numKnobs = 3;

    juce::RangedAudioParameter& parameter (juce::StringRef id) const;

    void addDirtyButton();
    void addModeSelector();
    void addKnobs();
    void addClippingControls();
    void layOutKnobs();

    VtxAudioProcessor& audioProcessor;

    juce::DrawableButton dirtyButton { "dirt", juce::DrawableButton::ImageStretched };
    BentoMenu modeSelector;

    /* Parallel arrays: one index stands for the same knob in each, in knobAttachments and in
       knobTable. */
    std::array<FineTuneSlider, numKnobs> knobs;
    std::array<juce::Label, numKnobs> knobCaptions;
    std::array<juce::ImageComponent, numKnobs> knobShadows;

    juce::Label clippingLabel;
    ClippingSlider clippingSlider;
    ClippingLevelMeter clippingMeter;

    /* The attachments come after the controls, so that they are destroyed first and can still
       unregister from them. */
    std::unique_ptr<juce::ButtonParameterAttachment> dirtyAttachment;
    std::unique_ptr<BentoMenuAttachment> modeAttachment;
    std::array<std::unique_ptr<SliderAttachment>, numKnobs> knobAttachments;
    std::unique_ptr<SliderAttachment> clippingAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterControls)
};
