#pragma once

#include "brax/Base.hpp"
#include "brax/object/IDisposable.hpp"

namespace brax {

/// All of an `Action` that does not depend on its arguments: the delegates, by owner.
class ActionBase : public IDisposable {
public:
    explicit ActionBase(std::string name = {});
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;
    ~ActionBase() override;

    bool hasDelegates() const;
    void removeDelegate(const Object* owner);
    /// Drops every delegate; the action stays usable.
    void dispose() override;

    /// Logs the name and the owners.
    void dump() const;
    std::string toString() const;

protected:
    using Invoker = bool (*)(const void* callback, const void* call);

    void add(const Object* owner, Ref<const void> callback);
    bool invokeAll(Invoker invoke, const void* call) const;

private:
    struct Table;

    std::string shownName() const;

    std::string mName;
    /// Made by the first delegate. A pass shares it, so that it may outlive the action.
    Ref<Table> mDelegates;
};

} // namespace brax
