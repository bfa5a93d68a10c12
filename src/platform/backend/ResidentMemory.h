// How much memory the process holds in RAM right now (its resident set), for the frame trace and
// the benchmarks. Linux reads it from /proc; elsewhere it is unknown.
#pragma once

namespace nk {

// Mebibytes resident now; a negative number when this system does not say.
double residentMebibytes();

}  // namespace nk
