#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/TweenParams.h"

namespace brisken {

// The dialogs that screens open by name. The frame's templates give each its size, place and look; the request
// brings the rest: its message, its callbacks and any captions that vary.
enum class DialogKind {
    QUESTION,            // yes or no, over a darkened screen
    QUESTION_WITH_NOTE,  // the same, with room for a note below the question
    REQUEST,             // a longer plea, in smaller type
    HINT,                // closes, or leads where the hint points; the back key closes it
    PAUSE_QUESTION,      // above the pause's rectangle ad
    PAUSE_WIDE_QUESTION,
    PAUSE_NOTICE,  // one button, which only closes it
    // The developer's tries of each way of placing a frame.
    TRY_TOP,
    TRY_BOTTOM,
    TRY_LARGE,
    TRY_SHARES,
};

// A dialog request, written as a list of keys in any order:
//   {DM::DIALOG_TEXT = "再開しますか？", DM::CALL_BACK = {{this, &Title::Resume}, {}}, DM::DIALOG_SIZE_H = 380}
struct DialogParams {
    std::string text;
    std::vector<Action> callBacks;
    std::vector<std::string> buttonTexts;
    std::optional<float> charSize, buttonCharSize;
    std::optional<At> pos, posLocal, posShare;
    std::optional<float> x, y, z, xLocal, yLocal, zLocal, xShare, yShare;
    std::optional<Vec2> size;
    std::optional<float> width, height;
    bool showBackFade = false;
    bool nonButton = false;
    bool backKeyReverse = false;

    DialogParams() = default;
    template <TweenSetting<DialogParams>... Keys>
    DialogParams(Keys... keys) {
        (keys.ApplyTo(*this), ...);
    }

    // Takes from its kind what this request leaves out; a new field must join it. A switch that either turns on
    // stays on.
    void FillFrom(const DialogParams& kind);
};

struct DialogKeys {
    template <class T, auto Field>
    using Key = detail::TweenKey<T, Field>;

    struct MessageKey : Key<std::string, &DialogParams::text> {
        using TweenKey::operator=;
        Setting operator=(const std::vector<std::string>& lines) const;
    };

    // Several values for one key, written in place: DM::DIALOG_TEXT = DM::List({"一行目", "二行目"}).
    static std::vector<std::string> List(std::initializer_list<std::string> texts) { return texts; }
    static std::vector<Action> List(std::initializer_list<Action> callBacks) { return callBacks; }

    static constexpr MessageKey DIALOG_TEXT{};  // a text, or its lines
    // One for each button; an empty one only closes. With fewer than two and no captions there are no buttons, and
    // a tap anywhere runs them all.
    static constexpr Key<std::vector<Action>, &DialogParams::callBacks> CALL_BACK{};
    static constexpr Key<std::vector<std::string>, &DialogParams::buttonTexts> BUTTON_TEXT{};
    static constexpr Key<bool, &DialogParams::nonButton> NON_BUTTON{};
    static constexpr Key<float, &DialogParams::charSize> CHAR_SIZE{};               // 8 unless given
    static constexpr Key<float, &DialogParams::buttonCharSize> BUTTON_CHAR_SIZE{};  // in tenths of a unit

    // The frame's centre in units from the layout's bottom left...
    static constexpr Key<At, &DialogParams::pos> POS{};
    static constexpr Key<float, &DialogParams::x> POS_X{};
    static constexpr Key<float, &DialogParams::y> POS_Y{};
    static constexpr Key<float, &DialogParams::z> POS_Z{};
    // ...or from its centre...
    static constexpr Key<At, &DialogParams::posLocal> POS_L{};
    static constexpr Key<float, &DialogParams::xLocal> POS_X_L{};
    static constexpr Key<float, &DialogParams::yLocal> POS_Y_L{};
    static constexpr Key<float, &DialogParams::zLocal> POS_Z_L{};
    // ...or in fractions of the layout.
    static constexpr Key<At, &DialogParams::posShare> POS_WH{};
    static constexpr Key<float, &DialogParams::xShare> POS_W{};
    static constexpr Key<float, &DialogParams::yShare> POS_H{};

    // A dimension that is not given grows with the message.
    static constexpr Key<Vec2, &DialogParams::size> DIALOG_SIZE{};
    static constexpr Key<float, &DialogParams::width> DIALOG_SIZE_W{};
    static constexpr Key<float, &DialogParams::height> DIALOG_SIZE_H{};

    static constexpr Key<bool, &DialogParams::showBackFade> SHOW_BACK_FADE{};
    // The back key presses the first button instead of the last.
    static constexpr Key<bool, &DialogParams::backKeyReverse> BACK_KEY_REVERSE{};
};

}  // namespace brisken
