/*
 * Names the array class for run-time lookup and turns arrays into text.
 */
#include "platform/data/Array.hpp"

#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Strings.hpp"

namespace platform {

void Array::describe(ClassBuilder<Array>& type) {
    type.name("Array");
}

std::string Array::toString() const {
    std::vector<std::string> texts;
    // A null item still keeps its comma: 1, null, 2 gives "1,,2".
    for (const Value& item : items) texts.push_back(item.isNull() ? "" : item.toString());
    return join(texts, ",");
}

} // namespace platform
