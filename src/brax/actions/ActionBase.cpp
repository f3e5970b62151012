/*
 * Keeps the delegates of an action in a shared table, with their types erased, and calls them
 * through an invoker that knows the type. Each pass holds the table and counts itself in `passes`.
 * While that count is above zero, removal only empties an entry, and the sweep after the outermost
 * pass erases it.
 */
#include "brax/actions/ActionBase.hpp"

#include <algorithm>

#include "brax/diagnostics/Logger.hpp"
#include "platform/core/ScopeExit.hpp"

namespace brax {

/// While a pass runs, entries are only emptied and never erased, so a position stays that of one owner.
struct ActionBase::Table {
    struct Entry {
        bool isLive() const { return callback && owner.isAlive(); }

        platform::OwnerRef owner;
        Ref<const void> callback;
    };

    Entry* find(const Object* owner) {
        const auto found = std::ranges::find_if(entries, [&](const Entry& e) { return e.owner.is(owner); });
        return found == entries.end() ? nullptr : &*found;
    }

    /// One at a time and from the back, because what a function captured may use the action as it ends.
    void sweep() {
        // The index is checked again each round, because the end of a callback may shrink the
        // table. If three entries become one while `i` is 2, the round with `i` at 1 is skipped.
        for (std::size_t i = entries.size(); passes == 0 && i-- > 0;) {
            if (i >= entries.size() || entries[i].isLive()) continue;
            // Taken out before the erase, so the captured objects end only after the table is in
            // order again.
            const Entry ended = std::move(entries[i]);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<Entry> entries;
    int passes = 0;
};

ActionBase::ActionBase(std::string name) : mName(std::move(name)) {}

// A pass that still runs shares the table, so emptying the entries here keeps it from calling any
// more delegates.
ActionBase::~ActionBase() {
    ActionBase::dispose();
}

bool ActionBase::hasDelegates() const {
    return mDelegates && std::ranges::any_of(mDelegates->entries, &Table::Entry::isLive);
}

void ActionBase::removeDelegate(const Object* owner) {
    const Ref<Table> table = mDelegates;
    Table::Entry* entry = table ? table->find(owner) : nullptr;
    if (!entry) return;
    // Held until the sweep is done. It ends before `table` does, so the table outlives whatever
    // the captured objects do as they end.
    const auto removed = std::move(entry->callback);
    table->sweep();
}

// The size is read anew each round, because ending a callback may change the table.
void ActionBase::dispose() {
    const Ref<Table> table = mDelegates;
    if (!table) return;
    for (std::size_t i = 0; i < table->entries.size(); ++i) table->entries[i].callback.reset();
    table->sweep();
}

void ActionBase::dump() const {
    std::string text = "Action " + shownName() + " Registered Object:";
    if (!hasDelegates()) return Logger::debug(text + " None");
    for (const Table::Entry& entry : mDelegates->entries)
        if (entry.isLive()) text += entry.owner.get()->toString() + " ";
    Logger::debug(text);
}

std::string ActionBase::toString() const {
    return "[ Action: " + shownName() + "]";
}

// The swap puts a replaced callback into the parameter, so it ends after the table has its new
// state.
void ActionBase::add(const Object* owner, Ref<const void> callback) {
    if (!mDelegates) mDelegates = std::make_shared<Table>();
    const Ref<Table> table = mDelegates;
    table->sweep();

    if (const Table::Entry* entry = table->find(owner); entry && entry->callback)
        Logger::warn("Delegate already added to " + shownName(), "ACTION", true);

    // Looked up again, because the sinks of the warning may have changed the table.
    if (Table::Entry* entry = table->find(owner))
        entry->callback.swap(callback);
    else
        table->entries.push_back({platform::OwnerRef(owner), std::move(callback)});
}

bool ActionBase::invokeAll(Invoker invoke, const void* call) const {
    const Ref<Table> table = mDelegates;
    if (!table) return false;

    ++table->passes;
    // Also runs when a delegate throws, so the count cannot stay raised and block later sweeps.
    const platform::ScopeExit endPass([&] {
        --table->passes;
        table->sweep();
    });
    bool called = false;
    // The count is fixed at the start, so entries appended during the pass wait. The copied
    // reference keeps a delegate alive even if it removes itself while it runs.
    for (std::size_t i = 0, count = table->entries.size(); i < count; ++i)
        if (const auto callback = table->entries[i].callback) called |= invoke(callback.get(), call);
    return called;
}

std::string ActionBase::shownName() const {
    return mName.empty() ? "null" : mName;
}

} // namespace brax
