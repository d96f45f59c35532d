/*
 * Gives block modules a default name that subclass constructors overwrite.
 */
#include "FxModuleBase.h"

FxModuleBase::FxModuleBase()
{
    name = "FxModuleBase";
}
