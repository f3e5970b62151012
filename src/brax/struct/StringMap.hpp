#pragma once

#include "brax/struct/BasicMap.hpp"

namespace brax {

/// How a `StringMap` writes its keys and values. An empty name is not set.
struct StringMapForm {
    /// The property of each value that holds its key. It wins over `keyAttrib`.
    std::string keyProperty;
    std::string valueTagName = "value";
    ClassRef valueType;
    /// The XML attribute that holds each key.
    std::string keyAttrib;
};

/// The dynamic side of `StringMap`, shared by maps of every value type.
class StringMapBoxing {
protected:
    static ClassRef keyClass();
    static ClassRef mapClass();
    static Value box(const StringMapForm& form, const Value& entries);
    /// The entries of a boxed map, whose settings go to `form`.
    static const std::vector<Value::Member>& unbox(const Value& value, StringMapForm& form);
};

/// A map keyed by text.
template <class V = Value>
class StringMap : public BasicMap<std::string, V>, private StringMapBoxing {
public:
    StringMap() : StringMap(StringMapForm()) {}
    explicit StringMap(StringMapForm form)
        : BasicMap<std::string, V>(keyClass(), form.valueType), mForm(std::move(form)) {}

    /// A map of the members of a plain object.
    static StringMap fromObject(const Value& object, StringMapForm form = {}) {
        return fromEntries(object.members(), std::move(form));
    }

    /// A plain object of the entries.
    Value toObject() const {
        const Value object = Value::object();
        for (const auto& [key, value] : *this) object.set(key, Value::from(value));
        return object;
    }

    const StringMapForm& form() const { return mForm; }
    void setForm(StringMapForm form) {
        mForm = std::move(form);
        this->mValueType = mForm.valueType;
    }

    /// True also for a key that holds null.
    bool containsKey(const std::string& key) const { return this->find(key).has_value(); }

    StringMap clone() const {
        StringMap copy(mForm);
        copy.merge(*this);
        return copy;
    }

    StringMap cloneDeep() const {
        StringMap copy = clone();
        copy.copyValuesDeeply();
        return copy;
    }

    std::string toString() const { return toValue().toString(); }

    static ClassRef valueClass() { return mapClass(); }

    Value toValue() const { return box(mForm, toObject()); }

    static StringMap fromValue(const Value& value) {
        StringMapForm form;
        const auto& entries = unbox(value, form);
        return fromEntries(entries, std::move(form));
    }

private:
    static StringMap fromEntries(const std::vector<Value::Member>& entries, StringMapForm form) {
        StringMap map(std::move(form));
        for (const auto& [key, value] : entries) map.setValue(key, value.template to<V>());
        return map;
    }

    StringMapForm mForm;
};

} // namespace brax
