// Names a value-parameterised row after the behaviour in its name field.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace talvira::testing {

template <typename Case>
std::string RowName(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

}  // namespace talvira::testing
