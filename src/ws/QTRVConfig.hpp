#pragma once

#include "ws/Base.hpp"

namespace platform {
class Xml;
}

namespace ws {

/// The settings of the platform client, as content/config/DeziConfig.xml holds them.
struct QTRVConfig : Object {
    static void describe(ClassBuilder<QTRVConfig>& type);
    static QTRVConfig fromXML(const platform::Xml& xml);

    /// The service's base URL, to which the methods' paths are appended.
    std::string endpoint;
    /// Whether the service may be contacted at all.
    bool enabled = false;
    /// Whether requests and replies are logged.
    bool tracing = false;
    /// The platform's name for this game, and a part of the local save slot's name.
    std::string gameId;
    std::string resetLink;
    std::string registerLink;
    std::string contactLink;
    std::string saveFormat = "1";
};

} // namespace ws
