#pragma once

// What the program costs the machine.
namespace platform {

/// The milliseconds for which the calling thread has kept a processor busy.
double threadProcessorTime();

/// The memory that the process occupies now; 0 when the system does not tell.
double residentMegabytes();

} // namespace platform
