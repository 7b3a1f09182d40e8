#pragma once

#include <functional>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/culture/FormatText.h"
#include "foundation/tools/StringExtensions.h"

namespace foundation::SerializeTool {

template <class T>
using ConvertToStringDelegate = std::type_identity_t<std::function<std::string(const T&)>>;
template <class T>
using ConvertToObjectDelegate = std::type_identity_t<std::function<T(const std::string&)>>;

/// Copies every public field that the two records have under the same name; nothing when either is missing.
/// Both types are listed with `BOOST_DESCRIBE_STRUCT`.
template <class In, class Out>
void CopyObjectFields(const In* input, Out* output) {
    using namespace boost::describe;
    if (!input || !output) return;
    boost::mp11::mp_for_each<describe_members<Out, mod_public | mod_inherited>>([&]<class To>(To) {
        boost::mp11::mp_for_each<describe_members<In, mod_public | mod_inherited>>([&]<class From>(From) {
            if constexpr (std::string_view(To::name) == From::name) output->*To::pointer = input->*From::pointer;
        });
    });
}

/// A fresh `TOut` with the values that `tIn` has under the same names.
template <class TIn, class TOut>
TOut CloneObject(const TIn& tIn) {
    TOut clone{};
    CopyObjectFields(&tIn, &clone);
    return clone;
}

/// Rows joined by `split1` and their elements by `split0`. Only numbers and texts can do without a converter.
template <class T>
std::string Save2DToString(const Array2D<T>& array2d, ConvertToStringDelegate<T> converter, char split0, char split1) {
    if constexpr (std::is_arithmetic_v<T> || std::is_constructible_v<std::string, T>) {
        if (!converter) converter = ToText<T>;
    }
    std::string text;
    for (std::size_t row = 0; row < array2d.size(); ++row) {
        if (row > 0) text += split1;
        for (std::size_t column = 0; column < array2d[row].size(); ++column) {
            if (column > 0) text += split0;
            text += converter(array2d[row][column]);
        }
    }
    return text;
}

/// The way back from `Save2DToString`. Without a converter every element is `T{}`.
template <class T>
Array2D<T> Load2DFromString(std::string_view array2dStr, const ConvertToObjectDelegate<T>& converter, char split0,
                            char split1) {
    Array2D<T> rows;
    for (const auto& texts : StringExtensions::Split2DArray(array2dStr, split0, split1)) {
        auto& row = rows.emplace_back();
        for (const std::string& text : texts) row.push_back(converter ? converter(text) : T{});
    }
    return rows;
}

}  // namespace foundation::SerializeTool
