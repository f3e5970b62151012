/*
 * Runs batches of hand-driven loads and checks the order of starts and events. SlowLoad stands in
 * for a download: a test sets its bytes or its error, and the batch notices at the next poll.
 * watchedBatch() writes progress, errors and completion into one list, so their order can be
 * compared as a whole. Nothing moves on between polls except what happens inside load() itself.
 */
#include "brax/content/BulkLoader.hpp"

#include <gmock/gmock.h>

#include "support/Errors.hpp"
#include "support/TestRuntime.hpp"

using namespace brax;
using testing::ElementsAre;
using tests::errorOf;

namespace {

/// A load of 100 bytes that the test ends by hand.
class SlowLoad : public Object, public ILoadable {
public:
    // The state is derived from the public fields: 100 bytes mean loaded, and an error ends the
    // loading without making it loaded.
    bool isLoaded() const override { return bytes == 100; }
    bool isLoading() const override { return starts > 0 && !isLoaded() && !error; }
    double bytesTotal() const override { return 100; }
    double bytesLoaded() const override { return bytes; }
    Ref<const Error> lastError() const override { return error; }
    void load() override {
        ++starts;
        // The hook runs inside load(), so a test can let the item finish or throw before the batch
        // gets control back.
        if (whenStarted) whenStarted();
    }
    void unload() override { ++unloads; }

    double bytes = 0;
    Ref<const Error> error;
    std::function<void()> whenStarted;
    int starts = 0;
    int unloads = 0;
};

class BulkLoaderTest : public tests::RuntimeTest {
protected:
    Ref<BulkLoader> watchedBatch(int limit = BulkLoader::NO_LIMIT) {
        const auto batch = make<BulkLoader>(limit);
        batch->onProgress.addDelegate(
            this, [this](ILoadable&, double part) { events.push_back(fmt::format("{:.2f}", part)); });
        batch->onError.addDelegate(
            this, [this](ILoadable&, const Error& error) { events.push_back(error.what()); });
        batch->onLoaded.addDelegate(this, [this] { events.push_back("loaded"); });
        return batch;
    }

    void poll() { host.runFor(100); }
    std::vector<int> starts() const { return {a->starts, b->starts, c->starts}; }

    Ref<SlowLoad> a = make<SlowLoad>();
    Ref<SlowLoad> b = make<SlowLoad>();
    Ref<SlowLoad> c = make<SlowLoad>();
    List<Ref<SlowLoad>> all{a, b, c};
    std::vector<std::string> events;
};

} // namespace

TEST_F(BulkLoaderTest, WithNothingToWaitForItCompletesInsideTheCall) {
    const auto batch = watchedBatch(1);
    // An empty batch completes at once, which gives the first pair of events.
    batch->load();
    a->bytes = 100;
    b->whenStarted = [this] { b->bytes = 100; };
    c->whenStarted = [this] { c->bytes = 100; };
    batch->add(all);
    batch->load();
    poll();
    EXPECT_THAT(events, ElementsAre("0.00", "loaded", "1.00", "loaded"));
    // The first item was loaded beforehand and is not started. The others finish in their own
    // load(), so even with a limit of 1 the batch gets through them in one call, and the later
    // poll adds nothing.
    EXPECT_THAT(starts(), ElementsAre(0, 1, 1));
}

TEST_F(BulkLoaderTest, KeepsToItsLimitAndOrderAndQueuesAnItemOnce) {
    const auto batch = watchedBatch(1);
    batch->add(all);
    batch->add(a);
    EXPECT_EQ(errorOf([&] { batch->add(nullptr); }), "Assertion failed. Cannot add null to loader");
    // Three items of 100 bytes: the second add of the same item did not count.
    EXPECT_EQ(batch->bytesTotal(), 300);
    batch->load();
    a->bytes = 50;
    poll();
    EXPECT_THAT(starts(), ElementsAre(1, 0, 0));
    a->bytes = 100;
    poll();
    EXPECT_THAT(starts(), ElementsAre(1, 1, 0));
    // Progress is measured over the whole batch: 50 of 300 bytes are 0.17 and 100 are 0.33. Only
    // the finished item makes room for the second.
    EXPECT_THAT(events, ElementsAre("0.00", "0.17", "0.33"));
    EXPECT_EQ(batch->bytesPerSecond(), 100);
}

TEST_F(BulkLoaderTest, ReportsEachFailureOnceAndStillCompletes) {
    const auto batch = watchedBatch();
    // An exception out of load() is treated like an error of the item. It does not leave
    // batch->load() but is reported by the poll, in the order of the list.
    c->whenStarted = [] { throw Error("c threw"); };
    batch->add(all);
    batch->load();
    a->error = make<Error>("a failed");
    b->bytes = 50;
    poll();
    b->bytes = 100;
    poll();
    poll();
    // Failed items drop out of the progress, so 50 bytes of the one left are 0.50 and not 0.17.
    // The third poll adds no event.
    EXPECT_THAT(events, ElementsAre("0.00", "a failed", "c threw", "0.50", "1.00", "loaded"));
    EXPECT_EQ(batch->failedList().count(), 2u);
    EXPECT_EQ(batch->lastError()->message(), "c threw");

    // An item that has failed may be queued again and then counts as a further file, 3 + 1 = 4.
    batch->add(a);
    EXPECT_EQ(batch->filesTotal(), 4u);
    EXPECT_EQ(batch->filesLoaded(), 1u);
}

TEST_F(BulkLoaderTest, AnOuterBatchGivesUpOnAnInnerOneAtItsFirstFailure) {
    const auto inner = make<BulkLoader>();
    const auto outer = watchedBatch();
    inner->add(all);
    outer->add(inner);
    outer->load();
    a->error = make<Error>("a failed");
    poll();
    // The inner batch shows its first error while two of its items are still open. The outer one
    // takes that as the failure of its only item and completes at 0.00, without stopping the inner
    // batch.
    EXPECT_THAT(events, ElementsAre("0.00", "a failed", "0.00", "loaded"));
    EXPECT_TRUE(inner->isLoading());
}

TEST_F(BulkLoaderTest, StopPausesThePollsAndUnloadReachesWhatWasStarted) {
    const auto batch = watchedBatch(1);
    batch->add(all);
    batch->load();
    batch->stop();
    a->bytes = 100;
    poll();
    EXPECT_THAT(events, ElementsAre("0.00"));
    batch->load();
    poll();
    // The second load() takes up the stopped batch and reports the finished item at once; the poll
    // then reports the same share again.
    EXPECT_THAT(events, ElementsAre("0.00", "0.33", "0.33"));

    batch->unload();
    // The last item was never started because of the limit, so there is nothing to unload. The
    // batch also forgets its items.
    EXPECT_THAT((std::vector{a->unloads, b->unloads, c->unloads}), ElementsAre(1, 1, 0));
    EXPECT_EQ(batch->filesTotal(), 0u);
}

TEST_F(BulkLoaderTest, ASubscriberMayUnloadAndDropTheBatchDuringAPoll) {
    auto batch = make<BulkLoader>(2);
    // The batch loses the test's reference and is unloaded within its own poll. Two items have
    // failed, but the second must not be reported any more: batch is null by then and the call
    // would go through it.
    batch->onError.addDelegate(this, [&] { std::exchange(batch, nullptr)->unload(); });
    batch->onLoaded.addDelegate(this, [] { FAIL(); });
    batch->add(all);
    batch->load();
    a->error = b->error = make<Error>("failed");
    poll();
    poll();
    EXPECT_FALSE(batch);
    EXPECT_EQ(c->starts, 0);
}
