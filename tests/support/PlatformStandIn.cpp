/*
 * Plays the platform's REST service in memory behind a `LoopbackServer`. A request reaches
 * `Service::handle`, which checks content type, session and token, serves the session calls, and
 * passes the rest to `findSave` or `store`. Tests prepare and read the same state through the
 * outer class, so both sides lock `Service::mutex`. The server holds its own mutex while it calls
 * `handle`, so a method that asks the server, such as `calls`, must not hold the service's, or the
 * two could deadlock.
 */
#include "support/PlatformStandIn.hpp"

#include <fmt/format.h>

#include <mutex>
#include <nlohmann/json.hpp>

namespace tests {

using nlohmann::json;
using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;

namespace {

const std::map<int, std::string> NAMES = {{7, "curie"}, {42, "ada"}, {43, "ben"}};

// Cuts the 14 characters of the prefix: "/services/rest/user/token" gives "/user/token". A query
// stays on, and a target shorter than the prefix makes `substr` throw.
std::string pathOf(const Request& request) {
    return request.target.substr(std::string_view("/services/rest").size());
}

// The anonymous user's id is the number 0, any other a string such as "42". `NAMES.at` throws for
// an unlisted uid, so `recognise` needs 0 or a listed one.
json describeUser(int uid) {
    if (uid == 0) return {{"uid", 0}};
    json roles = {{"2", "authenticated user"}, {"5", uid == 7 ? "educator" : "player"}};
    return {{"uid", std::to_string(uid)},
            {"name", NAMES.at(uid)},
            {"mail", NAMES.at(uid) + "@school.example"},
            {"roles", roles}};
}

Reply answer(const json& content) {
    return {content.dump()};
}

Reply refusal(int status, const char* reason) {
    return {json::array({reason}).dump(), status};
}

} // namespace

struct PlatformStandIn::Service {
    struct Session {
        int uid = 0;
        std::string token;
    };

    struct Save {
        std::int64_t id;
        /// `FORGOTTEN` once the record has been deleted; its id is never given again.
        int uid;
        std::string text;
    };

    std::mutex mutex;
    /// By cookie.
    std::map<std::string, Session> sessions;
    std::vector<Save> saves;
    std::int64_t nextId = 1;
    /// How a reply writes an id; empty for its number.
    std::string idText;
    std::vector<std::string> tasks;
    struct Refusal {
        Reply reply;
        int times;
    };
    /// By the task's name.
    std::map<std::string, Refusal> taskRefusals;
    int recognised = 0;
    int serial = 0;

    // The order of the checks decides which refusal a faulty call gets: 406 for the type, 403
    // without a session, 401 for a stale token, then 403 for an anonymous user. `/user/token`
    // comes before the session check because it is how a client gets its first cookie.
    Reply handle(const Request& request) {
        const std::scoped_lock lock(mutex);
        const std::string path = pathOf(request);
        const auto found = sessions.find(request.header("cookie"));
        if (request.header("content-type") != "application/json") return refusal(406, "Not JSON");
        if (path == "/user/token")
            return found == sessions.end() ? openSession() : answer({{"token", found->second.token}});
        if (found == sessions.end()) return refusal(403, "No session");

        // A reference, so that login and logout replace the session stored under the cookie.
        Session& session = found->second;
        if (request.header("x-csrf-token") != session.token) return refusal(401, "Wrong token");
        if (path == "/system/connect") return answer({{"user", describeUser(session.uid)}});
        if (path == "/user/login_with_email") return logIn(session, json::parse(request.body));
        if (session.uid == 0) return refusal(403, "Not logged in");
        if (path == "/user/logout") {
            session = sessionOf(0);
            return answer(json::array({true}));
        }
        return request.method == "GET" ? findSave(session.uid, path) : store(session.uid, request);
    }

    // Each call makes a new token, so signing in or out leaves the cookie valid but the former
    // token stale.
    Session sessionOf(int uid) { return {uid, TOKEN_PREFIX + std::to_string(++serial)}; }

    Reply openSession() {
        const Session session = sessionOf(recognised);
        // `sessionOf` has just raised `serial`, so the first session pairs "session=1" with
        // "t0ken-1".
        const std::string cookie = "session=" + std::to_string(serial);
        sessions[cookie] = session;
        return {json{{"token", session.token}}.dump(), 200, {{"Set-Cookie", cookie + "; Path=/; HttpOnly"}}};
    }

    Reply logIn(Session& session, const json& data) {
        if (session.uid != 0) return refusal(406, "Already logged in");
        for (const auto& [uid, name] : NAMES) {
            if (data.at("email") != name || data.at("password") != PASSWORD) continue;
            session = sessionOf(uid);
            return answer({{"user", describeUser(uid)}, {"token", session.token}});
        }
        return refusal(401, "Wrong username or password");
    }

    // No user has this uid, so a marked record matches no lookup, though it stays in `saves`.
    static constexpr int FORGOTTEN = -1;

    void add(int uid, std::string text) { saves.push_back({nextId++, uid, std::move(text)}); }

    // The pointer leads into `saves` and lasts until the next `add`. Another user's record counts
    // as missing.
    Save* saveOf(int uid, std::int64_t id) {
        const auto found =
            std::ranges::find_if(saves, [&](const Save& save) { return save.id == id && save.uid == uid; });
        return found != saves.end() ? &*found : nullptr;
    }

