/*
 * Keeps the latest share, a text and perhaps a picture, for the player to copy or open afterwards.
 */
#include "platform/ShareSheet.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/window/Window.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"

namespace brisken {

void ShareSheet::Open(std::string text, const std::string& link, std::string picturePath) {
    std::error_code error;
    // A missing file, a folder or a failed check clears the path, and OpenPicture then returns
    // false.
    if (!std::filesystem::is_regular_file(picturePath, error)) picturePath.clear();
    if (!link.empty()) text += "\n" + link;
    if (isScripted) fmt::print("share: {} [{}]\n", strings::Replace(text, "\n", "\\n"), picturePath);
    last = {std::move(text), std::move(picturePath)};
    isOnScreen = !isScripted;
}

// False before the first share. A scripted run reports success and leaves the clipboard alone.
bool ShareSheet::CopyText() const {
    return last && (isScripted || Window::SetClipboardText(last->text));
}

bool ShareSheet::OpenPicture() const {
    return last && !last->picturePath.empty() && Platform::Links().OpenFile(last->picturePath);
}

}  // namespace brisken
