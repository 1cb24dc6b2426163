// What a screen reader learns of the program's scale lists (editable
// QComboBox). The open list names its highlighted item as it takes the
// focus; Qt names the focused item only when the current item changes. Once
// the user types or moves the caret in a list, its edit part is named as
// the focus, so that its loss of the focus is told as the focus moves on.
//
// Before Qt 6.8 (Debian 12, with Orca 43) a list also reports the name it
// was given, whatever its text: Qt's own interface on X11 reports the text
// as the name as well as the value, and Orca 43, asking where the focus is
// after the text has changed, then hears the text where the list's name
// belongs. The rest is as Qt reports it (the open list and the edit part as
// the children, the edit part as the focus, the text as the value, opening
// the list as the action). From Qt 6.8 on (Debian 13) the list keeps Qt's
// interface: Orca 48 names the list by its label and speaks a new value from
// the change of that name, which a fixed name would silence; its edit part
// carries the list's name, which Qt's own does not.
#pragma once

class QComboBox;

namespace talvira {

// Gives the editable `list` this interface, from now until it is destroyed.
void MakeListAccessible(QComboBox& list);

}  // namespace talvira
