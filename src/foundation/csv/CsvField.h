#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "foundation/Floor.h"

namespace foundation {

/// One public field of one record, with the record's type taken out so that the conversions need no templates.
/// It points into the record, and must not outlive it.
struct CsvField {
    struct Enumeration {
        /// Value and name.
        std::vector<std::pair<int, std::string>> members;
        std::function<void(int)> assign;
    };
    /// A field of a type that the converter does not know; `address` holds a pointer to it.
    struct Other {
        std::any address;
    };
    using Address = std::variant<int*, std::int64_t*, float*, double*, bool*, std::string*, std::vector<int>*,
                                 std::vector<std::int64_t>*, std::vector<float>*, std::vector<double>*,
                                 std::vector<std::string>*, Enumeration, Other>;

    std::string name;
    Address address;
    /// Holds a pointer to the record.
    std::any record;

    /// The fields of a record whose type is listed with `BOOST_DESCRIBE_STRUCT`, in their order.
    template <class Record>
    static std::vector<CsvField> AllOf(Record& record) {
        using namespace boost::describe;
        std::vector<CsvField> fields;
        boost::mp11::mp_for_each<describe_members<Record, mod_public | mod_inherited>>(
            [&](auto member) { fields.push_back({member.name, AddressOf(record.*member.pointer), &record}); });
        return fields;
    }

private:
    template <class T>
    static Address AddressOf(T& value) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            Enumeration enumeration{{}, [&value](int number) { value = static_cast<T>(number); }};
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
                [&](auto member) { enumeration.members.emplace_back(static_cast<int>(member.value), member.name); });
            return enumeration;
        } else if constexpr (boost::mp11::mp_contains<Address, T*>::value) {
            return &value;
        } else {
            return Other{&value};
        }
    }
};

}  // namespace foundation
