/*
 * Collects file choosing, opening files and links with the system, and the manuals folder behind
 * get(). get() returns the replacement installed by a ScopedReplacement, or else a static default.
 * ScopedReplacement saves the pointer it overwrites and restores it on destruction, so nested
 * replacements unwind in reverse order.
 */
#include "SystemServices.h"

#include "Alert.h"
#include "DesktopOpener.h"
#include "ProductIdentity.h"

namespace Velnor
{
void SystemServices::chooseFileToSave(std::unique_ptr<juce::FileChooser>& holder, const juce::String& title,
                                      const juce::File& initialFileOrFolder, const juce::String& pattern,
                                      int flags, std::function<void(const juce::File&)> done)
{
    // The previous chooser is released before the new one is made. holder keeps the chooser alive
    // while its dialog is open, and done runs later, once the dialog finishes.
    holder.reset();
    holder = std::make_unique<juce::FileChooser>(title, initialFileOrFolder, pattern, true, false, nullptr);
    holder->launchAsync(flags, [done = std::move(done)](const juce::FileChooser& finished)
                        { done(finished.getResult()); });
}

namespace
{
void openOrReport(const juce::String& target)
{
    DesktopOpener::open(target,
                        [target](bool opened)
                        {
                            // The report uses the same target text that was passed in, whether a
                            // file path or a URL.
                            if (!opened)
                                Alert::showCannotOpen(target, nullptr);
                        });
}
} // namespace

void SystemServices::openWithSystem(const juce::File& fileOrFolder)
{
    openOrReport(fileOrFolder.getFullPathName());
}

void SystemServices::openInBrowser(const juce::URL& url)
{
    openOrReport(url.toString(true));
}

juce::File SystemServices::userManualsFolder()
{
    return ProductIdentity::userManualsFolder;
}

SystemServices& SystemServices::get()
{
    if (auto* replacement = current())
        return *replacement;

    static SystemServices desktop;
    return desktop;
}

SystemServices*& SystemServices::current()
{
    static SystemServices* replacement = nullptr;
    return replacement;
}

SystemServices::ScopedReplacement::ScopedReplacement(SystemServices& replacement) : previous(current())
{
    current() = &replacement;
}

SystemServices::ScopedReplacement::~ScopedReplacement()
{
    current() = previous;
}
} // namespace Velnor
