/*
 * Converts between typed maps and the one boxed class that stands for them all. Entries pass
 * through as dynamic values, so the value type does not matter here.
 */
#include "brax/struct/StringMap.hpp"

#include "brax/struct/BoxedStringMap.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

ClassRef StringMapBoxing::keyClass() {
    return platform::classOf<std::string>();
}

ClassRef StringMapBoxing::mapClass() {
    return platform::classOf<BoxedStringMap>();
}

Value StringMapBoxing::box(const StringMapForm& form, const Value& entries) {
    return make<BoxedStringMap>(StringMap<>::fromObject(entries, form));
}

// The entries are returned by reference into the boxed map, so the value must stay alive while
// they are read.
const std::vector<Value::Member>& StringMapBoxing::unbox(const Value& value, StringMapForm& form) {
    const auto boxed = value.as<BoxedStringMap>();
    if (!boxed)
        throw platform::TypeError("Cannot convert " + value.classRef().localName() + " to StringMap.");
    form = boxed->map.form();
    return boxed->map.iterator();
}

} // namespace brax
