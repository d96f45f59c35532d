/*
 * Renders the demo phrase once and sends a copy through each variant. Every result is written
 * under a numbered name and reported with its levels.
 */
#include "DemoRender.h"

#include "AudioFileIO.h"
#include "DemoPhrase.h"
#include "LevelReport.h"

namespace
{
juce::String fileNameFor(int variant, const juce::String& name)
{
    auto slug = name.toLowerCase().retainCharacters("abcdefghijklmnopqrstuvwxyz0123456789 ").trim();
    // For variant 0 named "Tri Ref" this gives "01-tri-ref.wav": the name is lowercased, anything
    // but letters, digits and spaces is dropped, and spaces become dashes.
    return juce::String(variant + 1).paddedLeft('0', 2) + "-" + slug.replaceCharacter(' ', '-') + ".wav";
}
} // namespace

juce::Result DemoRender::run(const VariantRenderer& renderVariant, std::ostream& out)
{
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile("out");
    // A folder that already exists counts as created.
    if (auto created = folder.createDirectory(); created.failed())
        return juce::Result::fail("cannot create folder '" + folder.getFullPathName() +
                                  "': " + created.getErrorMessage());

    const auto phrase = DemoPhrase::render(DemoPhrase::defaultSampleRate);
    for (int variant = 0; variant < numVariants; ++variant)
    {
        // Spreads the variants evenly over 0 to 1: with ten, variant 0 is 0, variant 4 is 4/9
        // (about 0.444) and variant 9 is 1.
        const float typeValue = static_cast<float>(variant) / (numVariants - 1);
        auto audio = phrase;
        juce::String name;
        if (auto result = renderVariant(typeValue, audio, DemoPhrase::defaultSampleRate, name);
            result.failed())
            return result;

        const auto file = folder.getChildFile(fileNameFor(variant, name));
        if (auto result = AudioFileIO::writeWav(file, audio, DemoPhrase::defaultSampleRate); result.failed())
            return result;
        out << LevelReport::demoFile(name, file, audio) << "\n";
    }
    return juce::Result::ok();
}
