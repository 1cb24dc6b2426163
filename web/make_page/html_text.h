// Texts written into the page's markup.
#pragma once

#include <string>
#include <string_view>

namespace talvira::web {

// `text` as HTML text or as a quoted attribute's value.
std::string Escaped(std::string_view text);

// A menu text with "&" before its access letter: the text as shown, the
// letter underlined, and the letter in lower case for the key ("&&" is a
// "&" of the text).
struct AccessText {
  std::string markup;
  std::string key;
};
AccessText MenuText(std::string_view text);

}  // namespace talvira::web
