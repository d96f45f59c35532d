/*
 * Default bodies for the helper root: the rate is stored, reset does nothing.
 */
#include "CommonBase.h"

void CommonBase::setSampleRate(float rate)
{
    sampleRate = rate;
}

// Helpers that keep history override this to clear it.
void CommonBase::reset() {}
