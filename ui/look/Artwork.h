#pragma once

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** Loaders for the embedded artwork. Each takes a resource of BinaryData and its size. Message thread only. */
namespace Artwork
{
juce::Image image (const char* data, int size);
std::unique_ptr<juce::Drawable> drawing (const char* data, int size);

/** The shape of a drawing, for an icon that is filled in a colour of the caller's choice. */
juce::Path outline (const char* data, int size);
} // namespace Artwork
