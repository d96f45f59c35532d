#include "FactoryPresetTable.h"
#include "FactoryPresetWriter.h"

#include <juce_events/juce_events.h>

#include <iostream>

// tsb_presetgen TABLE FOLDER: writes the factory presets of the table into the folder.
int main(int argc, char* argv[])
{
    // The plug-in expects the framework's message thread, as it has inside any host.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    if (argc != 3)
    {
        std::cerr << "usage: tsb_presetgen TABLE FOLDER\n";
        return 2;
    }
    const juce::File table = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile(argv[2]);

    std::vector<FactoryPreset> presets;
    auto result =
        FactoryPresetTable::parse(table.loadFileAsString(), FactoryPresetWriter::variantNames(), presets);
    if (result.wasOk() && presets.empty())
        result = juce::Result::fail("no presets");
    if (result.wasOk())
        result = FactoryPresetWriter::writeAll(presets, folder);
    if (result.failed())
    {
        std::cerr << "tsb_presetgen: " << table.getFileName() << ": " << result.getErrorMessage() << "\n";
        return 1;
    }
    return 0;
}
