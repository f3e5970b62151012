#pragma once

#include <functional>

#include "platform/data/Value.hpp"

namespace platform {

class Symbol;

/// A class that a code domain knows by name: a symbol or a sound of a library, or a class of the program.
class Definition final : public Object {
public:
    Definition(std::string name, std::function<Value()> factory,
               std::function<Ref<const Symbol>()> findSymbol = {})
        : mName(std::move(name)), mFactory(std::move(factory)), mFindSymbol(std::move(findSymbol)) {}

    const std::string& name() const { return mName; }
    Value newInstance() const { return mFactory(); }
    /// Null unless it is art.
    Ref<const Symbol> symbol() const { return mFindSymbol ? mFindSymbol() : nullptr; }

    std::string toString() const override { return "[class " + mName + "]"; }

private:
    std::string mName;
    std::function<Value()> mFactory;
    std::function<Ref<const Symbol>()> mFindSymbol;
};

} // namespace platform
