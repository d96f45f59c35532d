#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace Velnor
{
// What the editor asks of the desktop around it: a save dialog, showing a file or folder with
// the system's own application, the web browser, and the folder where the installed manuals
// live. Everything goes through one replaceable object so that tests can stand in for the
// desktop without opening dialogs, file managers or browsers, and without touching the
// machine-wide folders.
class SystemServices
{
public:
    SystemServices() = default;
    virtual ~SystemServices() = default;

    // Puts a new save dialog (the system's own where there is one) into holder, which keeps it
    // until it is replaced, and shows it; it starts in initialFileOrFolder, or in a file's
    // folder with its name filled in. flags are the framework's file browser flags. done later
    // receives the chosen file, or an empty file when the dialog was cancelled.
    virtual void chooseFileToSave(std::unique_ptr<juce::FileChooser>& holder, const juce::String& title,
                                  const juce::File& initialFileOrFolder, const juce::String& pattern,
                                  int flags, std::function<void(const juce::File&)> done);

    // Opens a document with its default application, or a folder in the file manager; returns
    // at once. When the system cannot open it, an alert names it.
    virtual void openWithSystem(const juce::File& fileOrFolder);

    // The same for a web address.
    virtual void openInBrowser(const juce::URL& url);

    // The machine-wide folder of the maker's user manuals.
    virtual juce::File userManualsFolder();

    // The services in use: the desktop's own unless a replacement is in place.
    static SystemServices& get();

    // Puts other services in place for as long as it lives (message thread only).
    class ScopedReplacement final
    {
    public:
        explicit ScopedReplacement(SystemServices& replacement);
        ~ScopedReplacement();

    private:
        SystemServices* previous;

        JUCE_DECLARE_NON_COPYABLE(ScopedReplacement)
    };

private:
    static SystemServices*& current();

    JUCE_DECLARE_NON_COPYABLE(SystemServices)
};
} // namespace Velnor
