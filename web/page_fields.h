// The main window's four fields and its error dialog as the page shows them:
// the converter's ConverterFields, answered by the page's script.
#pragma once

#include <string>
#include <string_view>

#include "core/converter.h"

namespace talvira::web {

// The page keeps a command's writes that follow an error dialog until the
// user has dismissed it, so that the command, which runs to its end in one
// call, reads and writes as it would on the desktop, where the dialog holds
// it.
class PageFields final : public ConverterFields {
 public:
  std::string Text(Field field) const override;
  void SetText(Field field, std::string_view text) override;
  void ShowErrorDialog(std::string_view message) override;
};

// The caption the page shows beside a field, UTF-8.
std::string FieldCaption(Field field);

// Shows the fault report for a fault that left a command.
void ShowFaultReport(std::string_view message);

}  // namespace talvira::web
