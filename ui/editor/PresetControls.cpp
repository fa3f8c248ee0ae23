/*
 * Browses presets by stepping through a list with the arrows or picking from a menu. Factory and
 * user presets sit in separate lists, and isFactoryPreset decides which one the arrows walk. Picks
 * and steps both end in loadPresetFile(), which updates the current file and the label only once
 * the processor accepts. The current preset is kept as a file rather than an index, so its place
 * is looked up afresh and survives a rescan.
 */
#include "ui/editor/PresetControls.h"
#include "platform/Locations.h"
#include "ui/editor/MenuHelpers.h"
#include "ui/look/Artwork.h"

PresetControls::PresetControls (VantrelEffectProcessor& processor, juce::StringRef productName)
    : audioProcessor (processor),
      factoryFolder (platform::factoryPresetFolder (productName)),
      userFolder (platform::userPresetFolder (productName))
{
    populateFactoryPresets();
    // The folder is created before setLoadedPreset(), which scans it when the last preset is a
    // user one.
    userFolder.createDirectory();
    setLoadedPreset (processor.getLastPreset(), processor.factoryContent);

    presetMenuButton.setTooltip ("PRESET MENU :  click to open the present menu to save and load presets.");
    presetMenuButton.onClick = [this]
    {
        // The rescan must come before createMenu(), which reads userPresets, so that files added
        // since the last opening are listed.
        populateUserPresets();
        showMenu (createMenu(),
                  juce::PopupMenu::Options().withTargetComponent (presetMenuButton).withMaximumNumColumns (1));
    };
    addAndMakeVisible (presetMenuButton);

    presetNameLabel.setJustificationType (juce::Justification::centred);
    // The label covers the menu button exactly, so it has to let clicks through to it.
    presetNameLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (presetNameLabel);

    addArrow (previousButton, Artwork::outline (BinaryData::iconPrevious_svg, BinaryData::iconPrevious_svgSize), -1,
              "PREVIOUS PRESET :  click to cycle to the previous preset.");
    addArrow (nextButton, Artwork::outline (BinaryData::iconNext_svg, BinaryData::iconNext_svgSize), 1,
              "NEXT PRESET :  click to cycle to the next preset.");
}

void PresetControls::addArrow (PathButton& arrow, const juce::Path& shape, int direction, const juce::String& tooltip)
{
    arrow.setPath (shape);
    arrow.setTooltip (tooltip);
    arrow.onClick = [this, direction] { step (direction); };
    addAndMakeVisible (arrow);
}

void PresetControls::setLoadedPreset (const juce::File& file, bool isFactory)
{
    currentPresetFile = file;
    isFactoryPreset = isFactory;

    // The file may have been saved a moment ago. Without a rescan loadedIndex() would give -1 and
    // the arrows would lose their place.
    if (! isFactory)
        populateUserPresets();

    updatePresetName();
}

void PresetControls::populateFactoryPresets()
{
    factoryPresets = PresetList::scan (factoryFolder, PresetList::Depth::categoriesAndSections);
}

void PresetControls::populateUserPresets()
{
    userPresets = PresetList::scan (userFolder, PresetList::Depth::categories);
}

void PresetControls::updatePresetName()
{
    presetNameLabel.setText (currentPresetFile.getFileNameWithoutExtension(), juce::dontSendNotification);
}

bool PresetControls::loadPresetFile (const juce::File& file, bool isFactory)
{
    if (! audioProcessor.loadPreset (file))
        return false;

    currentPresetFile = file;
    isFactoryPreset = isFactory;
    updatePresetName();
    return true;
}

bool PresetControls::loadPresetByIndex (int index, bool isFactory)
{
    // The index is not checked here and must lie within the list. step() ensures that with its
    // modulo.
    return loadPresetFile (presetsOfKind (isFactory).presets[(size_t) index].file, isFactory);
}

