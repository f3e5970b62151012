#pragma once

#include "brax/object/IDisposable.hpp"

namespace brax {

/// What a preloader creates. Its `dispose` releases the whole application.
class IApplication : public IDisposable {};

} // namespace brax
