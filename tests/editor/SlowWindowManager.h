#pragma once

#include <array>
#include <chrono>
#include <memory>

namespace tsbtest
{
// A window manager as a busy machine makes one: on a display that has none, it takes the
// requests a window manager takes for top-level windows (map, move, resize, restack) and grants
// each one as asked and in order, but after each move or resize it waits a while before it
// looks at the next request. A program then hears of each of its own geometry requests long
// after it made the next ones. Windows it maps get empty frame extents, as a real window
// manager's frameless windows do, and the keyboard focus; a request that changes nothing is
// answered with the window's unchanged place and size, as a real window manager answers it.
class SlowWindowManager final
{
public:
    explicit SlowWindowManager(std::chrono::milliseconds pauseAfterEachGeometryChange);
    ~SlowWindowManager();

    SlowWindowManager(const SlowWindowManager&) = delete;
    SlowWindowManager& operator=(const SlowWindowManager&) = delete;

    // False when it could not take the display: no display, or a window manager is there already.
    bool running() const;
    // Whether it has had nothing to do since `quiet` ago: every request made before then granted.
    bool idleFor(std::chrono::milliseconds quiet) const;

    // Where a window is on the screen and how large, as the display has it: x, y, width, height
    // (all 0 when there is no such window).
    static std::array<int, 4> geometryOnTheDisplay(unsigned long window);

private:
    struct State;
    std::unique_ptr<State> state;
};
} // namespace tsbtest
