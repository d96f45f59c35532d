#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

// A home folder of the host's own in the system's temporary folder, removed at the end, with
// the shared content folder inside it: the host started with its environment never reads or
// writes the real home, documents or shared folders, whoever starts the test.
class PrivateHome final
{
public:
    PrivateHome();
    ~PrivateHome();

    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    // The user's preset folder as the host sees it.
    juce::File presetFolder() const;
    // The editor's settings file as the host sees it.
    juce::File settingsFile() const;

    // The variables that point the host here ("NAME=VALUE").
    std::vector<std::string> environment() const;

    // Installs the build's factory presets and manual into the shared folder here; the editor
    // copies the presets into the preset folder when it first opens. Answers whether it worked.
    bool installFactoryContent() const;

private:
    juce::File folder;
    juce::File commonData;
};
