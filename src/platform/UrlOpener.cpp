#include "platform/UrlOpener.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/window/Window.h"

namespace brisken {

bool UrlOpener::Open(std::string_view url) {
    if (url.starts_with("https://") || url.starts_with("http://")) return Launch(std::string(url));
    Log::Warning(fmt::format("Not a web link: {}", url));
    return false;
}

bool UrlOpener::OpenFile(std::string_view path) {
    std::error_code error;
    const std::string absolute = std::filesystem::canonical(path, error);
    return !error && Launch("file://" + strings::Replace(Escape(absolute), "%2F", "/"));
}

std::string UrlOpener::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool isPlain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

bool UrlOpener::Launch(const std::string& url) {
    if (isScripted) {
        fmt::print(stderr, "link: {}\n", url);  // stdout is left to what a tool prints, such as figures
        printed.push_back(url);
        return true;
    }
    // The link becomes one argument of the desktop's opener; no shell parses it.
    if (Window::OpenUrl(url)) return true;
    Log::Warning(fmt::format("Could not open {}", url));
    return false;
}

}  // namespace brisken
