#pragma once

#include <string_view>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "rewards/frb/account/RemoteData.h"

namespace rewards {

/// Sets the second balance up and saves it. The game does neither, which keeps that balance at 0.
class RemoteDataManager {
public:
    static RemoteDataManager& I();

    void Init();
    void CheckSave();

    /// Gives each field of one JSON record the value of the other's field of the same name, if it has one.
    template <class Source, class Target>
    static void CopyField(const Source& source, Target& target) {
        boost::mp11::mp_for_each<Fields<Target>>([&](auto to) {
            boost::mp11::mp_for_each<Fields<Source>>([&](auto from) {
                if constexpr (std::string_view(decltype(from)::name) == decltype(to)::name) {
                    target.*to.pointer = source.*from.pointer;
                }
            });
        });
    }

private:
    template <class T>
    using Fields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
};

}  // namespace rewards
