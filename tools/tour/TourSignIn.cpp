/*
 * Photographs signing in over three launches that share one service, one game copy and one album.
 * What is set on the service before a launch shapes that launch, so the order of the calls
 * matters.
 */
#include "driver/SignInPlayer.hpp"
#include "support/GameCopy.hpp"
#include "support/PlatformStandIn.hpp"
#include "tour/Tour.hpp"
#include "tour/Visit.hpp"

namespace tools {

void tourSignIn(Album& album) {
    constexpr int PLAYER_ID = 42;
    tests::PlatformStandIn service;
    const tests::GameCopy copy(service.configuration());
    // Each launch gets a fresh visit and player. An empty goOn tests false, so such a launch ends
    // after its first picture.
    const auto launch = [&](const std::string& name,
                            const std::function<void(Visit&, SignInPlayer&)>& goOn = {}) {
        Visit visit(album, {.host = {.programFolder = copy.path()}, .edition = {.standAlone = false}});
        SignInPlayer player(visit);
        player.control();
        visit.shoot(name, 2000);
        if (goOn) goOn(visit, player);
        visit.finish();
    };

    launch("sign-in", [](Visit& visit, SignInPlayer& player) {
        player.logIn("ada", "a wrong password");
        // Zero delay catches the wait itself, before awaitButton runs on.
        visit.shoot("sign-in-waiting", 0);
        player.awaitButton();
        visit.shoot("sign-in-refused");
    });
    service.server.script("/user/token", tests::LoopbackServer::Mishap::DROP);
    launch("sign-in-without-connection");
    service.recognise(PLAYER_ID);
    launch("sign-in-known-player");
}

} // namespace tools
