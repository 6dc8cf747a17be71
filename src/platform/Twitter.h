#pragma once

#include <string_view>

namespace brisken::Twitter {

// Offers a post through the public share link. That takes no picture, so one is opened beside it, to attach by hand.
void Post(std::string_view postText, std::string_view url, std::string_view imgPath);

}  // namespace brisken::Twitter
