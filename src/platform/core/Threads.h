// Whether this build may start threads. A page in the browser has none: the game is built without
// the browser's worker threads, since waiting on one blocks the whole page.
#pragma once

namespace nk {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace nk
