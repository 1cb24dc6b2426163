/*
 * Turns the design's tables into the page's HTML: the menu bar, the main window's client area and
 * the two dialogs. Small helpers each return one element as a string, and the functions at the end
 * join them in document order. Element ids come from the design's names, and the ARIA attributes
 * refer to those ids, so an id and its references have to change together. Texts and attribute
 * values are escaped where they are written, while strings that are already markup are passed on
 * unchanged.
 */
#include "web/make_page/page_markup.h"

#include "design/about_box.h"
#include "design/help_window.h"
#include "design/main_window.h"
#include "web/make_page/html_text.h"

namespace talvira::web {
namespace {

namespace main_window = design::main_window;
using design::Font;

// Starts with a space, so that calls can be strung together straight after a tag's name. The value
// is escaped here; callers pass it raw, since escaping it before would show "&amp;" for "&".
std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

// A picture and its @2x twin for high-density screens.
std::string Picture(std::string_view id, std::string_view file, std::string_view extension,
                    design::Size size, std::string_view more) {
  const std::string one = std::string(file) + "." + std::string(extension);
  const std::string two = std::string(file) + "@2x." + std::string(extension);
  // An empty id leaves the attribute out altogether. `more` goes in unescaped, so it must be
  // finished attributes with their leading space.
  return "<img" + (id.empty() ? std::string() : Attribute("id", id)) + Attribute("src", one) +
         Attribute("srcset", one + " 1x, " + two + " 2x") +
         Attribute("width", std::to_string(size.width)) +
         Attribute("height", std::to_string(size.height)) + " alt=\"\"" + std::string(more) + ">";
}

std::string MenuItem(const main_window::MenuEntry& entry) {
  // An entry without text is a separator line; it gets no key and no tabindex.
  if (entry.text.empty()) {
    return "<div role=\"separator\"" + Attribute("id", entry.name) + "></div>";
  }
  const AccessText text = MenuText(entry.text);
  return "<div role=\"menuitem\" tabindex=\"-1\"" + Attribute("id", entry.name) +
         Attribute("data-key", text.key) + ">" + text.markup + "</div>";
}

std::string Menu(const main_window::Menu& menu) {
  const std::string title(menu.title.name);
  // The popup's id is derived from its title's: the title points to it with aria-controls, and the
  // popup points back with aria-labelledby.
  const std::string popup = title + "-menu";
  const AccessText text = MenuText(menu.title.text);
  std::string markup = "<div class=\"menu\">\n  <div class=\"menutitle\" role=\"menuitem\"" +
                       Attribute("id", title) +
                       " tabindex=\"-1\" aria-haspopup=\"menu\" aria-expanded=\"false\"" +
                       Attribute("aria-controls", popup) + Attribute("data-key", text.key) + ">" +
                       text.markup + "</div>\n  <div class=\"popup\" role=\"menu\"" +
                       Attribute("id", popup) + Attribute("aria-labelledby", title) + " hidden>\n";
  for (const main_window::MenuEntry& entry : menu.entries) {
    markup += "    " + MenuItem(entry) + "\n";
  }
  return markup + "  </div>\n</div>\n";
}

// The field's own text input; with items, an editable list (a WAI-ARIA
// combobox with its listbox).
std::string Field(const main_window::Field& field) {
  const std::string name(field.name);
  // Shared by both kinds of field, so that the browser neither completes, capitalises nor
  // spell-checks what is typed in either.
  const std::string typing = " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\"" +
                             Attribute("value", field.text);
  // Without items the field is a bare input. Its caption is dereferenced in both cases, so a field
  // must have one, and that caption's span must be on the page for the label to resolve.
  if (field.items.empty()) {
    return "<input class=\"edit\"" + Attribute("id", name) +
           Attribute("aria-labelledby", field.caption->name) + typing + ">\n";
  }
  // The plain name stays with the input, and the parts around it add a suffix: "ComboBox1" gives
  // "ComboBox1-box", "ComboBox1-list" and, for the options, "ComboBox1-0", "ComboBox1-1" and so
  // on.
  const std::string list = name + "-list";
  std::string markup = "<div class=\"combo\"" + Attribute("id", name + "-box") + ">\n  <input" +
                       Attribute("id", name) + " role=\"combobox\"" +
                       Attribute("aria-labelledby", field.caption->name) +
                       " aria-expanded=\"false\"" + Attribute("aria-controls", list) +
                       " aria-autocomplete=\"none\"" + typing +
                       ">\n  <span class=\"arrow\" aria-hidden=\"true\"></span>\n"
                       "  <ul class=\"list\" role=\"listbox\"" +
                       Attribute("id", list) + Attribute("aria-labelledby", field.caption->name) +
                       " tabindex=\"-1\" hidden>\n";
  for (std::size_t i = 0; i < field.items.size(); ++i) {
    markup += "    <li role=\"option\"" + Attribute("id", name + "-" + std::to_string(i)) +
              " aria-selected=\"false\">" + Escaped(field.items[i]) + "</li>\n";
  }
  return markup + "  </ul>\n</div>\n";
}

std::string GlyphButton(const design::Button& button) {
  // The picture gets no id of its own, and its empty alt text leaves the caption as the button's
  // name.
  return "<button class=\"glyph\"" + Attribute("id", button.name) + " type=\"button\">" +
         Picture("", button.glyph, "png", {16, 16}, "") + Escaped(button.caption) + "</button>\n";
}

std::string DialogButton(std::string_view dialog, const design::Button& button) {
  return "<button type=\"button\" class=\"ok\"" +
         Attribute("id", DialogControlId(dialog, button.name)) + ">" + Escaped(button.caption) +
         "</button>\n";
}

std::string DialogText(std::string_view dialog, const design::Text& text,
                       const Addresses& addresses) {
  const std::string id = Attribute("id", DialogControlId(dialog, text.name));
  // The link is looked at before the font: a linked text shows the address it leads to, from
  // `addresses`, and neither its designed text nor its font has a say in the markup.
  switch (text.link) {
    case design::Link::kMail:
      return "<a class=\"link\"" + id +
             Attribute("href", "mailto:" + std::string(addresses.contact_mail)) + ">" +
             Escaped(addresses.contact_mail) + "</a>\n";
    case design::Link::kWeb:
      return "<a class=\"link\"" + id + Attribute("href", addresses.web_page) +
             " target=\"_blank\" rel=\"noopener\">" + Escaped(addresses.web_page) + "</a>\n";
    case design::Link::kNone:
      break;
  }
  // Only the element or class is chosen here; the window font breaks out to the plain paragraph
  // below.
  switch (text.font) {
    case Font::kHeading:
      return "<h2" + id + ">" + Escaped(text.text) + "</h2>\n";
    case Font::kTitle:
      return "<p class=\"title\"" + id + ">" + Escaped(text.text) + "</p>\n";
    case Font::kNote:
    case Font::kCaption:
      return "<p" + id + "><b>" + Escaped(text.text) + "</b></p>\n";
    case Font::kWindow:
      break;
  }
  return "<p" + id + ">" + Escaped(text.text) + "</p>\n";
}

// The frame of a modal dialog around its client area.
std::string Dialog(std::string_view id, std::string_view caption, std::string_view more,
                   const std::string& client) {
  // The caption's span carries this id, and the dialog takes its accessible name from it. `more`
  // and `client` are inserted as they stand, so both must already be markup; only the caption is
  // escaped.
  const std::string title = std::string(id) + "-title";
  return "<dialog class=\"box info\"" + Attribute("id", id) + Attribute("aria-labelledby", title) +
         " data-keep-open-on-escape" + std::string(more) + ">\n<div class=\"titlebar\"><span" +
         Attribute("id", title) + ">" + Escaped(caption) +
         "</span><span class=\"close\" aria-hidden=\"true\"></span></div>\n<div "
         "class=\"client\">\n" +
         client + "</div>\n</dialog>\n";
}

}  // namespace

// Both dialogs have a Button1, and an id may occur only once in a page, so the dialog's id goes in
// front: "help" and "Button1" would give "help-Button1".
std::string DialogControlId(std::string_view dialog, std::string_view name) {
  return std::string(dialog) + "-" + std::string(name);
}

bool ContinuesHeading(std::span<const design::Text* const> texts, std::size_t index) {
  // Neighbouring headings are paired off from the start of their run. With headings at 0, 1 and 2,
  // index 1 continues 0, but 2 does not continue 1, which is itself a continuation, so 2 begins a
  // new heading. Testing index > 0 first keeps index - 1 from wrapping round, and the size test
  // lets a caller ask about the place after the last text.
  return index > 0 && index < texts.size() && texts[index]->font == Font::kHeading &&
         texts[index - 1]->font == Font::kHeading && !ContinuesHeading(texts, index - 1);
}

std::string MenuBarMarkup() {
  std::string markup;
  for (const main_window::Menu* menu : main_window::kMenuBar) {
    markup += Menu(*menu);
  }
  return markup;
}

std::string MainClientMarkup(const Addresses& addresses) {
  const design::Picture& photo = main_window::kImage1;
  std::string markup =
      Picture(photo.name, photo.file, "jpg", photo.size, " fetchpriority=\"high\"") + "\n";
  // These spans carry the ids that the fields' aria-labelledby refers to.
  for (const design::Text* caption : main_window::kCaptions) {
    markup += "<span class=\"caption\"" + Attribute("id", caption->name) + ">" +
              Escaped(caption->text) + "</span>\n";
  }
  const main_window::HotArea& hot = main_window::kSpeedButton1;
  // The link has no text, so aria-label gives it a name, and tabindex -1 keeps it out of the Tab
  // order.
  markup += "<a class=\"hotarea\"" + Attribute("id", hot.name) +
            Attribute("href", addresses.web_page) +
            " target=\"_blank\" rel=\"noopener\" tabindex=\"-1\"" + Attribute("title", hot.hint) +
            Attribute("aria-label", hot.hint) + "></a>\n";
  // Fields come before buttons because Tab follows the document's order.
  for (const main_window::Field* field : main_window::kFields) {
    markup += Field(*field);
  }
  for (const design::Button* button : main_window::kButtons) {
    markup += GlyphButton(*button);
  }
  return markup;
}

std::string AboutBoxMarkup(const Addresses& addresses) {
  namespace about = design::about_box;
  const design::Picture& banner = about::kImage1;
  // The dialog starts closed, so the banner is left to load when it comes into view, unlike the
  // main photograph, which is asked for first.
  std::string client = Picture(DialogControlId(kAboutBoxId, banner.name), banner.file, "jpg",
                               banner.size, " loading=\"lazy\"") +
                       "\n";
  for (const design::Text* text : about::kTexts) {
    client += DialogText(kAboutBoxId, *text, addresses);
  }
  client += DialogButton(kAboutBoxId, about::kButton1);
  return Dialog(kAboutBoxId, about::kCaption, "", client);
}

std::string HelpWindowMarkup() {
  namespace help = design::help_window;
  std::string client;
  const std::span<const design::Text* const> texts = help::kTexts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const design::Text& text = *texts[i];
    // Must use the same test as the look-ahead below, or a heading would be written twice or lost.
    if (ContinuesHeading(texts, i)) {
      continue;  // written with its heading
    }
    if (!ContinuesHeading(texts, i + 1)) {
      // No addresses are passed, so the Help texts must be ones without a link.
      client += DialogText(kHelpWindowId, text, {});
      continue;
    }
    // The second line becomes a span inside the first one's h2, so the two count as one heading
    // while each keeps its own id.
    const design::Text& next = *texts[i + 1];
    client += "<h2" + Attribute("id", DialogControlId(kHelpWindowId, text.name)) + ">" +
              Escaped(text.text) + "<span" +
              Attribute("id", DialogControlId(kHelpWindowId, next.name)) + ">" +
              Escaped(next.text) + "</span></h2>\n";
  }
  client += DialogButton(kHelpWindowId, help::kButton1);
  const design::Point at = help::kFirstPosition;
  // The first position travels as bare numbers in data attributes, without a unit and without
  // placing anything by itself.
  return Dialog(kHelpWindowId, help::kCaption,
                Attribute("data-left", std::to_string(at.left)) +
                    Attribute("data-top", std::to_string(at.top)),
                client);
}

}  // namespace talvira::web
