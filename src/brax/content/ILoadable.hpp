#pragma once

#include "brax/actions/Action.hpp"

namespace brax {

/// Anything that loads: a file, a handle on one, a batch or a code library.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    Action<ILoadable&> onLoaded;
    /// With the loaded fraction, from 0 to 1.
    Action<ILoadable&, double> onProgress;
    Action<ILoadable&, Error> onError;

    virtual bool isLoaded() const = 0;
    virtual bool isLoading() const = 0;
    /// 0 while no size is known.
    virtual double bytesTotal() const = 0;
    virtual double bytesLoaded() const = 0;
    /// The error of the last failed load, or null.
    virtual Ref<const Error> lastError() const = 0;

    /// May complete at once.
    virtual void load() = 0;
    /// Stops a load under way and releases the data.
    virtual void unload() = 0;
};

} // namespace brax
