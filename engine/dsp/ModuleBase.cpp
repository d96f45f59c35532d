/*
 * Gives per-sample modules a default name that subclass constructors overwrite.
 */
#include "ModuleBase.h"

ModuleBase::ModuleBase()
{
    name = "ModuleBase";
}
