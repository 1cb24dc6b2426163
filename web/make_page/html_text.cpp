/*
 * Turns plain texts and menu captions into page markup; MenuText sends the characters it shows
 * through the same escaping.
 */
#include "web/make_page/html_text.h"

#include <cctype>

namespace talvira::web {

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

AccessText MenuText(std::string_view text) {
  AccessText shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "&" at the very end has no letter to mark, so it is shown as text.
    if (text[i] != '&' || i + 1 == text.size()) {
      shown.markup += Escaped(text.substr(i, 1));
    } else if (text[i + 1] == '&') {
      shown.markup += "&amp;";
      ++i;
    } else if (shown.key.empty()) {
      // For "&Abrir" the index moves on to "A", which is underlined and gives the key "a"; a later
      // single "&" is dropped and its letter written plain.
      ++i;
      shown.markup += "<u>" + Escaped(text.substr(i, 1)) + "</u>";
      shown.key = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
  }
  return shown;
}

}  // namespace talvira::web
