#pragma once

#include "brax/object/ICloneable.hpp"
#include "brax/object/IDisposable.hpp"
#include "platform/data/IExternalizable.hpp"

namespace brax {

/// The base of the engine's records: disposed once, and stored as the properties that its class describes.
///
/// A derived class that is cloned or serialised has a constructor without arguments and a `describe`
/// function (see `platform::ClassBuilder`).
class ManagedObject : public Object, public platform::IExternalizable, public IDisposable, public ICloneable {
public:
    static void describe(ClassBuilder<ManagedObject>& type);

    virtual bool isDisposed() const { return mDisposed; }
    /// Fails the second time.
    void dispose() override;

    /// The class name without its package.
    std::string toString() const override;

    /// A freshly constructed object of the same class; a derived class then copies its state.
    Ref<Object> clone() const override;
    /// The object written in the binary object form and read back.
    Ref<Object> cloneDeep() const override;

    void writeExternal(ByteArray& output) const override;
    void readExternal(ByteArray& input) override;

private:
    bool mDisposed = false;
};

} // namespace brax
