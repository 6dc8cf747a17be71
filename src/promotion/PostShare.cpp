/*
 * Builds one share message and hands it to Twitter, with a picture if given, or to LINE as a link.
 */
#include "promotion/PostShare.h"

#include <fmt/core.h>

#include "data/Define.h"
#include "platform/Platform.h"
#include "platform/Twitter.h"
#include "platform/UrlOpener.h"

namespace brisken::PostShare {

std::string Message(std::string_view addText) {
    // The line break follows only a non-empty addition.
    return fmt::format("{}{}{}{}", Define::SHARE_TEXT, addText, addText.empty() ? "" : "\n",
                       Define::URL_ANDROID_STORE());
}

void ToTwitter(std::string_view addText, std::string_view imgPath) {
    Twitter::Post(Message(addText), "", imgPath);
}

void ToLINE(std::string_view addText) {
    // The message becomes part of a link, so it is escaped first.
    Platform::OpenUrl(Platform::GetSettings().lineShareBase + UrlOpener::Escape(Message(addText)));
}

}  // namespace brisken::PostShare
