#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisken {

// Hands links to the desktop. A scripted run prints them instead.
class UrlOpener {
public:
    explicit UrlOpener(bool isScripted) : isScripted(isScripted) {}

    // Web links only. A failure is logged and gives false.
    bool Open(std::string_view url);
    bool OpenFile(std::string_view path);

    // What a scripted run would have opened, oldest first.
    const std::vector<std::string>& Printed() const { return printed; }

    // Percent-escapes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);

private:
    bool Launch(const std::string& url);

    bool isScripted;
    std::vector<std::string> printed;
};

}  // namespace brisken
