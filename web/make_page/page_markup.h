// The markup of the page's windows, written from the windows' design: the
// main window's menu bar and client area, the About box and the Help
// window. Places and sizes go to the stylesheet (page_style.h), never into
// the markup, so that the page runs under a policy that allows no inline
// style.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "design/geometry.h"

namespace talvira::web {

// The maker's two addresses, as the build sets them.
struct Addresses {
  std::string_view web_page;
  std::string_view contact_mail;
};

// The ids of the dialogs; a control of a dialog has the dialog's id, "-"
// and its name as its id, so that ids stay unique across the windows.
inline constexpr std::string_view kMainWindowId = "Form1";
inline constexpr std::string_view kAboutBoxId = "Form2";
inline constexpr std::string_view kHelpWindowId = "Form3";
std::string DialogControlId(std::string_view dialog, std::string_view name);

// Whether the text at `index` is the next line of the heading before it,
// in the heading's font; the page then writes it inside that heading.
bool ContinuesHeading(std::span<const design::Text* const> texts, std::size_t index);

std::string MenuBarMarkup();
std::string MainClientMarkup(const Addresses& addresses);
std::string AboutBoxMarkup(const Addresses& addresses);
std::string HelpWindowMarkup();

}  // namespace talvira::web
