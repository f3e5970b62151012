#pragma once

#include <vector>

#include "brax/sim/IUpdateable.hpp"

namespace brax {

/// Updates its members from the last added to the first. During a pass members may be added, removed or
/// destroyed, and so may the list: whoever then stands before the current member is still updated, once.
class UpdateList : public Object, public IUpdateable {
public:
    /// A member given by `Ref` is owned by the list. One given by pointer is not, and leaves when it ends.
    class Member {
    public:
        template <class T>
        Member(const Ref<T>& owned) : mTarget(owned.get()), mOwned(owned) {}
        template <class T>
        Member(T* unowned) : mTarget(unowned), mLife(unowned) {}

        /// Null once an unowned member has ended.
        IUpdateable* get() const { return mOwned || mLife.isAlive() ? mTarget : nullptr; }
        template <class T>
        T* as() const {
            return dynamic_cast<T*>(get());
        }

    private:
        friend class UpdateList;

        IUpdateable* mTarget;
        Ref<const void> mOwned;
        platform::OwnerRef mLife;
    };

    virtual std::size_t count() const;
    /// The live sequence, in the order of insertion. Unlike `count`, it includes members that have ended.
    virtual const std::vector<Member>& iterator() const { return mStorage; }
    bool contains(const IUpdateable* member) const { return indexOf(member) >= 0; }

    virtual void add(Member member);
    /// The member is updated last.
    virtual void addFront(Member member);
    /// A reference that is no member stands for the end of the list.
    virtual void insertBefore(const IUpdateable* reference, Member member);
    virtual void insertAfter(const IUpdateable* reference, Member member);
    /// An owned member is parked.
    virtual void remove(const IUpdateable* member);
    virtual void clear();

    void update(TimeSpan& dt) override;

    virtual Ref<UpdateList> clone() const;

protected:
    /// One pass, for a derived list with an update of its own: `visit` takes each `IUpdateable&` in turn.
    template <class Visit>
    void runPass(Visit visit) {
        walk([](IUpdateable& member, void* context) { (*static_cast<Visit*>(context))(member); }, &visit);
    }

private:
    void walk(void (*visit)(IUpdateable&, void*), void* context);
    int indexOf(const IUpdateable* member) const;
    void insertAt(int index, Member member);
    void removeAt(int index);

    std::vector<Member> mStorage;
    /// The index of the member being updated.
    int mPtr = 0;
    bool mUpdating = false;
};

} // namespace brax
