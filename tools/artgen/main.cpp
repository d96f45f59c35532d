// Draws the pedal face's artwork: tsb_artgen NAME OUTPUT.png writes one picture as an RGBA
// PNG (the build quantises it to a palette afterwards). Needs no display.

#include "ArtSet.h"
#include "SafeFileWriter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
int usage()
{
    std::cerr << "usage: tsb_artgen NAME OUTPUT.png\n  NAME is one of:";
    for (const auto& entry : ArtSet::entries())
        std::cerr << ' ' << entry.name;
    std::cerr << '\n';
    return 2;
}

// A failed run leaves no half file behind.
bool writePng(const juce::Image& image, const juce::File& file)
{
    juce::MemoryOutputStream png;
    return juce::PNGImageFormat().writeImageToStream(image, png) &&
           SafeFileWriter::writeBytes(file, png.getMemoryBlock()).wasOk();
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return usage();
    const auto* entry = ArtSet::find(argv[1]);
    if (entry == nullptr)
        return usage();

    // Fonts and images use the framework's shared caches, which its shutdown releases.
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto image = entry->draw();
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String(argv[2]));
    if (!writePng(image, output))
    {
        std::cerr << "tsb_artgen: cannot write " << output.getFullPathName() << '\n';
        return 1;
    }
    return 0;
}
