#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The presets in a folder, in the order in which they are browsed: those at its root, then each category folder's. */
struct PresetList
{
    enum class Depth
    {
        categories,

        /** A category's own presets are followed by those of each folder inside it. */
        categoriesAndSections
    };

    struct Preset
    {
        juce::File file;
        juce::String name;

        /** Set on the first preset of a section. */
        juce::String sectionHeader;
    };

    struct Category
    {
        juce::String name;
        juce::Range<int> indices;
    };

    static PresetList scan (const juce::File& folder, Depth depth);

    int size() const { return (int) presets.size(); }

    /** -1 for a file that is not in the list. */
    int indexOf (const juce::File& file) const;

    std::vector<Preset> presets;
    juce::Range<int> rootIndices;
    std::vector<Category> categories;
};
