#pragma once

#include "Description.h"
#include "PluginInstance.h"

#include <ostream>

namespace aaxhost
{
// Writes what a module registered, in a form meant for people: effects, names, codes,
// components with their context fields and properties.
class DescriptionPrinter final
{
public:
    static void print(std::ostream& out, const Description& description);
    // The host parameters of a created instance: identifier, name, steps, default, type and the
    // default's text as the plug-in shows it.
    static void printParameters(std::ostream& out, const PluginInstance& instance);
    // 'VNR_' for 0x564E525F; non-printable codes as hexadecimal.
    static std::string fourCharacterCode(uint32_t code);
};
} // namespace aaxhost
