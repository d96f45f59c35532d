/*
 * Turns a recorded Description into indented text for people. Package lines come first, then, for
 * each effect, its names, categories, factory procedures, meters and numbered components with
 * their fields, properties and process-procedure count. Four-character codes print quoted when all
 * four bytes are printable and as eight-digit hexadecimal otherwise. printParameters is separate:
 * it queries a created instance's parameter interface once per identifier, and prints nothing when
 * the instance has no such interface.
 */
#include "DescriptionPrinter.h"

#include "AAX_CString.h"

#include "AAX_Enums.h"

#include <iomanip>
#include <sstream>

namespace aaxhost
{
namespace
{
const char* kindName(FieldRecord::Kind kind)
{
    // The switch names every Kind; the fallback "?" only answers a value cast in from outside the
    // enumerators.
    switch (kind)
    {
    case FieldRecord::Kind::audioIn:
        return "audio input";
    case FieldRecord::Kind::audioOut:
        return "audio output";
    case FieldRecord::Kind::bufferLength:
        return "buffer length";
    case FieldRecord::Kind::sampleRate:
        return "sample rate";
    case FieldRecord::Kind::clock:
        return "clock";
    case FieldRecord::Kind::sideChainIn:
        return "side-chain input";
    case FieldRecord::Kind::dataInPort:
        return "data-in port";
    case FieldRecord::Kind::auxOutputStem:
        return "auxiliary output";
    case FieldRecord::Kind::privateData:
        return "private data";
    case FieldRecord::Kind::temporaryData:
        return "temporary data";
    case FieldRecord::Kind::dmaInstance:
        return "DMA instance";
    case FieldRecord::Kind::meters:
        return "meter taps";
    case FieldRecord::Kind::midiNode:
        return "MIDI node";
    case FieldRecord::Kind::reserved:
        return "reserved";
    }
    return "?";
}

// Always eight upper-case digits with leading zeros: 255 prints as 0x000000FF.
std::string hex(uint32_t value)
{
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << value;
    return out.str();
}
} // namespace

std::string DescriptionPrinter::fourCharacterCode(uint32_t code)
{
    std::string text;
    // Takes the bytes from most significant to least, so 0x41424344 reads A, B, C, D and prints as
    // 'ABCD'.
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        const auto character = static_cast<char>((code >> shift) & 0xFFu);
        // Any byte outside printable ASCII abandons the text and prints the whole code in hex.
        // Where char is signed, bytes above 0x7F come out negative and fail the first test too.
        if (character < 0x20 || character > 0x7E)
            return hex(code);
        text += character;
    }
    return "'" + text + "'";
}

namespace
{
// The names of the properties a plug-in description commonly sets, for the reader.
std::string propertyName(int32_t property)
{
    // The answer carries its own leading space and parentheses so the caller appends it directly;
    // unknown properties give an empty string and print as the bare number.
    switch (property)
    {
    case AAX_eProperty_ManufacturerID:
        return " (manufacturer ID)";
    case AAX_eProperty_ProductID:
        return " (product ID)";
    case AAX_eProperty_PlugInID_Native:
        return " (native plug-in ID)";
    case AAX_eProperty_PlugInID_AudioSuite:
        return " (AudioSuite plug-in ID)";
    case AAX_eProperty_InputStemFormat:
        return " (input stem format)";
    case AAX_eProperty_OutputStemFormat:
        return " (output stem format)";
    case AAX_eProperty_NativeAudioBufferLength:
        return " (native audio buffer length)";
    case AAX_eProperty_CanBypass:
        return " (can bypass)";
    case AAX_eProperty_SupportsSideChainInput:
        return " (side-chain input)";
    case AAX_eProperty_Constraint_MultiMonoSupport:
        return " (multi-mono support)";
    default:
        return "";
    }
}
} // namespace

