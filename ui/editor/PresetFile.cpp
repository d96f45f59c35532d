#include "PresetFile.h"

#include "PatchXml.h"

namespace Velnor
{
namespace
{
bool writeWhole(const juce::XmlElement& document, const juce::File& file)
{
    juce::MemoryOutputStream text;
    document.writeTo(text, {});

    {
        juce::FileOutputStream out(file);

        if (!out.openedOk() || !out.write(text.getData(), text.getDataSize()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    // The stream does not notice a write cut short (a full disk takes only part of the last
    // block), so the file is read back: only what arrived whole may replace a preset.
    juce::MemoryBlock written;
    return file.loadFileAsData(written) && written.matches(text.getData(), text.getDataSize());
}
} // namespace

std::unique_ptr<juce::XmlElement> PresetFile::read(const juce::File& file)
{
    if (!file.existsAsFile() || file.getSize() > maximumSize)
        return nullptr;

    juce::FileInputStream in(file);

    if (!in.openedOk())
        return nullptr;

    return PatchXml::parseDocument(in.readEntireStreamAsString());
}

juce::Result PresetFile::write(const juce::XmlElement& document, const juce::File& target)
{
    const auto name = "'" + target.getFullPathName() + "'";

    if (target.isDirectory())
        return juce::Result::fail(name + " is a folder");

    const auto folder = target.getParentDirectory();

    if (!folder.isDirectory() && folder.createDirectory().failed())
        return juce::Result::fail("the folder '" + folder.getFullPathName() + "' cannot be created");

    // Hidden, so that a temporary left behind by a crash never shows up among the presets.
    juce::TemporaryFile temporary(target, juce::TemporaryFile::useHiddenFile);

    if (!writeWhole(document, temporary.getFile()))
        return juce::Result::fail(name + " cannot be written (is the folder writable, is the disk full?)");

    if (!temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail(name + " cannot be replaced");

    return juce::Result::ok();
}
} // namespace Velnor
