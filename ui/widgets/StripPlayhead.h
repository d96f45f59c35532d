#pragma once

namespace Velnor::Animation
{
// Where the film-strip animation stands: it plays frames 1 to the last forward, one per tick,
// holds the last frame for a number of ticks, plays back to frame 1 and starts again. Frame 0
// (the still picture) is never shown.
class StripPlayhead final
{
public:
    // One timer tick for a strip of frameCount frames that holds its end for holdTicks ticks.
    void advance(int frameCount, int holdTicks);

    int getCurrentFrame() const noexcept { return currentFrame; }

private:
    int currentFrame = 1;
    int holdCounter = 0;
    bool reversing = false;
};
} // namespace Velnor::Animation
