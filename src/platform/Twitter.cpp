/*
 * Builds a share link from the configured base and opens it, with text and address escaped so that
 * an "&" inside them cannot start another parameter.
 */
#include "platform/Twitter.h"

#include "platform/Platform.h"
#include "platform/UrlOpener.h"

namespace brisken::Twitter {

void Post(std::string_view postText, std::string_view url, std::string_view imgPath) {
    std::string link = Platform::GetSettings().twitterShareBase + UrlOpener::Escape(postText);
    if (!url.empty()) link += "&url=" + UrlOpener::Escape(url);
    if (Platform::Links().Open(link) && !imgPath.empty()) Platform::Links().OpenFile(imgPath);
}

}  // namespace brisken::Twitter
