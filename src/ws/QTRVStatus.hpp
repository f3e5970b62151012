/*
 * Holds the fixed wording of the status messages as compile-time constants with no state, so that
 * connectors can pass them straight to the status bar.
 */
#pragma once

namespace ws {

/// The texts of the status bar.
struct QTRVStatus {
    static constexpr const char* CONNECTION_ERROR =
        "Error contacting service. Please check your internet connection.";
    static constexpr const char* CONNECTING = "Connecting to service...";
    static constexpr const char* LOGGING_IN = "Logging in...";
    static constexpr const char* LOGGING_OUT = "Logging out...";
    static constexpr const char* RETRIEVING_SAVE = "Retrieving previous save...";
    static constexpr const char* SAVING = "Saving...";
};

} // namespace ws
