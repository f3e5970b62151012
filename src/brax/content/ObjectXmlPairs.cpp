/*
 * Writes and reads the values of basic classes, with one writer and one reader for each form.
 * Texts, numbers, booleans and classes are put into the element that is passed in, whereas points,
 * rectangles and enumeration constants come back as a bare text node, which
 * `ObjectXml::serializeInto` places in the element. Arrays and vectors go back through `ObjectXml`
 * for each item, guided by the `itemTagName` and `itemType` arguments of the property that holds
 * them.
 */
#include <fmt/format.h>

#include "brax/content/ObjectXml.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "brax/struct/Enum.hpp"
#include "brax/util/StringUtils.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/data/Strings.hpp"
#include "platform/data/Vector.hpp"
#include "platform/geom/Rectangle.hpp"

namespace brax {

using platform::Point;
using platform::Rectangle;

namespace {

// The numbers are joined by single spaces, the separator that `numbersOf` splits at.
Xml numbersNode(std::initializer_list<double> numbers) {
    std::vector<std::string> texts;
    for (const double number : numbers) texts.push_back(platform::numberToString(number));
    return Xml::textNode(platform::join(texts, " "));
}

/// The first `count` numbers of the element's text; NaN for those that are missing.
std::vector<double> numbersOf(const Xml& element, std::size_t count) {
    std::vector<double> numbers;
    for (const std::string& part : platform::split(element.text(), " "))
        numbers.push_back(platform::parseNumber(part));
    // Cuts as well as pads, so callers may index up to `count` unchecked: for a count of 2, "1 2
    // 3" gives 1 and 2, and "5" gives 5 and NaN.
    numbers.resize(count, NAN);
    return numbers;
}

// Without an `itemType` this is no class, so `writeArray` names the class on every item.
ClassRef itemTypeOf(ObjectXml::Description description) {
    return ObjectXml::classNamed(ObjectXml::argOf(description, "itemType"));
}

// Items keep their document order. One without a `type` attribute is read as the `itemType`.
std::vector<Value> readItems(const Xml& element, ObjectXml::Description description) {
    std::vector<Value> items;
    for (const Xml& child : element.children())
        items.push_back(ObjectXml::deserialize(child, itemTypeOf(description), description));
    return items;
}

} // namespace

Xml ObjectXml::writeRaw(const Value& value, Xml element, Description) {
    // XML goes in as a child node, so that it stays markup instead of becoming text.
    if (value.classRef() == classOf<Xml>())
        element.appendChild(value.to<Xml>());
    else
        element.appendText(value.toString());
    return element;
}

Value ObjectXml::readRaw(const Xml& element, ClassRef type, Description) {
    if (type == classOf<std::string>()) return element.toString();
    // Undoes the wrapping by `writeRaw`: an entry with a single child gives that child, while one
    // with no child or several gives the entry itself.
    if (type == classOf<Xml>())
        return (element.children().size() == 1 ? element.children()[0] : element).toValue();

    // Parsed as a double first and then converted to the integer class asked for; any other type
    // gets the double itself.
    const double number = platform::parseNumber(element.toString());
    if (type == classOf<int>()) return platform::toInt32(number);
    if (type == classOf<unsigned>()) return platform::toUint32(number);
    return number;
}

Xml ObjectXml::writeBoolean(const Value& value, Xml element, Description) {
    return writeRaw(value.toBoolean(), element);
}

Value ObjectXml::readBoolean(const Xml& element, ClassRef, Description) {
    return StringUtils::parseBoolean(element.text());
}

Xml ObjectXml::writeClass(const Value& value, Xml element, Description) {
    return writeRaw(value.to<ClassRef>().name(), element);
}

// The writer stores the class's name and this looks it up as an alias, so the class must be
// registered under that name. Empty text gives no class.
Value ObjectXml::readClass(const Xml& element, ClassRef, Description) {
    return classNamed(element.text());
}

// The passed element is ignored, along with the `type` and namespace set on it; a caller that
// needs them goes through `serializeInto`.
Xml ObjectXml::writePoint(const Value& value, Xml, Description) {
    const auto point = value.to<Point>();
    return numbersNode({point.x, point.y});
}

Value ObjectXml::readPoint(const Xml& element, ClassRef, Description) {
    const auto numbers = numbersOf(element, 2);
    return Point{numbers[0], numbers[1]};
}

// The order x, y, width, height must match that in `readRect`, since the numbers carry no names.
Xml ObjectXml::writeRect(const Value& value, Xml, Description) {
    const auto rectangle = value.to<Rectangle>();
    return numbersNode({rectangle.x, rectangle.y, rectangle.width, rectangle.height});
}

Value ObjectXml::readRect(const Xml& element, ClassRef, Description) {
    const auto numbers = numbersOf(element, 4);
    return Rectangle{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Xml ObjectXml::writeEnum(const Value& value, Xml, Description) {
    // `serialize` turns null away earlier, so the empty text arises only from a direct call;
    // `readEnum` takes it back to null.
    return Xml::textNode(value.isNull() ? "" : value.to<const Enum*>()->name());
}

Value ObjectXml::readEnum(const Xml& element, ClassRef type, Description) {
    const std::string name = element.text();
    if (name.empty()) return nullptr;
    const Enum* constant = Enum::lookup(type, name);
    if (!constant && sDiagnosticMode) Diagnostics::fail(name + " is not a valid value for " + type.name());
    // Outside diagnostic mode an unknown name ends up here as a null constant, without an error.
    return constant;
}

Xml ObjectXml::writeArray(const Value& value, Xml element, Description description) {
    // `serializeInto` gives each item an element of its own, so two points stay two entries and do
    // not run together as text. Items must not be null, as `serialize` throws on that.
    for (const Value& item : value.items())
        element.appendChild(
            serializeInto(item, Xml::element(itemTagOf(description)), itemTypeOf(description)));
    return element;
}

Value ObjectXml::readArray(const Xml& element, ClassRef, Description description) {
    return Value::array(readItems(element, description));
}

Xml ObjectXml::writeVector(const Value& value, Xml element, Description description) {
    return writeArray(value, element, description);
}

// The XML is the same as for an array, so the reader chosen by class decides which container
// results.
Value ObjectXml::readVector(const Xml& element, ClassRef, Description description) {
    return make<platform::Vector>(readItems(element, description));
}

} // namespace brax
