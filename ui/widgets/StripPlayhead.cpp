#include "StripPlayhead.h"

namespace Velnor::Animation
{
void StripPlayhead::advance(int frameCount, int holdTicks)
{
    const auto last = frameCount - 1;

    if (!reversing)
    {
        ++currentFrame;
        holdCounter = 0;
        if (currentFrame >= last)
        {
            currentFrame = last;
            reversing = true;
        }
        return;
    }

    ++holdCounter;
    if (holdCounter < holdTicks)
        return;

    // Once the hold is over the counter stays at its limit, so every further tick steps back.
    holdCounter = holdTicks;
    --currentFrame;
    if (currentFrame < 1)
        currentFrame = 1;
    if (currentFrame == 1)
        reversing = false;
}
} // namespace Velnor::Animation
