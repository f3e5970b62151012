#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Object.hpp"
#include "platform/data/ClassRef.hpp"

namespace platform {
class ByteArray;
}

// The runtime's names that nearly every file of this layer uses.
namespace brax {

using platform::as;
using platform::ByteArray;
using platform::Callback;
using platform::ClassBuilder;
using platform::ClassRef;
using platform::Error;
using platform::make;
using platform::Object;
using platform::Ref;
using platform::refTo;
using platform::Value;
using platform::Weak;

} // namespace brax
