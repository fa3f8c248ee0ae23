/*
 * Turns a typed name and category into a file in the user preset folder and asks before replacing
 * an existing one. The save button and the return key both lead to savePreset(), which checks the
 * input, builds the path and either warns or calls write(). The question is remembered in
 * fileInQuestion, and any edit of the name or category clears it, so a confirmation counts only
 * for the file it was asked about.
 */
#include "ui/editor/SavePresetWindow.h"
#include "engine/ProductConstants.h"
#include "platform/FileNames.h"
#include "platform/Locations.h"
#include "ui/editor/Layout.h"
#include "ui/look/Palette.h"

namespace
{
constexpr int longestName = 96;
constexpr int mostCategories = 250;
constexpr int addNewIdOffset = 1001;
constexpr float bodyTextHeight = 17.0f;

/** Without the prefix, JUCE would take a name that starts with a tilde for a home folder. */
juce::File childNamed (const juce::File& folder, const juce::String& name)
{
    return folder.getChildFile ("./" + name);
}

/** On Linux a click in a menu takes the focus from the window. It comes back after the item's action has run, and JUCE
    then gives it to the component that had it when it left. This makes that the component that has it now.
*/
void keepFocusAfterMenu ([[maybe_unused]] const juce::Component& component)
{
#if JUCE_LINUX
    if (auto* peer = component.getPeer())
    {
        // The order matters: the loss records the component that has the focus now, and the gain
        // then gives it back to that one.
        peer->handleFocusLoss();
        peer->handleFocusGain();
    }
#endif
}
} // namespace

SavePresetWindow::SavePresetWindow (juce::StringRef productName)
    : presetFolder (platform::userPresetFolder (productName))
{
    // An opaque component must cover its whole area, which paint() does with fillAll().
    setOpaque (true);
    addCaption (*this, titleLabel, "SAVE PRESET");

    closeButton.setClickingTogglesState (true);
    closeButton.setTooltip ("CLOSE :  click to close the window.");
    closeButton.onClick = [this] { close(); };
    addAndMakeVisible (closeButton);

    addCaption (*this, nameLabel, "PRESET NAME", juce::Justification::centredBottom);
    nameEditor.setInputRestrictions (longestName);
    nameEditor.setJustification (juce::Justification::centredLeft);
    nameEditor.setIndents (5, 0);
    nameEditor.setTooltip ("PRESET NAME :  enter a name for the preset.");
    nameEditor.onTextChange = [this] { clearWarning(); };
    nameEditor.onReturnKey = [this] { savePreset(); };
    nameEditor.onEscapeKey = [this] { close(); };
    addAndMakeVisible (nameEditor);

    saveButton.setTooltip ("SAVE :  click here to save the preset.");
    saveButton.onClick = [this] { savePreset(); };
    addAndMakeVisible (saveButton);

    addCaption (*this, categoryLabel, "CATEGORY", juce::Justification::centredBottom);
    populateCategories();
    categoryBox.setEditableText (true);
    categoryBox.setTooltip (
        "CATEGORY :  select a category to save the preset into, or create a new one by selecting ADD NEW...");
    categoryBox.onChange = [this] { categoryChanged(); };
    addAndMakeVisible (categoryBox);

    warningLabel.setJustificationType (juce::Justification::centred);
    warningLabel.setColour (juce::Label::textColourId, juce::Colours::indianred);
    // Added without being made visible, the label stays hidden until showWarning() has a text for
    // it.
    addChildComponent (warningLabel);
}

void SavePresetWindow::populateCategories()
{
    for (const auto& folder : presetFolder.findChildFiles (juce::File::findDirectories, false))
        if (categories.size() < mostCategories)
            categories.add (folder.getFileNameWithoutExtension());

    categories.sort (true);
    // Box IDs start at 1, so category index i has the ID i + 1, which open() relies on.
    categoryBox.addItemList (categories, 1);
    categoryBox.addItem ("Add New...", addNewId());
}

int SavePresetWindow::addNewId() const
{
    // The offset keeps this ID clear of the categories: with 10 of them they use 1 to 10, and this
    // is 1011. It depends on the size of the list, so the list must not change without the box
    // being refilled.
    return categories.size() + addNewIdOffset;
}

void SavePresetWindow::open (const juce::File& lastPreset, bool isFactory)
{
    clearWarning();
    nameEditor.setText (lastPreset.getFileNameWithoutExtension());

    // A factory preset, or a parent folder that is not among the categories, leaves the box as it
    // was.
    if (const auto index = categories.indexOf (lastPreset.getParentDirectory().getFileNameWithoutExtension());
        ! isFactory && index >= 0)
        categoryBox.setSelectedId (index + 1, juce::dontSendNotification);

    // The window has to be visible before its editor can take the keyboard focus.
    setVisible (true);
    nameEditor.grabKeyboardFocus();
    keepFocusAfterMenu (*this);
}

void SavePresetWindow::close()
{
    giveAwayKeyboardFocus();
    setVisible (false);
}

