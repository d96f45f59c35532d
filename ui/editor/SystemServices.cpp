#include "SystemServices.h"

#include "ProductIdentity.h"

namespace Velnor
{
void SystemServices::chooseFileToSave(std::unique_ptr<juce::FileChooser>& holder, const juce::String& title,
                                      const juce::File& initialFolder, const juce::String& pattern, int flags,
                                      std::function<void(const juce::File&)> done)
{
    holder.reset();
    holder = std::make_unique<juce::FileChooser>(title, initialFolder, pattern, true, false, nullptr);
    holder->launchAsync(flags, [done = std::move(done)](const juce::FileChooser& finished)
                        { done(finished.getResult()); });
}

void SystemServices::openWithSystem(const juce::File& fileOrFolder)
{
    fileOrFolder.startAsProcess({});
}

void SystemServices::openInBrowser(const juce::URL& url)
{
    url.launchInDefaultBrowser();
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
