#pragma once

#include <juce_core/juce_core.h>

/** An empty folder that is the home folder for the length of the running test. */
juce::File testHome();

/** A file of the project, by its path from the root. */
juce::File projectFile (const juce::String& path);

inline juce::File writeFile (const juce::File& file, const juce::String& text)
{
    if (! file.create() || ! file.replaceWithText (text, false, false, nullptr))
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());

    return file;
}

namespace juce
{
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << text.quoted();
}
inline void PrintTo (const StringArray& texts, std::ostream* stream)
{
    *stream << texts.joinIntoString (" | ");
}
inline void PrintTo (const File& file, std::ostream* stream)
{
    *stream << file.getFullPathName().quoted();
}
} // namespace juce
