/*
 * Counts live objects in the base constructor and destructor, and derives readable class names
 * from run-time type information.
 */
#include "platform/core/Object.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

namespace {
std::size_t sLiveCount = 0;
}

Object::Object() {
    ++sLiveCount;
}

Object::~Object() {
    --sLiveCount;
}

std::string Object::toString() const {
    return "[object " + localClassName(typeid(*this)) + "]";
}

std::size_t Object::liveCount() {
    return sLiveCount;
}

void finishConstruction(Object& object) {
    object.setUp();
}

std::string localClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments go first, because they may contain colons too:
    // "platform::Boxed<platform::Point>" becomes "platform::Boxed", then "Boxed".
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace platform
