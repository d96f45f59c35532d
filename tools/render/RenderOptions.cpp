/*
 * Parses and checks the render tools' command line. parse resets the options and reads the
 * arguments in pairs: each file option is resolved to a path, and each --set is split into a name
 * and a value from 0 to 1. checkFilesApart compares files by device and inode, or, for a file not
 * yet made, by the path a write would produce. This keeps every output apart from the inputs and
 * from the other outputs, except for an input that an output updates. checkNames and
 * unknownParameter give the wording used for parameter names the plug-in does not know.
 */
#include "RenderOptions.h"

#include "SafeFileWriter.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include <sys/stat.h>

namespace
{
// getChildFile returns an absolute argument unchanged, so only relative paths depend on the
// working directory.
juce::File fileFromArgument(const juce::String& argument)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(argument);
}

// The whole text must be one finite number; "0.5x" or "nan" are mistakes, not 0.5 or 0.
bool parseUnitValue(const juce::String& text, float& value)
{
    // Surrounding spaces are allowed; for example, " 0.25 " parses as 0.25.
    const auto trimmed = text.trim();
    const char* begin = trimmed.toRawUTF8();
    const char* end = begin + trimmed.getNumBytesAsUTF8();
    double number = 0.0;
    const auto result = std::from_chars(begin, end, number);

    // ptr must reach end, so trailing text is refused; isfinite refuses "inf" and "nan", which
    // from_chars would otherwise accept.
    if (trimmed.isEmpty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return false;

    // A finite number outside the range is refused too; for example, "1.5" fails here.
    if (number < 0.0 || number > 1.0)
        return false;

    value = static_cast<float>(number);
    return true;
}

// What tells one file from another: its device and inode where it is there (a hard link is the
// same file), where it is not yet the file a write to it would make.
struct FileIdentity
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    juce::String path;

    explicit FileIdentity(const juce::File& file)
    {
        struct stat info = {};
        // stat follows symbolic links, so a link and the file it points to have the same identity.
        if (::stat(file.getFullPathName().toRawUTF8(), &info) == 0)
        {
            exists = true;
            device = info.st_dev;
            inode = info.st_ino;
            return;
        }
        // A missing file is compared by the path that SafeFileWriter::fileWrittenFor gives for it.
        path = SafeFileWriter::fileWrittenFor(file).getFullPathName();
    }

    bool operator==(const FileIdentity& other) const
    {
        // An existing file never equals a missing one, whatever their paths.
        return exists == other.exists &&
               (exists ? device == other.device && inode == other.inode : path == other.path);
    }
};

struct NamedFile
{
    juce::String option;
    // This is a reference to one of the options' own fields, so a NamedFile is only valid while
    // those options exist.
    const juce::File& file;
    // The input an output may update in place.
    juce::String updates = {};
};

// For example, this gives "--out '/tmp/a.wav'".
juce::String named(const NamedFile& file)
{
    return file.option + " '" + file.file.getFullPathName() + "'";
}
} // namespace

bool RenderOptions::isDemo() const
{
    return inputFile == juce::File() && outputFile == juce::File() && saveStateFile == juce::File() &&
           savePresetFile == juce::File();
}

juce::Result RenderOptions::parse(const juce::StringArray& arguments, RenderOptions& options, Input input)
{
    // Resetting first means no value from an earlier parse survives a failed or shorter argument
    // list.
    options = RenderOptions();

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& option = arguments[i];

        // Help does not end the loop, so a malformed argument after it still fails the parse.
        if (option == "--help" || option == "-h")
        {
            options.help = true;
            continue;
        }

        // Giving a file option twice keeps the later path.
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

        // An option given last, or followed by an empty argument, has no value. For example,
        // "--out" alone fails here.
        if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
            return juce::Result::fail(option + " needs a value (see --help)");

        // Pre-incrementing i consumes the value, so the loop continues at the next option.
        const auto& argument = arguments[++i];

        if (fileTarget != nullptr)
        {
            *fileTarget = fileFromArgument(argument);
            continue;
        }

        // Only the name is trimmed here; the value is split at the first '='. For example, "type =
        // 0.5" gives "type" and " 0.5", and "a=b=c" gives the value "b=c", which the number check
        // refuses.
        const auto name = argument.upToFirstOccurrenceOf("=", false, false).trim();
        const auto valueText = argument.fromFirstOccurrenceOf("=", false, false);
        float value = 0.0f;

        if (!argument.containsChar('=') || name.isEmpty())
            return juce::Result::fail("--set needs NAME=VALUE, not '" + argument + "'");

        if (!parseUnitValue(valueText, value))
            return juce::Result::fail("bad value '" + valueText + "' for " + name +
                                      ": expected a number from 0 to 1");

        // Repeated names are all kept, in order, and applied one after another.
        options.settings.emplace_back(name, value);
    }

    // Both rules hold only for Input::rendered; a played input may come without --out.
    if (input == Input::rendered && options.inputFile != juce::File() && options.outputFile == juce::File())
        return juce::Result::fail("--in needs --out to say where the result goes");

    if (input == Input::rendered && options.outputFile != juce::File() && options.inputFile == juce::File())
        return juce::Result::fail("--out needs --in to say what to process");

    return juce::Result::ok();
}

juce::Result RenderOptions::checkFilesApart() const
{
    // There is no output for --in, so --in is never one that an output may update.
    const NamedFile inputs[] = {{"--in", inputFile}, {"--state", stateFile}, {"--preset", presetFile}};
    const NamedFile outputs[] = {{"--out", outputFile},
                                 {"--save-state", saveStateFile, "--state"},
                                 {"--save-preset", savePresetFile, "--preset"}};

    // Each output is checked against every input and then only against later outputs, so each pair
    // of outputs is compared once.
    for (size_t o = 0; o < std::size(outputs); ++o)
    {
        if (outputs[o].file == juce::File())
            continue;
        // The output is looked up with stat once, outside the inner loops.
        const FileIdentity output(outputs[o].file);
        // The input an output updates is skipped. For example, --state s --save-state s passes,
        // while --in s --save-state s is refused.
        for (const auto& input : inputs)
            if (input.file != juce::File() && input.option != outputs[o].updates &&
                FileIdentity(input.file) == output)
                return juce::Result::fail(named(outputs[o]) + " is the same file as " + named(input) +
                                          ": a run does not write over what it reads");
        for (size_t later = o + 1; later < std::size(outputs); ++later)
            if (outputs[later].file != juce::File() && FileIdentity(outputs[later].file) == output)
                return juce::Result::fail(named(outputs[o]) + " and " + named(outputs[later]) +
                                          " are the same file: each output needs a file of its own");
    }
    return juce::Result::ok();
}

juce::Result RenderOptions::checkNames(const juce::StringArray& known) const
{
    // The check stops at the first unknown name, so only that one is reported.
    for (const auto& setting : settings)
        if (!known.contains(setting.first))
            return unknownParameter(setting.first, known);
    return juce::Result::ok();
}

juce::Result RenderOptions::unknownParameter(const juce::String& name, const juce::StringArray& known)
{
    return juce::Result::fail("unknown parameter '" + name + "' (known: " + known.joinIntoString(", ") + ")");
}

// withPresets adds the two preset lines and switches the --set wording; moreOptions goes just
// before the --help line.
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
