/*
 * Reads JSON text into values and writes values as JSON text. Reading is driven by parser events:
 * `ValueBuilder` attaches each value to the innermost open container, or makes it the root, and
 * throws as soon as a limit is passed. Writing recurses over the value into an ordered document,
 * which is then printed. Both directions allow the same depth of nesting.
 */
#include "platform/data/Json.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/data/Array.hpp"
#include "platform/data/ClassInfo.hpp"
#include "platform/data/Errors.hpp"

namespace platform {

namespace {

using Document = nlohmann::ordered_json;

// Counts containers as well as the values in them, but not keys.
constexpr std::size_t MAX_VALUES = 250'000;
// Two to the power of 53. Beyond it a double can no longer hold every whole number.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

/// Builds values straight from the parser's events, so that the limits hold before anything is built.
class ValueBuilder : public nlohmann::json_sax<Document> {
public:
    const Value& root() const { return mRoot; }

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return addInteger(number); }
    bool number_unsigned(number_unsigned_t number) override { return addInteger(number); }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        mKey = std::move(name);
        return true;
    }

    // The parser's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const Document::exception&) override {
        // Throwing ends the parse at once, which is why `parse()` need not look at the result of
        // `sax_parse`.
        throw FormatError("Malformed JSON at byte " + std::to_string(position) + ".");
    }

private:
    template <class Integer>
    bool addInteger(Integer number) {
        // Whole numbers that fit become `int`; larger ones are passed on in the parser's own type.
        return add(std::in_range<int>(number) ? Value(static_cast<int>(number)) : Value(number));
    }

    bool add(Value value) {
        if (++mCount > MAX_VALUES) throw FormatError("The JSON is too large.");
        if (mOpen.empty())
            mRoot = std::move(value);
        else if (const auto array = mOpen.back().as<Array>())
            array->items.push_back(std::move(value));
        else
            mOpen.back().set(mKey, value);
        return true;
    }

    bool open(const Value& container) {
        // With 128 containers open, the next one fails, even if it is empty.
        if (std::ssize(mOpen) >= Json::MAX_DEPTH) throw FormatError("The JSON is nested too deeply.");
        // Attaching comes before pushing, since `add()` looks at the innermost open container,
        // which must still be the parent here. It also uses up `mKey` before the keys inside the
        // new container overwrite it.
        add(container);
        // Later items are added through this copy, so it must share its contents with the one just
        // attached.
        mOpen.push_back(container);
        return true;
    }

    bool close() {
        mOpen.pop_back();
        return true;
    }

    Value mRoot;
    std::vector<Value> mOpen;
    std::string mKey;
    std::size_t mCount = 0;
};

Document numberDocument(double number) {
    // Whole numbers are written without a fraction: 3.0 gives "3". The bound also keeps the cast
    // within range. NaN and the infinities fail the test and stay floating-point, which the
    // library prints as null.
    const bool isWhole = number == std::trunc(number) && std::abs(number) <= LARGEST_EXACT_INTEGER;
    return isWhole ? Document(static_cast<std::int64_t>(number)) : Document(number);
}

Document toDocument(const Value& value, int depth) {
    if (value.isNull()) return nullptr;
    if (value.isBoolean()) return value.toBoolean();
    if (value.isNumber()) return numberDocument(value.toNumber());
    if (!value.isObject()) return value.toString();
    // Stands after the simple kinds, so a number inside 128 nested containers still passes. It
    // also ends the recursion for a value that contains itself.
    if (depth >= Json::MAX_DEPTH) throw FormatError("The value is nested too deeply for JSON.");

    if (value.isArray()) {
        Document array = Document::array();
        for (const Value& item : value.items()) array.push_back(toDocument(item, depth + 1));
        return array;
    }
    auto members = value.members();
    // Declared properties follow the object's own members. If both have a name, the property's
    // value wins below but keeps the member's place.
    for (const PropertyInfo* property : value.classRef().properties())
        members.emplace_back(property->name, value.get(property->name));
    Document object = Document::object();
    for (const auto& [name, member] : members)
        if (!member.isUndefined()) object[name] = toDocument(member, depth + 1);
    return object;
}

} // namespace

Value Json::parse(std::string_view text) {
    ValueBuilder builder;
    Document::sax_parse(text, &builder);
    return builder.root();
}

std::string Json::stringify(const Value& value) {
    // The -1 asks for no line breaks or indentation. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return toDocument(value, 0).dump(-1, ' ', false, Document::error_handler_t::replace);
}

} // namespace platform
