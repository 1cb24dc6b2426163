#include "core/faults.h"

namespace talvira {

EConvertError::EConvertError(std::string_view text)
    : Exception("'" + std::string(text) + "' is not a valid floating point value") {}

}  // namespace talvira
