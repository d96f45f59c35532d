#pragma once

#include <string>

// The temporary folder that HOME and the XDG folders point at for the whole test program.
// It is set up before any static object of the program is built, because the product's
// folders are resolved at load, and removed when the program ends.
const std::string& temporaryHome();
