// The page's own events, which come while no frame runs: a hidden tab gets no frames at all, so its
// hiding is taken straight from the browser.
#pragma once

namespace nk {

class World;

// While the page is hidden the world is paused, as a desktop window sent to the background: the
// store saves at once and the sound stops. Closing the page saves the store too.
void followPageEvents(World& world);

}  // namespace nk
