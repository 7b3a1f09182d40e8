#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Record.h"
#include "server/Floor.h"

// The field names of all records in this folder are their keys on the wire, odd spellings included.
namespace server {

/// The result codes that the client acts on. Any other is a plain failure.
namespace ResultCode {
inline constexpr std::string_view kSuccess = "2000";
inline constexpr std::string_view kLoginExpired = "4001";
inline constexpr std::string_view kForbidden = "4100";
}  // namespace ResultCode

/// The server's way of saying yes in a text field.
inline constexpr std::string_view kYes = "t";

/// A word to the player.
struct Notice {
    std::string msg;
    std::string type;
    JSON_RECORD(Notice, (), msg, type)
};

/// What every answer of the server carries.
struct PublicResponseData {
    std::string code;
    std::string msg;
    std::string uid;
    /// The server's time.
    std::int64_t st = 0;
    Notice notice;
    /// Not the server's: the place of its request among those that this process has sent, from 1, so that answers
    /// that overtake each other can be told apart. 0 for an answer that no request brought.
    int sending = 0;
    JSON_RECORD(PublicResponseData, (), code, msg, uid, st, notice)
};

template <class Data>
struct ResponseData : PublicResponseData {
    std::optional<Data> data;
    JSON_RECORD(ResponseData, (PublicResponseData), data)
};

}  // namespace server
