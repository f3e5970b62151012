/*
 * Values that are not objects come back as they are; an object's own cloneDeep is preferred to the
 * generic copy.
 */
#include "brax/struct/Items.hpp"

#include "brax/object/ICloneable.hpp"
#include "brax/object/ObjectUtils.hpp"

namespace brax::items {

Value deepCopyOf(const Value& value) {
    if (const auto cloneable = value.as<ICloneable>()) return cloneable->cloneDeep();
    return value.isObject() ? ObjectUtils::copy(value) : value;
}

} // namespace brax::items