void DescriptionPrinter::print(std::ostream& out, const Description& description)
{
    out << "manufacturer: " << description.manufacturer << '\n';
    for (const std::string& name : description.packageNames)
        out << "package name: " << name << '\n';
    out << "package version: " << hex(description.packageVersion) << '\n';

    for (const auto& effect : description.effects)
    {
        out << "effect: " << effect->identifier << '\n';
        for (const std::string& name : effect->names)
            out << "  name: " << name << '\n';
        for (const uint32_t category : effect->categories)
            out << "  category: " << category << '\n';
        // Every selector other than the GUI one is labelled as effect parameters; the pointer
        // itself is not printed.
        for (const auto& [selector, pointer] : effect->procedures)
            out << "  factory procedure: selector " << selector
                << (selector == kAAX_ProcPtrID_Create_EffectGUI ? " (GUI)" : " (effect parameters)") << '\n';
        for (const MeterRecord& meter : effect->meters)
            out << "  meter: " << fourCharacterCode(meter.identifier) << ' ' << meter.name << '\n';

        // Components are numbered from 1 in registration order, while each field prints the index
        // it was declared with.
        int number = 0;
        for (const auto& component : effect->components)
        {
            out << "  component " << ++number << ":\n";
            for (const FieldRecord& field : component->fields)
            {
                out << "    field " << field.index << ": " << kindName(field.kind);
                // Size and option are printed only for data ports and private data; the second
                // word tells which of the two meanings the option has.
                if (field.kind == FieldRecord::Kind::dataInPort ||
                    field.kind == FieldRecord::Kind::privateData)
                    out << ", " << field.size << " bytes, "
                        << (field.kind == FieldRecord::Kind::dataInPort ? "type " : "options ")
                        << field.option;
                if (!field.name.empty())
                    out << ", " << field.name;
                out << '\n';
            }
            // Only the first process procedure's properties are listed, in the order they were
            // first set; a component without procedures lists none.
            for (const auto& [property, value] : component->properties().values)
            {
                out << "    property " << property << propertyName(property) << ": ";
                // Identifiers print as four-character codes, stem formats as hex plus the channel
                // count the SDK macro derives, and everything else as a plain integer.
                switch (property)
                {
                case AAX_eProperty_ManufacturerID:
                case AAX_eProperty_ProductID:
                case AAX_eProperty_PlugInID_Native:
                case AAX_eProperty_PlugInID_AudioSuite:
                    out << fourCharacterCode(static_cast<uint32_t>(value));
                    break;
                case AAX_eProperty_InputStemFormat:
                case AAX_eProperty_OutputStemFormat:
                    out << hex(static_cast<uint32_t>(value)) << " (" << AAX_STEM_FORMAT_CHANNEL_COUNT(value)
                        << " channels)";
                    break;
                default:
                    out << value;
                }
                out << '\n';
            }
            // The count includes procedures of other processor types, which are not otherwise
            // shown.
            out << "    process procedures: " << component->processProcs.size() << '\n';
        }
    }
}
void DescriptionPrinter::printParameters(std::ostream& out, const PluginInstance& instance)
{
    const auto* parameters = instance.parameters();
    // Without a parameter interface not even the count line is written.
    if (parameters == nullptr)
        return;
    const std::vector<std::string> identifiers = instance.parameterIDs();
    out << "parameters: " << identifiers.size() << '\n';
    for (const std::string& identifier : identifiers)
    {
        const char* const id = identifier.c_str();
        // The outputs are initialised before the queries, so anything a query leaves unset prints
        // as these defaults.
        AAX_CString name;
        int32_t steps = 0;
        double defaultValue = 0.0;
        AAX_EParameterType type = AAX_eParameterType_Continuous;
        AAX_CString defaultText;
        parameters->GetParameterName(id, &name);
        parameters->GetParameterNumberOfSteps(id, &steps);
        parameters->GetParameterDefaultNormalizedValue(id, &defaultValue);
        parameters->GetParameterType(id, &type);
        // The default's text is the plug-in's own formatting of the normalised default, with 64
        // passed as the length limit.
        parameters->GetParameterStringFromValue(id, defaultValue, &defaultText, 64);
        out << "  " << identifier << ": " << name.Get() << ", " << steps << " steps, "
            << (type == AAX_eParameterType_Discrete ? "discrete" : "continuous") << ", default "
            << defaultValue << " (" << defaultText.Get() << ")\n";
    }
}
} // namespace aaxhost
