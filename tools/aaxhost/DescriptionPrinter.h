#pragma once

#include "Description.h"

#include <ostream>

namespace aaxhost
{
// Writes what a module registered, in a form meant for people: effects, names, codes,
// components with their context fields and properties.
class DescriptionPrinter final
{
public:
    static void print(std::ostream& out, const Description& description);
    // 'VNR_' for 0x564E525F; non-printable codes as hexadecimal.
    static std::string fourCharacterCode(uint32_t code);
};
} // namespace aaxhost
