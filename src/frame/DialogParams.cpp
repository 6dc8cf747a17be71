/*
 * Completes a dialog request from the defaults of its kind and joins message lines into one text.
 * FillFrom passes member pointers to FillEach, which copies a field only where the IsGiven
 * overload for its type finds nothing in the request.
 */
#include "frame/DialogParams.h"

#include <fmt/format.h>

namespace brisken {
namespace {

// An optional holding 0 counts as given, unlike an empty text or list.
template <class T>
bool IsGiven(const std::optional<T>& value) {
    return value.has_value();
}

template <class T>
bool IsGiven(const std::vector<T>& values) {
    return !values.empty();
}

bool IsGiven(const std::string& text) {
    return !text.empty();
}

bool IsGiven(bool value) {
    return value;
}

template <class... Fields>
void FillEach(DialogParams& request, const DialogParams& kind, Fields... fields) {
    const auto fill = [&](auto field) {
        if (!IsGiven(request.*field)) request.*field = kind.*field;
    };
    (fill(fields), ...);
}

}  // namespace

void DialogParams::FillFrom(const DialogParams& kind) {
    using P = DialogParams;
    FillEach(*this, kind, &P::text, &P::callBacks, &P::buttonTexts, &P::charSize, &P::buttonCharSize);
    FillEach(*this, kind, &P::pos, &P::x, &P::y, &P::z, &P::posLocal, &P::xLocal, &P::yLocal, &P::zLocal);
    FillEach(*this, kind, &P::posShare, &P::xShare, &P::yShare, &P::size, &P::width, &P::height);
    FillEach(*this, kind, &P::showBackFade, &P::nonButton, &P::backKeyReverse);
}

auto DialogKeys::MessageKey::operator=(const std::vector<std::string>& lines) const -> Setting {
    // {"a", "b"} becomes "a\nb"; an empty list gives an empty text, which FillFrom then replaces
    // with the kind's.
    return {fmt::format("{}", fmt::join(lines, "\n"))};
}

}  // namespace brisken
