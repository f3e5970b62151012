/*
 * Asks Linux for the thread's processor time and the process's resident memory.
 */
#include "platform/runtime/ProcessUsage.hpp"

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace platform {

double threadProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The second field counts resident pages; if the file cannot be read, it stays 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace platform
