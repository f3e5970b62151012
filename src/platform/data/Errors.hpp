#pragma once

#include "platform/core/Error.hpp"

namespace platform {

/// A value is not of the type that is needed.
class TypeError : public Error {
public:
    using Error::Error;
};

/// An index or a length is out of range.
class RangeError : public Error {
public:
    using Error::Error;
};

/// A name stands for no class, function or property.
class ReferenceError : public Error {
public:
    using Error::Error;
};

/// A read went past the end of the bytes.
class EOFError : public Error {
public:
    using Error::Error;
};

/// Text or bytes do not follow their format, or exceed its limits.
class FormatError : public Error {
public:
    using Error::Error;
};

} // namespace platform
