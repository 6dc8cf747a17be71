#pragma once

#include <optional>
#include <string>

namespace brisken {

// Offers a text to copy and a picture to open. A scripted run prints the share instead.
class ShareSheet {
public:
    struct Share {
        std::string text;
        std::string picturePath;  // empty for none
    };

    explicit ShareSheet(bool isScripted) : isScripted(isScripted) {}

    // A link, if any, follows the text. A picture that is not there is left out.
    void Open(std::string text, const std::string& link, std::string picturePath);
    const std::optional<Share>& Last() const { return last; }

    // The player's side.
    bool isOnScreen = false;
    bool CopyText() const;
    bool OpenPicture() const;

private:
    bool isScripted;
    std::optional<Share> last;
};

}  // namespace brisken
