#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours that more than one thing is drawn in. */
namespace Palette
{
inline const juce::Colour accent { 0xff7dd3e2 };
inline const juce::Colour paleAccent { 0xffcaf3fb };
inline const juce::Colour deepBlue { 0xff1838a8 };
inline const juce::Colour alert { 0xffee4266 };

inline const juce::Colour background { 0xff0f1013 };
inline const juce::Colour slate { 0xff94a1ad };
inline const juce::Colour darkSlate { 0xff3c404c };

/** The rim and the floor of a recess, and the line around a control. */
inline const juce::Colour faintEdge { 0x0dffffff };
inline const juce::Colour well { 0x66000000 };
inline const juce::Colour edge { 0x1affffff };
inline const juce::Colour glint { 0x33ffffff };

inline const juce::Colour thumb { 0xff1a1c20 };
inline const juce::Colour thumbRim { 0x3394a1ad };

/** The icons of the header, at rest and under the mouse. */
inline const juce::Colour idleIcon { 0x4c94a1ad };
inline const juce::Colour hoveredIcon { 0x8094a1ad };

/** Colour::withAlpha() for an alpha byte, which as a plain integer would be ambiguous. */
inline juce::Colour withAlpha (juce::Colour colour, juce::uint8 alpha)
{
    return colour.withAlpha (alpha);
}
} // namespace Palette