void PresetControls::step (int direction)
{
    const auto& list = presetsOfKind (isFactoryPreset);

    // From outside the list, forwards leads to the first preset and backwards to the last.
    auto index = direction > 0 ? loadedIndex() : std::max (loadedIndex(), 0);

    // A refused file changes nothing, so the loop moves on to the next one and gives up after one
    // full round. With 5 presets, forwards from 4 gives 0, and backwards from 0 gives 4, where a
    // plain % would give -1. An empty list never reaches the modulo.
    for (int attempt = 0; attempt < list.size(); ++attempt)
    {
        index = juce::negativeAwareModulo (index + direction, list.size());

        if (loadPresetByIndex (index, isFactoryPreset))
            return;
    }
}

juce::PopupMenu PresetControls::createMenu()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Presets");
    menu.addItem ("Save", whileAlive (*this, onSavePreset));
    // This goes straight to the processor, as the file, its kind and the shown name stay the same.
    menu.addItem ("Reload", whileAlive (*this, [this] { audioProcessor.loadPreset (currentPresetFile); }));

    menu.addSeparator();
    menu.addSectionHeader ("Factory");

    if (factoryPresets.presets.empty())
        menu.addItem (juce::PopupMenu::Item ("Presets Not Found"));
    else
        addCategoriesToMenu (menu, true);

    menu.addSeparator();
    menu.addSectionHeader ("User");
    addCategoriesToMenu (menu, false);
    // The folder is captured by value, so this action needs nothing from the component.
    menu.addItem ("Show in folder", [folder = userFolder] { showFolder (folder); });
    return menu;
}

void PresetControls::addCategoriesToMenu (juce::PopupMenu& menu, bool isFactory)
{
    const auto& list = presetsOfKind (isFactory);
    addPresetsToMenu (menu, list.rootIndices, isFactory);

    for (const auto& category : list.categories)
    {
        juce::PopupMenu subMenu;
        const auto holdsCurrent = addPresetsToMenu (subMenu, category.indices, isFactory);
        menu.addSubMenu (category.name, subMenu, true, nullptr, holdsCurrent);
    }
}

bool PresetControls::addPresetsToMenu (juce::PopupMenu& menu, juce::Range<int> indices, bool isFactory)
{
    // An index means something only within its own kind: with factory preset 3 loaded, user preset
    // 3 must not be ticked. The -1 matches no item and lies in no range, so the category stays
    // unticked too.
    const auto tickedIndex = isFactory == isFactoryPreset ? loadedIndex() : -1;

    for (auto index = indices.getStart(); index < indices.getEnd(); ++index)
    {
        const auto& preset = presetsOfKind (isFactory).presets[(size_t) index];

        if (preset.sectionHeader.isNotEmpty())
            menu.addSectionHeader (preset.sectionHeader);

        // The item holds the file, not the index, because a rescan of the user folder can shift
        // the indices.
        menu.addItem (preset.name, true, index == tickedIndex,
                      whileAlive (*this, [this, file = preset.file, isFactory] { loadPresetFile (file, isFactory); }));
    }

    return indices.contains (tickedIndex);
}

void PresetControls::resized()
{
    // Sizes are relative to a height of 40. At a height of 20, s is 0.5, so each arrow gets a
    // strip 20 wide, inset by 4, with a padding of 2. Above 40 the padding stays at 4.
    const auto s = (float) getHeight() / 40.0f;
    const auto arrowWidth = juce::roundToInt (40.0f * s), arrowInset = (int) (9.0f * s);
    auto area = getLocalBounds();

    previousButton.setBounds (area.removeFromLeft (arrowWidth).reduced (arrowInset));
    nextButton.setBounds (area.removeFromRight (arrowWidth).reduced (arrowInset));

    // The full padding would leave next to nothing of an arrow at the smallest size.
    for (auto* arrow : { &previousButton, &nextButton })
        arrow->setPadding (4.0f * std::min (s, 1.0f));

    presetMenuButton.setBounds (area.reduced (juce::roundToInt (2.0f * s), 0));
    presetNameLabel.setBounds (presetMenuButton.getBounds());
    presetNameLabel.setFont ((float) juce::roundToInt (18.0f * s));
}
