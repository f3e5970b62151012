/*
 * Registers the four JSON calls for saved-game records; a caller picks one by its constant and
 * passes the arguments in the order of the listed names. The constant and the address are spelled
 * out separately, so a changed path has to be changed in both.
 */
#pragma once

#include "brax/net/messaging/WebService.hpp"
#include "ws/QTRVMethod.hpp"

namespace ws {

/// The platform's methods for saved games.
class QTRVSaveService : public brax::WebService {
public:
    static constexpr const char* CREATE = "POST /game_save";
    static constexpr const char* FIND = "GET /user/:uid/game_save/:node_id";
    static constexpr const char* READ = "GET /game_save/:id";
    static constexpr const char* UPDATE = "PUT /game_save/:id";

    explicit QTRVSaveService(const std::string& endpoint, int channelLimit = NO_LIMIT)
        : WebService(channelLimit) {
        registerMethod(CREATE, QTRVMethod::json("POST", endpoint + "/game_save",
                                                {"game_nid", "uid", "save_format", "save_data"}));
        // Goes by user and node, so unlike a read or an update it needs no record id.
        registerMethod(
            FIND, QTRVMethod::json("GET", endpoint + "/user/:uid/game_save/:node_id", {"uid", "node_id"}));
        registerMethod(READ, QTRVMethod::json("GET", endpoint + "/game_save/:id", {"id"}));
        registerMethod(UPDATE, QTRVMethod::json("PUT", endpoint + "/game_save/:id",
                                                {"id", "game_nid", "uid", "save_format", "save_data"}));
    }
};

} // namespace ws
