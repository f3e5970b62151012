#pragma once

#include "brax/Base.hpp"

namespace brax {

/// Thrown by an operation that a derived class had to supply.
class NotImplementedError : public Error {
public:
    NotImplementedError() : Error("Not implemented") {}
};

} // namespace brax
