#pragma once

#include "brax/content/Vmo.hpp"
#include "brax/content/loaders/FileLoader.hpp"
#include "brax/content/loaders/IDisplayObjectLoader.hpp"

namespace brax {

/// Loads an art library into a new `Vmo`, and stops the clips on its root.
class DisplayObjectLoader : public FileLoader, public IDisplayObjectLoader {
public:
    static void describe(ClassBuilder<DisplayObjectLoader>& type);

    /// For loaders that are made without a mode.
    static inline const ApplicationDomainMode* sDefaultAppDomain = &ApplicationDomainMode::CHILD;
    static inline const SecurityDomainMode* sDefaultSecurityDomain = &SecurityDomainMode::DEFAULT;

    /// A custom context is used in place of the two modes.
    explicit DisplayObjectLoader(Source url = {}, const ApplicationDomainMode* appDomain = nullptr,
                                 const SecurityDomainMode* securityDomain = nullptr,
                                 Ref<const platform::LoaderContext> customContext = nullptr);

    /// The `Vmo`, from `load` to `unload`. It has its symbols once it has loaded.
    Value data() override { return mConnection; }

    const ApplicationDomainMode* appDomain() const override { return mAppDomainMode; }
    void setAppDomain(const ApplicationDomainMode* mode) override;
    const SecurityDomainMode* securityDomain() const override { return mSecurityDomainMode; }
    void setSecurityDomain(const SecurityDomainMode* mode) override;

    void load() override;
    void unload() override;
    void dispose() override;
    Ref<Object> clone() const override;

private:
    platform::LoaderContext context() const;
    void stopRootClips() const;

    Ref<Vmo> mConnection;
    Ref<const platform::LoaderContext> mCustomContext;
    const ApplicationDomainMode* mAppDomainMode;
    const SecurityDomainMode* mSecurityDomainMode;
};

} // namespace brax
