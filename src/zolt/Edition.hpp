#pragma once

namespace zolt {

/// What tells the three programs apart.
struct Edition {
    /// Without the learning platform: no sign-in and no request.
    bool standAlone = true;
    /// With the developer bar and the developer panel.
    bool developer = false;

    /// That of the running program.
    static Edition current;
};

inline Edition Edition::current;

} // namespace zolt
