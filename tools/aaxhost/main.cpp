#include "AaxHostCommand.h"
#include "StagedFiles.h"

#include <iostream>

int main(int argc, char* argv[])
{
    // Ctrl+C, a closed terminal or kill during a write leave no temporary file behind.
    StagedFiles::removeOnSignals();
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));
    return AaxHostCommand::run(arguments, TSB_AAX_MODULE_PATH, std::cout, std::cerr);
}
