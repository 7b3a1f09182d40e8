/*
 * Delivers named messages to lists of actions, and converts the loosely typed slots of the data
 * that a message may carry. The lists for messages with and without data lie in two maps, and both
 * kinds share the templates that take off and call actions. The conversions look at the slot's
 * exact type, try text first and then numbers, and report failure through one helper that throws.
 */
#include "foundation/events/MessageCenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "engine/culture/Strings.h"

namespace foundation {
namespace {

// Warns only when the name has no list; an action that is not in an existing list is passed over
// silently.
template <class Lists>
void RemoveAction(Lists& lists, const std::string& key, const Delegate& action) {
    const auto list = lists.find(key);
    if (list == lists.end()) return Log::Warning("[off]没有这个定义的事件:{}", key);
    if (const auto found = std::ranges::find(list->second, action); found != list->second.end())
        list->second.erase(found);
}

template <class Lists>
void CallActions(const Lists& lists, const std::string& key, Delegate::Arguments arguments) {
    const auto list = lists.find(key);
    if (list == lists.end()) return Log::Warning("[emit]没有这个定义的事件:{}", key);
    // A copy, since an action may change the list.
    for (const Delegate& action : std::vector(list->second)) {
        // An action whose component is gone is skipped, but stays in the list.
        if (!action.orphaned()) action(arguments);
    }
}

// Turns an empty result into the exception that the conversions promise, so the steps before it
// can simply return an optional.
template <class T>
T Converted(std::optional<T> value) {
    if (!value) throw std::invalid_argument("the value does not convert");
    return *std::move(value);
}

/// `convert(number)` for whichever kind of number, or truth value, the slot holds.
template <class Result, class Convert>
std::optional<Result> FromNumber(const std::any& slot, Convert convert) {
    // Stays empty when the slot holds a type outside the list below, such as `short` or a text,
    // because `typeid` matches exact types and does no promotion.
    std::optional<Result> result;
    const auto tryKinds = [&]<class... Kind>(Kind...) {
        ((slot.type() == typeid(Kind) ? void(result = convert(std::any_cast<Kind>(slot))) : void()), ...);
    };
    // The values only carry their types into the fold; they are not read.
    tryKinds(bool{}, int{}, unsigned{}, std::int64_t{}, std::uint64_t{}, float{}, double{});
    return result;
}

std::optional<std::string> TextIn(const std::any& slot) {
    if (const auto* text = std::any_cast<std::string>(&slot)) return *text;
    // A string literal put into a `std::any` decays to `const char*`, so it must be recognised
    // beside `std::string`.
    if (const auto* text = std::any_cast<const char*>(&slot)) return *text;
    return std::nullopt;
}

// Truth values count as 1 and 0. A text ends in the exception here, so callers must try `TextIn`
// first.
double NumberIn(const std::any& slot) {
    if (!slot.has_value()) return 0;
    return Converted(FromNumber<double>(slot, [](auto number) { return static_cast<double>(number); }));
}

}  // namespace

void MessageCenter::EventData::SetData(Value p0, Value p1, Value p2, Value p3, Value p4) {
    *this = {std::move(p0), std::move(p1), std::move(p2), std::move(p3), std::move(p4)};
}

const MessageCenter::EventData::Value& MessageCenter::EventData::GetObject(int id) const {
    const Value* slots[] = {&param0, &param1, &param2, &param3, &param4};
    return id >= 0 && id < std::ssize(slots) ? *slots[id] : param0;
}

std::string MessageCenter::EventData::CorventToString(int id) const {
    // An empty slot must be caught first, since it holds neither text nor number and would throw
    // below.
    if (!GetObject(id).has_value()) return {};
    if (const auto text = TextIn(GetObject(id))) return *text;
    return Converted(FromNumber<std::string>(GetObject(id), [](auto number) { return ToText(number); }));
}

int MessageCenter::EventData::CorventToInt(int id) const {
    if (const auto text = TextIn(GetObject(id))) return Converted(Culture::Current().ParseInt(*text));
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::rint(NumberIn(GetObject(id)));
    // Checked after rounding and before the cast, which is undefined outside the range of `int`.
    // 2147483647.5 rounds to 2147483648 and is refused; NaN fails both comparisons and is refused
    // too.
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return Converted(fits ? std::optional(static_cast<int>(whole)) : std::nullopt);
}

float MessageCenter::EventData::CorventToFloat(int id) const {
    if (const auto text = TextIn(GetObject(id))) return Converted(Culture::Current().ParseFloat(*text));
    return static_cast<float>(NumberIn(GetObject(id)));
}

bool MessageCenter::EventData::CorventToBool(int id) const {
    const auto text = TextIn(GetObject(id));
    if (!text) return NumberIn(GetObject(id)) != 0;
    // Texts match by word only, ignoring case and outer blanks: the number 1 is true, but the text
    // "1" throws.
    const bool isTrue = EqualsIgnoringCase(Trim(*text), "true");
    return Converted(isTrue || EqualsIgnoringCase(Trim(*text), "false") ? std::optional(isTrue) : std::nullopt);
}

void MessageCenter::Off(const std::string& key, const TypedDelegate<>& action) {
    RemoveAction(mDicEvents0, key, action);
}

void MessageCenter::Off(const std::string& key, const TypedDelegate<EventData>& action) {
    RemoveAction(mDicEvents1, key, action);
}

void MessageCenter::Emit(const std::string& key) {
    CallActions(mDicEvents0, key, {});
}

void MessageCenter::Emit(const std::string& key, const EventData& param) {
    // Delegates take their arguments as `std::any`, so the whole `EventData` travels as one
    // argument, and the actions get this copy, not the caller's object.
    const std::any argument = param;
    CallActions(mDicEvents1, key, {&argument, 1});
}

// Forgets the name in both maps, so a later `Emit` or `Off` warns until a list is made for it
// again.
void MessageCenter::Remove(const std::string& key) {
    mDicEvents0.erase(key);
    mDicEvents1.erase(key);
}

void MessageCenter::ClearAll() {
    mDicEvents0.clear();
    mDicEvents1.clear();
}

}  // namespace foundation
