#pragma once

// Every text fits its box: a line shrinks and is cut at last, a paragraph grows downwards. Each picks dark or light
// letters by the surface that it lies on.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "scenes/theme/Palette.h"
#include "scenes/theme/Placing.h"

namespace scenes::theme {

/// What a text says: a key that is shown in the player's language, `Plain` words, or nothing until code fills it.
struct Words {
    Words() = default;
    Words(const char* key) : text(key), isKey(true) {}
    Words(std::string words, bool areKey) : text(std::move(words)), isKey(areKey) {}

    std::string text;
    bool isKey = false;
};

inline Words Plain(std::string text) {
    return {std::move(text), false};
}

/// Tells the texts below its object what they lie on. Without one above them, that is the dark sky.
class Backing : public Behaviour<Backing> {
public:
    explicit Backing(bool isLight) : light(isLight) {}
    static bool IsLightAt(Node place);

    bool light;
};

struct TextLook {
    float size = kTypeBody;
    /// Unset for the ink that suits the surface.
    std::optional<Color> color{};
    std::optional<Color> outline{};
    /// Above 1, it wraps and shrinks within that many lines.
    int lines = 1;
};

/// The general form, as wide as its words.
Text& Label(Node parent, std::string name, const Words& words = {}, const TextLook& look = {});
Text& Heading(Node parent, std::string name, const Words& words = {});
/// Small and quiet.
Text& Caption(Node parent, std::string name, const Words& words = {});
/// Wraps to the width of its column, over as many lines as it needs.
Text& Paragraph(Node parent, std::string name, const Words& words = {}, float size = kTypeBody);
/// White with a thick outline, for any surface.
Text& Title(Node parent, std::string name, const Words& words = {}, float size = kTypeTitle);
/// Gold with a thick outline; "0" at first.
Text& BigNumber(Node parent, std::string name, float size = kTypeHuge);

/// These two take the spare width of their row or column, and lie at one end of it.
Text& Left(Text& text);
Text& Right(Text& text);

/// For words from outside the game, whose tags must not be obeyed.
Text& Verbatim(Text& text);

/// Shows labels of one kind at one size: the largest at which each of them fits. A language that is long in one of
/// them shrinks them all alike, rather than leaving one smaller than its neighbours. Hidden labels have no say.
class EvenType : public Behaviour<EvenType> {
public:
    /// Each label keeps the size that it has now as its largest.
    EvenType& Add(Text& label);

private:
    struct Member {
        Ref<Text> text;
        int largest = 0;
        /// What the size was last reckoned for.
        std::string words;
        Vector2 box;
        bool shown = false;
    };

    void OnLateFrame() override;

    std::vector<Member> members_;
};

/// Gives the labels one size, with a new `EvenType` on the first one's object.
void ShowAlike(std::initializer_list<std::reference_wrapper<Text>> labels);

/// Colours a text or a white picture.
template <class T>
T& Tint(T& graphic, Color color) {
    graphic.SetColor(color);
    return graphic;
}

}  // namespace scenes::theme
