/*
 * Turns parsed factory presets into preset files by running the real processor through
 * PluginSession. variantNames and writeAll each open their own session and look up the circuit
 * variant's choice parameter by its name. writeAll then removes the folder's old preset files and,
 * preset by preset, sets the table's values on a fresh session and saves through the processor's
 * own preset save.
 */
#include "FactoryPresetWriter.h"

#include "PluginSession.h"
#include "SharedConstantsProduct.h"

namespace
{
// The circuit variant's parameter: its choices name the variants.
juce::AudioParameterChoice* typeParameter(PluginSession& session)
{
    // Returns the first choice parameter named "type", or nullptr when there is none.
    for (auto* parameter : session.plugin().getParameters())
        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*>(parameter);
            choice != nullptr && choice->getName(64) == "type")
            return choice;
    return nullptr;
}
} // namespace

juce::StringArray FactoryPresetWriter::variantNames()
{
    PluginSession session;
    const auto* type = typeParameter(session);
    // Without that parameter the list is empty, so the table parser is given no variant names.
    return type != nullptr ? type->choices : juce::StringArray();
}

juce::Result FactoryPresetWriter::writeAll(const std::vector<FactoryPreset>& presets,
                                           const juce::File& folder)
{
    if (!folder.createDirectory())
        return juce::Result::fail("cannot create '" + folder.getFullPathName() + "'");
    // Only files with the preset extension directly in the folder are removed; other files and
    // subfolders stay.
    for (const auto& stale : folder.findChildFiles(juce::File::findFiles, false, "*." + presetFileExtension))
        if (!stale.deleteFile())
            return juce::Result::fail("cannot remove '" + stale.getFullPathName() + "'");

    for (const auto& preset : presets)
    {
        // A fresh processor for every preset: nothing of the one before can leak into it.
        PluginSession session;
        const auto* type = typeParameter(session);
        if (type == nullptr)
            return juce::Result::fail("the processor has no circuit variant parameter");
        // The type parameter takes the variant's index mapped into 0 to 1 by its range: with ten
        // choices (0 to 9), variant 3 becomes 3/9, about 0.333. onBypass and oversampling get the
        // same fixed value in every preset.
        const std::pair<const char*, std::optional<float>> values[] = {
            {"onBypass", 1.0f},
            {"inputVol", preset.inputVol},
            {"type", type->getNormalisableRange().convertTo0to1(static_cast<float>(preset.variant))},
            {"sustain", preset.sustain},
            {"tone", preset.tone},
            {"level", preset.level},
            {"dryWet", preset.dryWet},
            {"oversampling", 0.0f},
        };
        // What the table leaves out stays at the fresh processor's default.
        for (const auto& [name, value] : values)
        {
            if (!value.has_value())
                continue;
            // The first value the session refuses ends the run, and the presets saved before it
            // stay in the folder.
            if (auto set = session.setParameter(name, *value); set.failed())
                return set;
        }
        const auto file = folder.getChildFile(preset.name + "." + presetFileExtension);
        if (auto saved = session.savePreset(file); saved.failed())
            return saved;
    }
    return juce::Result::ok();
}
