#pragma once

#include "support/LoopbackServer.hpp"

namespace tests {

/// The learning platform, for the client to talk to. It refuses a call without the session's cookie, without
/// its present token, or about another user, and an update without the method override.
///
/// It knows the players "ada" (42) and "ben" (43) and the educator "curie" (7), each with `PASSWORD` and an
/// address at school.example.
class PlatformStandIn {
public:
    static constexpr const char* PASSWORD = "s3cret \"pass\", ü";
    static constexpr const char* TOKEN_PREFIX = "t0ken-";

    PlatformStandIn();
    ~PlatformStandIn();

    std::string endpoint() const { return server.url() + "/services/rest"; }
    /// A configuration file that leads here, with tracing on.
    std::string configuration() const;

    /// New sessions begin signed in as this user, as behind a school's single sign-on.
    void recognise(int uid);
    /// Gives the user one record that holds this text: the first one that there is, or a new one.
    void storeSave(int uid, const std::string& saveText);
    /// Deletes the user's records, as an administrator may.
    void forgetSaves(int uid);
    /// Records made from now on are numbered from `first`. With `written`, every reply gives a record's id as
    /// that JSON text instead.
    void numberRecordsFrom(std::int64_t first, std::string written = "");
    static constexpr int ALWAYS = -1;
    /// Answers the reports of the task with the refusal, whichever order they come in: the next `times` of
    /// them, or every one.
    void refuseTask(const std::string& name, LoopbackServer::Reply refusal = {R"(["Unknown task"])", 404},
                    int times = ALWAYS);

    /// The texts of the user's save records.
    std::vector<std::string> savesOf(int uid) const;
    /// The tasks that have been accepted, as "42 name".
    std::vector<std::string> tasks() const;
    /// The paths of all requests so far, below the endpoint.
    std::vector<std::string> calls() const;
    /// The same, each after its verb, as "PUT /game_save/1" for an update.
    std::vector<std::string> requests() const;

private:
    struct Service;

    std::unique_ptr<Service> mService;

public:
    // Last, so that it stops first.
    LoopbackServer server;
};

} // namespace tests
