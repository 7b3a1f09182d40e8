/*
 * Mirrors log lines into a text panel. The sink shortens each line and posts it to the main queue,
 * where Append stores it; OnLateFrame then rebuilds the text at most once a frame.
 */
#include "game/screens/LogConsole.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr std::size_t kLinesKept = 60;
constexpr std::size_t kLongestLine = 240;

std::string Shortened(std::string_view line) {
    if (line.size() <= kLongestLine) return std::string(line);
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Steps back to the start of a UTF-8 character so that none is cut in half. If a three-byte
    // character fills bytes 239 to 241, the cut moves from 240 to 239.
    std::size_t end = kLongestLine;
    while (end > 0 && continuesCharacter(line[end])) --end;
    return std::string(line.substr(0, end)) + "...";
}

const char* ColorOf(LogLevel level) {
    if (level == LogLevel::Error) return "#FF8A8A";
    return level == LogLevel::Warning ? "#FFD84A" : "#FFFFFF";
}

}  // namespace

void LogConsole::Wake() {
    if (resident_) return object().Destroy();
    resident_ = this;
    object().KeepAcrossScenes();
    sink_ = Log::AddSink([](LogLevel level, std::string_view line) {
        // The line is copied because the view may not outlast the call, and the resident is
        // checked on arrival because it may be gone by then.
        MainQueue::Post([level, kept = Shortened(line)] {
            if (resident_) resident_->Append(level, kept);
        });
    });
}

void LogConsole::OnDestroy() {
    // A duplicate that removed itself never added a sink, so it must not remove one.
    if (resident_ == self()) Log::RemoveSink(sink_);
}

void LogConsole::Toggle() {
    panel->SetActive(!panel->active());
}

void LogConsole::Append(LogLevel level, std::string_view line) {
    lines_.push_front(fmt::format("<color={}>{}</color>\n", ColorOf(level), EscapeMarkup(line)));
    if (lines_.size() > kLinesKept) lines_.pop_back();
    stale_ = true;
}

void LogConsole::OnLateFrame() {
    // The panel is tested first, so the mark survives while it is hidden and the text is rebuilt
    // once it opens.
    if (!panel->active() || !std::exchange(stale_, false)) return;
    std::string all;
    for (const std::string& line : lines_) all += line;
    txtLog->SetText(all);
}

}  // namespace game
