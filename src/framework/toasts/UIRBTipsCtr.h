#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace framework {

class UIRBMsgTip;

/// Shows toasts: one-line messages that rise, fade and go by themselves. One is shown at a time, so that toasts never
/// pile up: a new message takes the place of one that has been read, or that the player has pressed on past, and waits
/// for one that has only just come.
class UIRBTipsCtr : public Behaviour<UIRBTipsCtr> {
public:
    static inline Ref<UIRBTipsCtr> I;

    /// Toasts start at its middle, unless their way up would cover the control that was pressed last, where it is still
    /// in sight in the window on top, or cross the rim of that window; it is then moved to the nearest height where it
    /// does neither, and moved again when another window comes on top.
    Ref<Object> trsRoot;
    /// The template, which carries a `UIRBMsgTip`.
    Ref<Object> goMsgTip;

    /// Shows `msg` now, or after the messages before it. The message on screen, again, starts its toast over, and one
    /// that waits already is not added.
    void ShowMsg(std::string_view msg);
    /// The messages that wait their turn, first first.
    const std::deque<std::string>& waiting() const { return waiting_; }

private:
    void Wake() override { I = self(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void Show(std::string_view msg);
    void StandClear(const UIRBMsgTip& toast);

    /// Long enough to read a short message.
    static constexpr double kLeastSeconds = 1;

    /// Whether the toast on screen, if any, may give way.
    bool Read() const;

    Ref<UIRBMsgTip> shown_;
    /// The window that was on top when the toast was placed.
    Ref<Object> placedOver_;
    double shownSince_ = 0;
    std::int64_t shownFrame_ = 0;
    std::int64_t lastPress_ = 0;
    std::deque<std::string> waiting_;
    /// Where `trsRoot` was put by the scene.
    std::optional<Vector3> home_;
};

}  // namespace framework
