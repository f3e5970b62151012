/*
 * Resolves references to objects read earlier, and creates and fills new ones for both readers.
 */
#include "platform/amf/AmfObjectTable.hpp"

#include "platform/data/Classes.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/PlainObject.hpp"
#include "platform/data/Xml.hpp"

namespace platform {

Value AmfObjectTable::lookUp(std::size_t index) const {
    if (index >= mEntries.size())
        throw FormatError("The AMF data refers to an object that it does not hold.");
    const Entry& entry = mEntries[index];
    // `enter` leaves the entry undefined until its object is complete.
    if (entry.object.isUndefined()) throw FormatError("The AMF data holds an object that contains itself.");
    // Pays again for all that the object holds: one that cost 1000 costs 1000 more per reference.
    mBudget.charge(entry.cost);
    return entry.object;
}

Value newStoredObject(const std::string& alias) {
    const Value object = alias.empty() ? Value::object() : Classes::byAlias(alias).newInstance();
    if (!object.isObject()) throw FormatError("The AMF data holds " + alias + " as an object.");
    return object;
}

Xml readStoredXml(const std::string& text, AmfBudget& budget) {
    // A parsed tree takes many times the memory of its text.
    constexpr std::size_t SIZE_PER_BYTE = 64;
    budget.charge({text.size() * SIZE_PER_BYTE});
    return Xml::parse(text);
}

void setStoredMember(const Value& object, const std::string& name, const Value& value) {
    // Plain objects accept new names; others take only a name they already have.
    if (object.as<PlainObject>() || object.has(name)) object.set(name, value);
}

} // namespace platform
