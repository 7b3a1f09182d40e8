#include "scenes/windows/GameOverWindow.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "game/screens/UIGameOver.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Color kRecordColor = Color::Rgb(0xFF3B7A);

/// A sticker that hangs over the corner of the score.
Object& RecordMark(Object& well) {
    Object& mark = PinCenter(Box(well, "maxTip", {}), anchor::kTopRight, {-160, 10});
    mark.SetLocalScale(1.2f);
    Sparkles(mark, "sparkles", {300, 110});
    Animate(PinCenter(Pill(mark, "sticker", "new_record", kRecordColor)), {.pulse = 0.05f, .period = 0.9f});
    return mark;
}

Text& HighScoreLine(Object& parent) {
    Object& row = Row(parent, "best", {.gap = 16});
    Picture(row, "crown", "emblems/crown", 76);
    Text& text = Label(row, "hightScore", {}, {.size = kTypeHeading});
    text.object().Add<ContentSizeFitter>(Fit::Preferred, Fit::Unconstrained);
    return text;
}

}  // namespace

void BuildGameOverWindow(Object& shelf) {
    const WindowParts popup = Popup(shelf, "UIGameOver", "game_over", {.close = ""});
    auto& window = popup.Add<UIGameOver>();
    Height(Showpiece(popup.body, "trophy", "emblems/trophy", 340), 400);

    Object& well = Well(popup.body, "result", {.gap = 0, .padding = {32, 44, 32, 26}});
    Caption(well, "caption", "your_score");
    window.currentScore = BigNumber(well, "currentScore", 150);
    window.winTip = Paragraph(well, "winTip", {}, 36);
    window.maxTip = RecordMark(well);
    window.hightScore = HighScoreLine(popup.body);

    Animate(TextButton(popup.footer, "btnReplay", "replay", {.size = {620, 156}}), {.pulse = 0.02f});
    Celebration(popup);
}

}  // namespace scenes
