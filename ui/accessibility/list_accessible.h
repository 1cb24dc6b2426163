// What a screen reader learns of the program's scale lists (editable
// QComboBox): the name they were given, whatever
// their text. Qt's own interface on X11 reports a list's text as its name as
// well as its value, so that asking where the focus is, after the text has
// changed, hears the text where the list's name belongs. The rest is as Qt
// reports it: the open list and the edit part as the children, the edit part
// as the focus, the text as the value, and opening the list as the action.
#pragma once

class QComboBox;

namespace talvira {

// Gives the editable `list` this interface, from now until it is destroyed.
void MakeListAccessible(QComboBox& list);

}  // namespace talvira
