#pragma once

#include <any>
#include <functional>
#include <span>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <variant>

#include "engine/core/Ref.h"
#include "foundation/Floor.h"

namespace foundation {

/// A method on its target, or a free function. Unlike a lambda it can be compared: `{this, &Hud::Refresh}` equals
/// the one made earlier from the same two, which is how a subscription is ended.
///
/// A delegate knows when a component that is its target has been destroyed. Any other target must outlive it.
class Delegate {
public:
    using Arguments = std::span<const std::any>;
    /// Tells targets apart. A component goes by its id, since its address may be used again.
    using TargetId = std::variant<const void*, Ref<Entity>>;

    template <class Target, class T, class Result, class... Parameters>
    Delegate(Target* target, Result (T::*method)(Parameters...))
        : Delegate(Takes<std::decay_t<Parameters>...>(), IdOf(target), method, target) {}
    template <class Target, class T, class Result, class... Parameters>
    Delegate(Target* target, Result (T::*method)(Parameters...) const)
        : Delegate(Takes<std::decay_t<Parameters>...>(), IdOf(target), method, target) {}
    template <class Result, class... Parameters>
    Delegate(Result (*function)(Parameters...)) : Delegate(Takes<std::decay_t<Parameters>...>(), {}, function) {}

    template <class Target>
    static TargetId IdOf(Target* target) {
        if constexpr (std::is_base_of_v<Entity, Target>) {
            return Ref<Entity>(*target);
        } else {
            return static_cast<const void*>(target);
        }
    }

    const TargetId& target() const { return target_; }
    /// The parameter types, without `const` and `&`.
    std::type_index signature() const { return signature_; }
    bool orphaned() const {
        const auto* entity = std::get_if<Ref<Entity>>(&target_);
        return entity && !*entity;
    }

    /// Throws `std::invalid_argument`, and calls nothing, unless the arguments have the very types of the signature.
    void operator()(Arguments arguments) const { call_(arguments); }
    bool operator==(const Delegate& other) const {
        return target_ == other.target_ && sameFunction_(function_, other.function_);
    }

private:
    template <class... Parameters>
    struct Takes {};

    template <class... Parameters, class Function, class... Target>
    Delegate(Takes<Parameters...> takes, TargetId id, Function function, Target*... target)
        : target_(std::move(id)),
          signature_(typeid(takes)),
          function_(function),
          sameFunction_(Same<Function>),
          call_([function, target...](Arguments arguments) {
              Unpack<Parameters...>(std::bind_front(function, target...), arguments,
                                    std::index_sequence_for<Parameters...>());
          }) {}

    template <class Function>
    static bool Same(const std::any& own, const std::any& other) {
        const auto* function = std::any_cast<Function>(&other);
        return function && *function == std::any_cast<Function>(own);
    }

    template <class... Parameters, class Call, std::size_t... Index>
    static void Unpack(Call call, Arguments arguments, std::index_sequence<Index...>) {
        if (arguments.size() != sizeof...(Parameters) || ((arguments[Index].type() != typeid(Parameters)) || ...)) {
            throw std::invalid_argument("the arguments do not fit the handler");
        }
        call(std::any_cast<const Parameters&>(arguments[Index])...);
    }

    TargetId target_;
    std::type_index signature_;
    std::any function_;
    bool (*sameFunction_)(const std::any&, const std::any&);
    std::function<void(Arguments)> call_;
};

/// A `Delegate` that is known, when compiled, to take these parameters.
template <class... Parameters>
class TypedDelegate : public Delegate {
public:
    template <class Target, std::invocable<Target*, const Parameters&...> Method>
    TypedDelegate(Target* target, Method method) : Delegate(target, method) {}
    template <std::invocable<const Parameters&...> Function>
    TypedDelegate(Function* function) : Delegate(function) {}
};

}  // namespace foundation
