#pragma once

#include <algorithm>

#include "engine/json/Json.h"
#include "server/api/Amounts.h"

namespace server {

/// An entry of a list costs three bytes to send and may cost a cell and a download here, so an answer's values are
/// bounded as well as its size.
inline constexpr int kMostAnswerValues = 20'000;

/// The record in a decrypted answer; nothing for an empty one. Throws `JsonError` if the text is no such record, if it
/// has too many values, if it holds an amount that the game cannot take, or if it reports a success without the data
/// that the caller needs.
template <class Response>
std::optional<Response> ReadAnswer(std::string_view text, bool needsData, int mostValues = kMostAnswerValues) {
    if (std::ranges::count(text, ',') >= mostValues) throw JsonError("too many values");
    std::optional<Response> record = FromJson<Response>(text);
    if (record && record->data) CheckAmounts(*record->data);
    if (needsData && record && record->code == ResultCode::kSuccess && !record->data) {
        throw JsonError("data is missing");
    }
    return record;
}

}  // namespace server
