#pragma once

#include <functional>
#include <string>

namespace platform {

/// The text that input fields copy and paste. It stays inside the program until a host connects the system's.
class Clipboard {
public:
    using Reader = std::function<std::string()>;
    using Writer = std::function<void(const std::string&)>;

    static std::string text();
    static void setText(const std::string& text);

    static void connect(Reader reader, Writer writer);
    static void disconnect() { connect(nullptr, nullptr); }
};

} // namespace platform
