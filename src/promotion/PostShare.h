#pragma once

#include <string>
#include <string_view>

// Posts the game's share text, any further line and the store link. A failure is logged and nothing more.
namespace brisken::PostShare {

std::string Message(std::string_view addText = {});
void ToTwitter(std::string_view addText = {}, std::string_view imgPath = {});
void ToLINE(std::string_view addText = {});

}  // namespace brisken::PostShare
