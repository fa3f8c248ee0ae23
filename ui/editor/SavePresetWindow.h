#pragma once

#include "ui/widgets/PureTextButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The overlay in which a user preset gets its name and its category. It decides which file is meant, always one inside
    the user preset folder, and leaves the writing to onSave. Message thread only.
*/
class SavePresetWindow final : public juce::Component
{
public:
    explicit SavePresetWindow (juce::StringRef productName);

    /** Shows the window with the preset's name filled in, and with its category if it is one of the user's. */
    void open (const juce::File& lastPreset, bool isFactory);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Writes the preset into a file whose folder exists, and returns whether that worked. */
    std::function<bool (const juce::File&)> onSave;

private:
    void populateCategories();
    int addNewId() const;
    void categoryChanged();

    void savePreset();
    bool write (const juce::File& presetFile) const;
    void close();

    void showWarning (const juce::String& text, const juce::File& fileToOverwrite = {});
    void clearWarning() { showWarning ({}); }

    const juce::File presetFolder;
    juce::StringArray categories;

    /** The file that the window is asking about, which one more press therefore overwrites. */
    juce::File fileInQuestion;

    juce::Label titleLabel { "Save Preset" }, categoryLabel { "Category Label" }, nameLabel { "Name Label" },
        warningLabel { "Warning" };
    juce::ComboBox categoryBox;
    juce::TextEditor nameEditor;
    juce::TextButton saveButton { "SAVE" };
    PureTextButton closeButton { "X" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SavePresetWindow)
};