void SavePresetWindow::categoryChanged()
{
    clearWarning();

    if (categoryBox.getSelectedId() == addNewId())
    {
        categoryBox.grabKeyboardFocus();
        // The entry's own caption must not become a category name, so the box is emptied before
        // its editor opens. Sending no notification keeps this from calling categoryChanged()
        // again.
        categoryBox.setText ({}, juce::dontSendNotification);
        categoryBox.showEditor();
        keepFocusAfterMenu (*this);
    }
}

// Sets the file in question and the button's caption together, so OVERWRITE shows only while a
// file is waiting for confirmation. An empty text hides the label, and leaving out the file
// withdraws the question.
void SavePresetWindow::showWarning (const juce::String& text, const juce::File& fileToOverwrite)
{
    fileInQuestion = fileToOverwrite;
    warningLabel.setText (text, juce::dontSendNotification);
    warningLabel.setVisible (text.isNotEmpty());
    saveButton.setButtonText (fileInQuestion == juce::File() ? "SAVE" : "OVERWRITE");
}

void SavePresetWindow::savePreset()
{
    const auto name = nameEditor.getText(), category = categoryBox.getText();
    const auto fileName = name + product::presetExtension;

    if (name.isEmpty())
        return;

    // Names made up of only dots and spaces, such as "..", are turned away separately, before the
    // extension can disguise them.
    if (name.containsOnly (". ") || ! platform::isLegalFileName (fileName))
        return showWarning ("The preset name is not a valid file name.");

    if (category.isNotEmpty() && ! platform::isLegalFileName (category))
        return showWarning ("The category is not a valid folder name.");

    // Name "Warm" in category "Pads" becomes Pads/Warm plus the extension. An empty category
    // leaves the user preset folder itself.
    const auto presetFile = childNamed (childNamed (presetFolder, category), fileName);

    // The first press on an existing file only asks. The second finds the same path in
    // fileInQuestion and writes. A failed write drops the question, so the next press asks again
    // if the file exists.
    if (presetFile.existsAsFile() && presetFile != fileInQuestion)
        showWarning ("Warning! Preset already exists. Overwrite?", presetFile);
    else if (write (presetFile))
        close();
    else
        showWarning ("The preset could not be written.");
}

bool SavePresetWindow::write (const juce::File& presetFile) const
{
    const auto folder = presetFile.getParentDirectory();
    // This has to be noted before createDirectory(), so that a failed save removes only a folder
    // that it made itself.
    const auto folderIsNew = ! folder.exists();

    // The folder is created last, so a missing onSave leaves no empty folder behind.
    if (presetFolder == juce::File() || onSave == nullptr || ! folder.createDirectory())
        return false;

    const auto written = onSave (presetFile);

    if (! written && folderIsNew)
        folder.deleteFile();

    return written;
}

void SavePresetWindow::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);
}

void SavePresetWindow::resized()
{
    const Layout px (*this);
    const auto s = px.scale;

    closeButton.setBounds (
        getLocalBounds().toFloat().reduced (5.0f).removeFromRight (22.0f * s).removeFromTop (22.0f * s).toNearestInt());

    auto card = getLocalBounds().toFloat().withSizeKeepingCentre (326.0f * s, 483.0f * s);
    // Each call cuts a strip off the top of the card, so the order of the calls is the order on
    // screen. Calls whose result is dropped are gaps. The rows add up to 328.5 of the card's 483,
    // before scaling.
    const auto nextRow = [&] (float height) { return card.removeFromTop (height * s).toNearestInt(); };

    const auto place = [&] (Component& component, float width, float height, juce::Rectangle<int> row)
    {
        component.setSize (px (width), px (height));

        // Fitting keeps the component's proportions, which needs two areas that are not empty. It
        // only ever shrinks: at scale 1 a 250 by 36 box sits centred in its 326 by 40 row.
        if (! row.isEmpty() && ! component.getBounds().isEmpty())
            component.setBoundsToFit (row, juce::Justification::centred, true);
    };

    titleLabel.setBounds (nextRow (30));
    nextRow (25);
    place (categoryLabel, 250, 25, nextRow (25));
    place (categoryBox, 250, 36, nextRow (40));
    nextRow (12.5f);
    place (nameLabel, 250, 25, nextRow (25));
    place (nameEditor, 250, 36, nextRow (40));
    nextRow (12.5f);
    place (saveButton, 115, 36, nextRow (40));
    nextRow (12.5f);
    place (warningLabel, 275, 66, nextRow (66));

    px.setFont (titleLabel, 26.0f, juce::Font::bold);
    px.setFont (categoryLabel, bodyTextHeight);
    px.setFont (nameLabel, bodyTextHeight);
    px.setFont (warningLabel, 15.0f);
    // This also changes text already in the editor, where setFont() would affect only what is
    // added later.
    nameEditor.applyFontToAllText (juce::Font (bodyTextHeight * s));
}
