// EndSignals: the system's requests to end the game (SIGHUP when its terminal closes, SIGTERM from a
// shutdown or a session manager, SIGINT from Ctrl+C). Each only marks the request; the run loop sees
// it after the frame, writes the store and ends with status 0, in a window, a kiosk or headless. The
// game catches them from its start; SDL leaves a handler that is there already in place.
#pragma once

namespace nk {

void catchEndSignals();
// The signal that asked the game to end; 0 when none has.
int endSignal();

}  // namespace nk
