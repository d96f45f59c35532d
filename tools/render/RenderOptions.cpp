#include "RenderOptions.h"

#include <charconv>
#include <cmath>

namespace
{
juce::File fileFromArgument(const juce::String& argument)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(argument);
}

// The whole text must be one finite number; "0.5x" or "nan" are mistakes, not 0.5 or 0.
bool parseUnitValue(const juce::String& text, float& value)
{
    const auto trimmed = text.trim();
    const char* begin = trimmed.toRawUTF8();
    const char* end = begin + trimmed.getNumBytesAsUTF8();
    double number = 0.0;
    const auto result = std::from_chars(begin, end, number);

    if (trimmed.isEmpty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return false;

    if (number < 0.0 || number > 1.0)
        return false;

    value = static_cast<float>(number);
    return true;
}
} // namespace

bool RenderOptions::isDemo() const
{
    return inputFile == juce::File() && outputFile == juce::File() && saveStateFile == juce::File() &&
           savePresetFile == juce::File();
}

juce::Result RenderOptions::parse(const juce::StringArray& arguments, RenderOptions& options, Input input)
{
    options = RenderOptions();

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& option = arguments[i];

        if (option == "--help" || option == "-h")
        {
            options.help = true;
            continue;
        }

        juce::File* fileTarget = option == "--in"            ? &options.inputFile
                                 : option == "--out"         ? &options.outputFile
                                 : option == "--preset"      ? &options.presetFile
                                 : option == "--state"       ? &options.stateFile
                                 : option == "--save-state"  ? &options.saveStateFile
                                 : option == "--save-preset" ? &options.savePresetFile
                                                             : nullptr;
        const bool isSet = option == "--set";

        if (fileTarget == nullptr && !isSet)
            return juce::Result::fail("unknown argument '" + option + "' (see --help)");

        if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
            return juce::Result::fail(option + " needs a value (see --help)");

        const auto& argument = arguments[++i];

        if (fileTarget != nullptr)
        {
            *fileTarget = fileFromArgument(argument);
            continue;
        }

        const auto name = argument.upToFirstOccurrenceOf("=", false, false).trim();
        const auto valueText = argument.fromFirstOccurrenceOf("=", false, false);
        float value = 0.0f;

        if (!argument.containsChar('=') || name.isEmpty())
            return juce::Result::fail("--set needs NAME=VALUE, not '" + argument + "'");

        if (!parseUnitValue(valueText, value))
            return juce::Result::fail("bad value '" + valueText + "' for " + name +
                                      ": expected a number from 0 to 1");

        options.settings.emplace_back(name, value);
    }

    if (input == Input::rendered && options.inputFile != juce::File() && options.outputFile == juce::File())
        return juce::Result::fail("--in needs --out to say where the result goes");

    if (input == Input::rendered && options.outputFile != juce::File() && options.inputFile == juce::File())
        return juce::Result::fail("--out needs --in to say what to process");

    return juce::Result::ok();
}

juce::Result RenderOptions::checkNames(const juce::StringArray& known) const
{
    for (const auto& setting : settings)
        if (!known.contains(setting.first))
            return unknownParameter(setting.first, known);
    return juce::Result::ok();
}

juce::Result RenderOptions::unknownParameter(const juce::String& name, const juce::StringArray& known)
{
    return juce::Result::fail("unknown parameter '" + name + "' (known: " + known.joinIntoString(", ") + ")");
}

juce::String RenderOptions::usage(const juce::String& program, bool withPresets,
                                  const juce::String& moreOptions)
{
    juce::String text =
        "Usage: " + program +
        " [options]\n"
        "\n"
        "Without --in/--out (and without --save-*), renders a built-in plucked-string phrase\n"
        "through each of the ten circuit variants into out/ as 32-bit float WAV files.\n"
        "\n"
        "  --in FILE.wav           input file (mono or stereo)\n"
        "  --out FILE.wav          where to write the processed audio (32-bit float WAV)\n"
        "  --state FILE            start from a saved host state\n";
    if (withPresets)
        text << "  --preset FILE.vtsbp     apply a preset file (after --state)\n";
    text << "  --set NAME=VALUE        set a parameter to a normalised value from 0 to 1 (after\n"
         << (withPresets
                 ? "                          --state and --preset; may be repeated). Names: onBypass,\n"
                 : "                          --state; may be repeated). Names: onBypass,\n")
         << "                          inputVol, type, sustain, tone, level, dryWet, oversampling\n"
            "  --save-state FILE       write the resulting host state\n";
    if (withPresets)
        text << "  --save-preset FILE      write the resulting settings as a preset file\n";
    text << moreOptions << "  --help                  show this text\n";
    return text;
}
