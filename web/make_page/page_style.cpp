/*
 * Writes the windows' places and sizes as CSS text inside a single media block. WindowStyle opens
 * the block, adds the rules shared by the client areas, then walks the main window's design
 * tables; DialogStyle does the like for the About box and the Help window. The helpers return
 * finished fragments and keep no state, so the result depends on the design constants alone. The
 * ids must agree with those in the markup, or a rule matches nothing and its control loses its
 * place.
 */
#include "web/make_page/page_style.h"

#include <span>
#include <string_view>

#include "design/about_box.h"
#include "design/help_window.h"
#include "design/main_window.h"
#include "web/make_page/page_markup.h"

namespace talvira::web {
namespace {

std::string Pixels(int value) {
  return std::to_string(value) + "px";
}

std::string Rule(std::string_view selector, std::string_view declarations) {
  return "  " + std::string(selector) + " { " + std::string(declarations) + " }\n";
}

std::string At(design::Point place) {
  return "left: " + Pixels(place.left) + "; top: " + Pixels(place.top) + ";";
}

std::string Sized(design::Size size) {
  return "width: " + Pixels(size.width) + "; height: " + Pixels(size.height) + ";";
}

// Left 8, top 16, width 75, height 25 give "left: 8px; top: 16px; width: 75px; height: 25px;".
std::string Placed(design::Rect place) {
  return At({place.left, place.top}) + " " + Sized({place.width, place.height});
}

std::string ById(std::string_view id) {
  return "#" + std::string(id);
}

// A dialog's client area and its texts, each at its place; a heading's next
// line stands within the heading, from the heading's place.
std::string DialogStyle(std::string_view dialog, design::Size client,
                        std::span<const design::Text* const> texts, const design::Button& button) {
  std::string style = Rule(ById(dialog) + " .client", Sized(client));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const design::Text& text = *texts[i];
    const std::string id = ById(DialogControlId(dialog, text.name));
    if (ContinuesHeading(texts, i)) {
      // Offsets count from the heading's corner: a heading at left 16, top 20 and a line at left
      // 16, top 44 give left 0, top 24. ContinuesHeading must be false for index 0, since the text
      // before is read here.
      const design::Point heading = texts[i - 1]->place;
      // Inside the heading the line is no direct child of .client, so the ".client > *" rule
      // misses it and it needs its own position.
      style += Rule(id, "position: absolute; " +
                            At({text.place.left - heading.left, text.place.top - heading.top}));
    } else {
      style += Rule(id, At(text.place));
    }
  }
  return style + Rule(ById(DialogControlId(dialog, button.name)), Placed(button.place));
}

}  // namespace

std::string WindowStyle() {
  namespace main_window = design::main_window;
  namespace about = design::about_box;
  namespace help = design::help_window;
  std::string style = "/* Written from the windows' design when the page is built. */\n@media " +
                      std::string(kDesignedWidth) + " {\n";
  // The relative position makes the client area the origin of its children's absolute offsets.
  style += Rule(".client", "position: relative; overflow: hidden;");
  style += Rule(".client > *", "position: absolute;");
  style += Rule(ById(kMainWindowId) + " .client", Sized(main_window::kClientSize));
  style += Rule(ById(main_window::kImage1.name),
                At({main_window::kImage1.place.left, main_window::kImage1.place.top}));
  for (const design::Text* caption : main_window::kCaptions) {
    style += Rule(ById(caption->name), At(caption->place));
  }
  style += Rule(ById(main_window::kSpeedButton1.name), Placed(main_window::kSpeedButton1.place));
  for (const main_window::Field* field : main_window::kFields) {
    // A field with items is placed through the id with "-box" added, one without through its own
    // name.
    const std::string box =
        field->items.empty() ? std::string(field->name) : std::string(field->name) + "-box";
    style += Rule(ById(box), Placed(field->place));
  }
  for (const design::Button* button : main_window::kButtons) {
    style += Rule(ById(button->name), Placed(button->place));
  }
  const design::Rect banner = about::kImage1.place;
  style +=
      Rule(ById(DialogControlId(kAboutBoxId, about::kImage1.name)), At({banner.left, banner.top}));
  style += DialogStyle(kAboutBoxId, about::kClientSize, about::kTexts, about::kButton1);
  style += DialogStyle(kHelpWindowId, help::kClientSize, help::kTexts, help::kButton1);
  return style + "}\n";
}

}  // namespace talvira::web
