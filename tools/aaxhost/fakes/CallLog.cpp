/*
 * Writes a UID into a log stream as braced hexadecimal groups of 8, 4, 4, 4 and 12 digits taken
 * from its fields.
 */
#include "CallLog.h"

#include <cstdio>

void aaxhost::CallLog::put(std::ostringstream& out, const acfUID& uid)
{
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", uid.Data1,
                  uid.Data2, uid.Data3, uid.Data4[0], uid.Data4[1], uid.Data4[2], uid.Data4[3], uid.Data4[4],
                  uid.Data4[5], uid.Data4[6], uid.Data4[7]);
    out << text;
}
