/*
 * Builds a flat list of presets from a folder tree, with categories stored as index ranges into
 * it. scan() appends the root's files and then each category's, so a range is simply the list's
 * size before and after. Sections have no range of their own; a header on their first preset marks
 * where they begin.
 */
#include "ui/editor/PresetList.h"
#include "engine/ProductConstants.h"

namespace
{
juce::Array<juce::File> foldersIn (const juce::File& folder)
{
    return folder.findChildFiles (juce::File::findDirectories, false);
}

void addPresetsIn (const juce::File& folder, std::vector<PresetList::Preset>& presets, juce::String sectionHeader = {})
{
    auto files = folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + product::presetExtension);
    std::sort (files.begin(), files.end(),
               [] (const auto& a, const auto& b) { return a.getFileName() < b.getFileName(); });

    // std::exchange hands the header to the first preset and leaves it empty for the rest. A
    // section without presets therefore shows no header.
    for (const auto& file : files)
        presets.push_back ({ .file = file,
                             .name = file.getFileName().upToFirstOccurrenceOf (product::presetExtension, false, true),
                             .sectionHeader = std::exchange (sectionHeader, {}) });
}
} // namespace

PresetList PresetList::scan (const juce::File& folder, Depth depth)
{
    PresetList list;

    if (! folder.isDirectory())
        return list;

    addPresetsIn (folder, list.presets);
    list.rootIndices = { 0, list.size() };

    for (const auto& category : foldersIn (folder))
    {
        // With 2 root presets, a category holding 1 preset of its own and a section of 3 gets the
        // range 2 to 6, end excluded, and the header sits at index 3.
        const auto start = list.size();
        const auto sections = depth == Depth::categoriesAndSections ? foldersIn (category) : juce::Array<juce::File>();

        addPresetsIn (category, list.presets);

        for (const auto& section : sections)
            addPresetsIn (section, list.presets, section.getFileName());

        if (list.size() > start || ! sections.isEmpty())
            list.categories.push_back ({ .name = category.getFileName(), .indices = { start, list.size() } });
    }

    return list;
}

int PresetList::indexOf (const juce::File& file) const
{
    const auto found =
        std::find_if (presets.begin(), presets.end(), [&] (const auto& preset) { return preset.file == file; });
    return found == presets.end() ? -1 : (int) (found - presets.begin());
}
