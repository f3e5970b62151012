#pragma once

#include "platform/data/KeyIndex.hpp"
#include "platform/data/Value.hpp"

namespace platform {

/// An anonymous object: named members in the order of insertion. Its class is "Object".
class PlainObject : public Object {
public:
    static void describe(ClassBuilder<PlainObject>& type);

    const std::vector<Value::Member>& members() const { return mMembers; }
    bool has(std::string_view name) const { return mIndex.find(name).has_value(); }
    /// The absent value when there is no such member.
    Value get(std::string_view name) const;
    void set(std::string_view name, Value value);
    void remove(std::string_view name);

    std::string toString() const override { return "[object Object]"; }

private:
    std::vector<Value::Member> mMembers;
    KeyIndex mIndex;
};

} // namespace platform
