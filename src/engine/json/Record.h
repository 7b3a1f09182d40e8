#pragma once

#include <boost/describe/class.hpp>

/// Makes a plain type a JSON record whose keys are the names of the listed public fields, in that order, after those
/// of its bases. It stands inside the type, after the fields; `Json.h` says how each kind of field is written.
///
///     struct Answer : Envelope {
///         int coins = 0;
///         std::optional<Details> data;
///         JSON_RECORD(Answer, (Envelope), coins, data)
///     };
#define JSON_RECORD(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())