    // `idText` goes in as raw JSON, so it can be a spelling that `dump` would not produce. The
    // placeholder is 6 characters with its quotes, and is found first because keys are dumped in
    // alphabetical order, "id" before "save_data".
    Reply answerWithId(json content, std::int64_t id) const {
        if (idText.empty()) {
            content["id"] = id;
            return answer(content);
        }
        content["id"] = "@id@";
        std::string text = content.dump();
        return {text.replace(text.find("\"@id@\""), 6, idText)};
    }

    // By user the first record wins, and having none is a normal answer, `[false]`; by id a
    // missing record is a 404.
    Reply findSave(int uid, const std::string& path) const {
        const bool isByUser = path == fmt::format("/user/{}/game_save/167", uid);
        for (const Save& save : saves)
            if (save.uid == uid && (isByUser || path == fmt::format("/game_save/{}", save.id)))
                return answerWithId({{"save_data", save.text}}, save.id);
        return isByUser ? answer(json::array({false})) : refusal(404, "No such save");
    }

    Reply store(int uid, const Request& request) {
        const std::string path = pathOf(request);
        const json data = json::parse(request.body);
        if (data.at("uid") != uid && data.at("uid") != std::to_string(uid)) return refusal(403, "Not yours");
        if (path == "/task_completion") {
            const std::string name = data.at("task_name");
            if (const auto refused = taskRefusals.find(name); refused != taskRefusals.end()) {
                // Copied first, since erasing the entry destroys it. With `times` 2, the first
                // report leaves 1, the second reaches 0 and erases, and the third is accepted.
                // `ALWAYS` is not counted down.
                const Reply reply = refused->second.reply;
                if (refused->second.times != ALWAYS && --refused->second.times == 0)
                    taskRefusals.erase(refused);
                return reply;
            }
            tasks.push_back(fmt::format("{} {}", uid, name));
            return answer(json::array({true}));
        }

        // Both must be strings: the number 167 is unequal to "167" and refused.
        if (data.at("game_nid") != "167" || data.at("save_format") != "1") return refusal(406, "Wrong game");
        const bool isUpdate = request.header("x-http-method-override") == "PUT";
        if (path == "/game_save" && !isUpdate) {
            add(uid, data.at("save_data"));
            return answerWithId(json::object(), saves.back().id);
        }
        // The id in the body has to agree with the one in the path; a missing one counts as 0.
        const std::int64_t id = data.value("id", std::int64_t{0});
        if (!isUpdate || path != fmt::format("/game_save/{}", id)) return refusal(404, "No such method");
        Save* save = saveOf(uid, id);
        if (!save) return refusal(404, "No such save");
        save->text = data.at("save_data");
        return answerWithId(json::object(), id);
    }
};

// Members are built in the order of their declaration, so the service exists before the server can
// call it.
PlatformStandIn::PlatformStandIn()
    : mService(std::make_unique<Service>()),
      server([this](const Request& request) { return mService->handle(request); }) {}

// Defaulted here because `unique_ptr` needs the complete `Service` to delete it.
PlatformStandIn::~PlatformStandIn() = default;

std::string PlatformStandIn::configuration() const {
    return fmt::format(
        "<data><tracing>true</tracing><enabled>true</enabled><gameId>167</gameId>"
        "<endpoint>{}</endpoint></data>",
        endpoint());
}

void PlatformStandIn::recognise(int uid) {
    const std::scoped_lock lock(mService->mutex);
    mService->recognised = uid;
}

// Leaves the user exactly one record: of records 1 and 3, 1 gets the text and keeps its id, and 3
// is forgotten.
void PlatformStandIn::storeSave(int uid, const std::string& saveText) {
    const std::scoped_lock lock(mService->mutex);
    bool isStored = false;
    for (Service::Save& save : mService->saves) {
        if (save.uid != uid) continue;
        if (isStored) save.uid = Service::FORGOTTEN;
        save.text = saveText;
        isStored = true;
    }
    if (!isStored) mService->add(uid, saveText);
}

// Records already stored keep their numbers, but `written` replaces the id in replies about them
// too.
void PlatformStandIn::numberRecordsFrom(std::int64_t first, std::string written) {
    const std::scoped_lock lock(mService->mutex);
    mService->nextId = first;
    mService->idText = std::move(written);
}

void PlatformStandIn::refuseTask(const std::string& name, LoopbackServer::Reply refusal, int times) {
    const std::scoped_lock lock(mService->mutex);
    mService->taskRefusals.insert_or_assign(name, Service::Refusal{std::move(refusal), times});
}

void PlatformStandIn::forgetSaves(int uid) {
    const std::scoped_lock lock(mService->mutex);
    for (Service::Save& save : mService->saves)
        if (save.uid == uid) save.uid = Service::FORGOTTEN;
}

std::vector<std::string> PlatformStandIn::savesOf(int uid) const {
    const std::scoped_lock lock(mService->mutex);
    std::vector<std::string> texts;
    for (const Service::Save& save : mService->saves)
        if (save.uid == uid) texts.push_back(save.text);
    return texts;
}

std::vector<std::string> PlatformStandIn::tasks() const {
    const std::scoped_lock lock(mService->mutex);
    return mService->tasks;
}

std::vector<std::string> PlatformStandIn::calls() const {
    std::vector<std::string> paths;
    for (const Request& request : server.requests()) paths.push_back(pathOf(request));
    return paths;
}

std::vector<std::string> PlatformStandIn::requests() const {
    std::vector<std::string> lines;
    for (const Request& request : server.requests()) {
        const std::string verb = request.header("x-http-method-override");
        lines.push_back((verb.empty() ? request.method : verb) + " " + pathOf(request));
    }
    return lines;
}

} // namespace tests
