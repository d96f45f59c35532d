#include "RenderCommand.h"
#include "StagedFiles.h"

#include <juce_events/juce_events.h>

#include <iostream>

int main(int argc, char* argv[])
{
    // The plug-in expects the framework's message thread, as it has inside any host.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    // Ctrl+C, a closed terminal or kill during a write leave no temporary file behind.
    StagedFiles::removeOnSignals();

    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));

    return RenderCommand::run(arguments, std::cout, std::cerr);
}
