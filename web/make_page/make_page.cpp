// Writes the page and its stylesheet of places from the windows' design:
//
//   talvira_make_page TEMPLATE PAGE STYLESHEET WEB_PAGE_ADDRESS CONTACT_MAIL_ADDRESS
//
// The template is the page with @CAPTION@, @MENU_BAR@, @MAIN_CLIENT@,
// @ABOUT_BOX@ and @HELP_WINDOW@ where the design's parts go.
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "design/main_window.h"
#include "web/make_page/html_text.h"
#include "web/make_page/page_markup.h"
#include "web/make_page/page_style.h"

namespace {

// Puts `with` at every `mark`; a template without the mark is an error.
bool Replace(std::string& page, std::string_view mark, const std::string& with) {
  std::size_t at = page.find(mark);
  if (at == std::string::npos) {
    std::cerr << "talvira_make_page: the template has no " << mark << "\n";
    return false;
  }
  for (; at != std::string::npos; at = page.find(mark, at + with.size())) {
    page.replace(at, mark.size(), with);
  }
  return true;
}

bool Write(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "talvira_make_page: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> args(argv, static_cast<std::size_t>(argc));
  if (args.size() != 6) {
    std::cerr << "usage: talvira_make_page TEMPLATE PAGE STYLESHEET WEB_PAGE_ADDRESS "
                 "CONTACT_MAIL_ADDRESS\n";
    return 2;
  }
  std::ifstream in(args[1], std::ios::binary);
  std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in) {
    std::cerr << "talvira_make_page: cannot read " << args[1] << "\n";
    return 1;
  }
  using namespace talvira::web;
  const Addresses addresses{args[4], args[5]};
  const std::pair<std::string_view, std::string> parts[] = {
      {"@CAPTION@", Escaped(talvira::design::main_window::kCaption)},
      {"@MENU_BAR@", MenuBarMarkup()},
      {"@MAIN_CLIENT@", MainClientMarkup(addresses)},
      {"@ABOUT_BOX@", AboutBoxMarkup(addresses)},
      {"@HELP_WINDOW@", HelpWindowMarkup()},
  };
  for (const auto& [mark, markup] : parts) {
    if (!Replace(page, mark, markup)) {
      return 1;
    }
  }
  return Write(args[2], page) && Write(args[3], WindowStyle()) ? 0 : 1;
}
