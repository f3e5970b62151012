#pragma once

#include "platform/amf/AmfBudget.hpp"
#include "platform/data/Xml.hpp"

namespace platform {

/// The objects that a reader has met, for later references to them.
///
/// An object cannot be referred to while it is still being read: it would own itself and never be freed.
class AmfObjectTable {
public:
    explicit AmfObjectTable(AmfBudget& budget) : mBudget(budget) {}

    /// Gives the next number to the object that `read` returns; `scope` is that of its value.
    template <class Read>
    Value enter(const AmfBudget::Scope& scope, Read read) {
        const std::size_t index = mEntries.size();
        mEntries.emplace_back();
        Value object = read();
        mEntries[index] = {object, scope.cost()};
        return object;
    }

    Value lookUp(std::size_t index) const;

private:
    struct Entry {
        Value object;
        AmfBudget::Cost cost;
    };

    AmfBudget& mBudget;
    std::vector<Entry> mEntries;
};

/// A new object of the class that has the alias; a plain object for the empty alias.
Value newStoredObject(const std::string& alias);

/// Parses an XML value, at the expense of the budget.
Xml readStoredXml(const std::string& text, AmfBudget& budget);

/// Sets a member that was read. One that the object's class does not have is skipped.
void setStoredMember(const Value& object, const std::string& name, const Value& value);

} // namespace platform
