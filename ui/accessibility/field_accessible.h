// What a screen reader learns of the program's edit fields (TextField): the
// text, caret and selection as a line edit reports them, with the text's
// attributes reported as one run over the whole text, which is what a field
// of one font and one colour has. A run of no length at the caret, as Qt's
// line edit reports, has a screen reader read the text a second time up to
// the caret, which after a result is a number cut short.
//
// A field that is the edit part of a list carries the list's name, so that
// asking where the focus is names the list whatever has changed its text.
#pragma once

namespace talvira {

// Installs the accessible interface of the program's fields; once is enough,
// more calls do nothing. To take effect it must come before a screen reader
// first asks for a field.
void InstallFieldAccessible();

}  // namespace talvira
