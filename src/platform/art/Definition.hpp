#pragma once

#include <functional>

#include "platform/data/Value.hpp"

namespace platform {

/// A class that a code domain knows by name: a symbol or a sound of a library, or a class of the program.
class Definition final : public Object {
public:
    Definition(std::string name, std::function<Value()> factory)
        : mName(std::move(name)), mFactory(std::move(factory)) {}

    const std::string& name() const { return mName; }
    Value newInstance() const { return mFactory(); }

    std::string toString() const override { return "[class " + mName + "]"; }

private:
    std::string mName;
    std::function<Value()> mFactory;
};

} // namespace platform
