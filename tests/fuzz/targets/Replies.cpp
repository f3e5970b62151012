/*
 * Plays a visit to the platform's services against a local server whose replies come from the
 * input. The status connector comes first, because sign-in, saves and tracking are all built on
 * it. Replies are handed out purely in the order of the requests, so one more or one fewer request
 * in an early step shifts the lines that later steps receive.
 */
#include <mutex>

#include "fuzz/targets/Target.hpp"
#include "platform/art/Symbol.hpp"
#include "platform/data/Strings.hpp"
#include "support/LoopbackServer.hpp"
#include "ws/QTRVAuthConnector.hpp"
#include "ws/QTRVSaveConnector.hpp"
#include "ws/QTRVTrackingConnector.hpp"
#include "ws/ui/controls/DeziLoginCtrl.hpp"
#include "zolt/Launch.hpp"
#include "zolt/Main.hpp"
#include "zolt/Zirez.hpp"

namespace fuzz {

using platform::make;
using tests::LoopbackServer;
using zolt::Main;

namespace {

/// Answers each request with the next line of a text, and when there is none left with a failure.
class ScriptedPlatform {
public:
    std::string endpoint() const { return mServer.url(); }

    void script(const std::string& text) {
        // answer() reads the same lines and position, so both take the lock.
        const std::scoped_lock lock(mMutex);
        mLines = platform::split(text, "\n");
        mNext = 0;
    }

private:
    LoopbackServer::Reply answer() {
        const std::scoped_lock lock(mMutex);
        // With the text "a\nb", the first two requests get "a" and "b", and the third gets status
        // 500.
        return mNext < mLines.size() ? LoopbackServer::Reply{mLines[mNext++]}
                                     : LoopbackServer::Reply{"", 500};
    }

    std::mutex mMutex;
    std::vector<std::string> mLines;
    std::size_t mNext = 0;
    // Declared last, so that the mutex and the lines exist before the handler can run and are
    // destroyed only after the server.
    LoopbackServer mServer{[this](const auto&) { return answer(); }};
};

/// The input holds the replies of a whole visit, a line each.
void readReplies(GameDriver& game, const std::string& input) {
    // One server serves all inputs; script() starts it again at the first line.
    static ScriptedPlatform service;
    service.script(input);
    // Runs the game at least once before asking whether anything is still polling.
    const auto settle = [&] {
        do game.host().runFor(1);
        while (platform::Runtime::current().isPolling());
    };

    ws::QTRVConfig config;
    config.endpoint = service.endpoint();
    config.enabled = config.tracing = true;
    const auto status = make<ws::QTRVStatusConnector>(config);
    status->initialize();
    settle();

    const auto signIn = make<ws::DeziLoginCtrl>();
    signIn->init(zolt::startupArt(Main::DEZI_CTRL)->instantiate(),
                 zolt::startupArt(Main::LOGOUT_POPUP_CLASS)->instantiate(), status);
    const auto auth = make<ws::QTRVAuthConnector>(status);
    auth->login("ada", "password");
    settle();

    const auto saves = make<ws::QTRVSaveConnector>(status, false);
    saves->initialize();
    settle();
    // There may be no saved data after the scripted replies, hence the check.
    if (saves->saveData()) game.zirez().load(*saves->saveData());
    saves->save(platform::ByteArray("progress"));
    settle();

    const auto tracking = make<ws::QTRVTrackingConnector>(status);
    tracking->completeTask("task");
    tracking->commitTasks();
    settle();
    // Keeps what this input stored from reaching the next one.
    std::filesystem::remove_all(game.host().storageFolder());
}

} // namespace

// With no seeds, the inputs come from the target's own folder alone, and the replay test fails if
// that is empty.
const Target REPLIES{"replies", readReplies, nullptr, Target::TEXT};

} // namespace fuzz
