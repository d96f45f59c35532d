#include "Alert.h"

#include "ProductIdentity.h"

#include <utility>

namespace Velnor::Alert
{
namespace
{
const juce::String productDisplayName{"Trivane Sky Biscuit"};

// On the maker's site; built when asked for, as the site's address is another file's object.
juce::String downloadPageUrl()
{
    return ProductIdentity::siteUrl + "downloads/";
}

// On Linux (and the BSDs) the framework's "native" box is its own alert window. Unless the
// default look-and-feel asks for native alerts, a two-button box there reports its first
// button as 1 and its second as 0, the framework's OK/Cancel convention, so a "NO" would
// read as the affirmative 0. Turn that back into the button's position.
Callback resultAsButtonPosition(int numberOfButtons, Callback callback)
{
#if JUCE_LINUX || JUCE_BSD
    if (callback && numberOfButtons == 2 &&
        !juce::LookAndFeel::getDefaultLookAndFeel().isUsingNativeAlertWindows())
        return [inner = std::move(callback)](int result) { inner(result == 1 ? 0 : 1); };
#else
    juce::ignoreUnused(numberOfButtons);
#endif
    return callback;
}

void showBox(const juce::String& title, const juce::String& message, juce::MessageBoxIconType iconType,
             const juce::StringArray& buttons, juce::Component* component, Callback callback)
{
    auto options = juce::MessageBoxOptions().withTitle(title).withIconType(iconType).withMessage(message);
    for (const auto& button : buttons)
        options = options.withButton(button);
    options = options.withAssociatedComponent(component);

    juce::NativeMessageBox::showAsync(options, resultAsButtonPosition(buttons.size(), std::move(callback)));
}
} // namespace

void show(const juce::String& title, const juce::String& message, juce::Component* component,
          Callback callback, juce::MessageBoxIconType iconType)
{
    showBox(title, message, iconType, {"OK"}, component, std::move(callback));
}

void askYesNo(const juce::String& title, const juce::String& message, juce::Component* component,
              Callback callback)
{
    showBox(title, message, juce::MessageBoxIconType::QuestionIcon, {"YES", "NO"}, component,
            std::move(callback));
}

void showNewerPresetVersion(const juce::String& title, juce::Component* component, Callback callback)
{
    show(title,
         "was made using a newer version of " + productDisplayName +
             "\nTo use this preset correctly, please install the newest version from: \n" + downloadPageUrl(),
         component, std::move(callback), juce::MessageBoxIconType::WarningIcon);
}

void confirmPresetOverwrite(const juce::String& presetName, juce::Component* component, Callback callback)
{
    askYesNo(presetName + " is already exist.", "Are you sure you want to overwrite this preset?", component,
             std::move(callback));
}

void showUserManualNotFound(juce::Component* component)
{
    show(productDisplayName, "User Manual not found", component, {}, juce::MessageBoxIconType::WarningIcon);
}

void showCannotOpen(const juce::String& what, juce::Component* component)
{
    show(productDisplayName, "This could not be opened:\n" + what, component, {},
         juce::MessageBoxIconType::WarningIcon);
}

void showImpulseResponsePathTooLong(juce::Component* component)
{
    show("Impulse Response file name or location is too long",
         "Please choose another location with shorter name or location.", component, {},
         juce::MessageBoxIconType::WarningIcon);
}

void showImpulseResponseFormatNotRecognised(juce::Component* component)
{
    show("Impulse Response file format not recognised", "Please choose another file.", component, {},
         juce::MessageBoxIconType::WarningIcon);
}
} // namespace Velnor::Alert
