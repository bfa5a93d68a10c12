/*
 * Reads the resident page count from /proc and converts it to mebibytes.
 */
#include "platform/backend/ResidentMemory.h"

#include <cstdio>
#include <unistd.h>

namespace nk {

double residentMebibytes() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long pages = 0, resident = 0;
    const bool read = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
    std::fclose(f);
    if (!read) return -1;
    // For example, 25600 pages of 4096 bytes make 100 MiB.
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace nk
