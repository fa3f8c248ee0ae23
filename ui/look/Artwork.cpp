/*
 * Decodes embedded image data. Bitmaps go through JUCE's ImageCache, while drawings are parsed
 * anew on each call, including for outline().
 */
#include "ui/look/Artwork.h"

namespace Artwork
{
juce::Image image (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}

std::unique_ptr<juce::Drawable> drawing (const char* data, int size)
{
    return juce::Drawable::createFromImageData (data, (size_t) size);
}

juce::Path outline (const char* data, int size)
{
    return drawing (data, size)->getOutlineAsPath();
}
} // namespace Artwork
