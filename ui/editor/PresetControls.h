#pragma once

#include "engine/PluginProcessorBase.h"
#include "ui/editor/PresetList.h"
#include "ui/widgets/PathButton.h"
#include "ui/widgets/PureTextButton.h"

/** The header's preset browser: the current preset's name, which opens the preset menu, between two arrows.

    Factory presets are scanned once; user presets whenever the menu opens or one of them becomes current. Message
    thread only.
*/
class PresetControls final : public juce::Component
{
public:
    PresetControls (VantrelEffectProcessor& processor, juce::StringRef productName);

    /** Shows a preset that the processor already has. The arrows go on through the presets of its kind. */
    void setLoadedPreset (const juce::File& file, bool isFactory);

    void resized() override;

    std::function<void()> onSavePreset;

private:
    const PresetList& presetsOfKind (bool isFactory) const { return isFactory ? factoryPresets : userPresets; }

    /** The current preset's place among those of its kind, or -1. */
    int loadedIndex() const { return presetsOfKind (isFactoryPreset).indexOf (currentPresetFile); }

    void addArrow (PathButton& arrow, const juce::Path& shape, int direction, const juce::String& tooltip);
    void populateFactoryPresets();
    void populateUserPresets();
    void updatePresetName();

    /** Both return false, having changed nothing, if the processor refuses the file. */
    bool loadPresetFile (const juce::File& file, bool isFactory);
    bool loadPresetByIndex (int index, bool isFactory);

    void step (int direction);

    juce::PopupMenu createMenu();
    void addCategoriesToMenu (juce::PopupMenu& menu, bool isFactory);

    /** Returns whether the current preset was among them. */
    bool addPresetsToMenu (juce::PopupMenu& menu, juce::Range<int> indices, bool isFactory);

    VantrelEffectProcessor& audioProcessor;

    const juce::File factoryFolder, userFolder;
    PresetList factoryPresets, userPresets;

    juce::File currentPresetFile;
    bool isFactoryPreset = true;

    PureTextButton presetMenuButton;
    juce::Label presetNameLabel { "Preset Name" };
    PathButton previousButton, nextButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetControls)
};
