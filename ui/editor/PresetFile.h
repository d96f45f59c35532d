#pragma once

#include "RegularFileReader.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace Velnor
{
// Reading and writing single preset files. A preset is read whole or not at all, and written so
// that the file on disk is either the old one or the complete new one, never a mixture.
class PresetFile final
{
public:
    PresetFile() = delete;

    // Presets are a few hundred bytes; anything far larger is not one and is not read into
    // memory.
    static constexpr juce::int64 maximumSize = RegularFileReader::smallFileLimit;

    // The document in the file, or null when the file cannot be read, is not a regular file (a
    // device or a pipe placed among the presets), is too large or does not hold one complete XML
    // document.
    static std::unique_ptr<juce::XmlElement> read(const juce::File& file);

    // Writes the document through a temporary file beside the target, which then replaces the
    // target (a link is written through and stays a link). Missing folders on the way are
    // created. On failure an existing target is left as it was and the result says why.
    static juce::Result write(const juce::XmlElement& document, const juce::File& target);

    // The temporary file the writer (SafeFileWriter) uses for target: a new name beside it, "." +
    // the target's name + "_temp" + hexadecimal digits (and a number should that name be taken) +
    // its extension.
    static juce::File temporaryFor(const juce::File& target);

    // Whether the file bears a name temporaryFor() gives. After a crash during a save such a
    // file stays behind; the leading dot hides it only where the system hides dot files, and
    // on Windows it would otherwise show up among the presets.
    static bool isTemporary(const juce::File& file);
};
} // namespace Velnor
