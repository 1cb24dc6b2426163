// The faults of the converter. Every failure that leaves a calculation is one
// of these; the program's own messages are Spanish, these are the toolkit's
// English texts and are shown to the user as they stand.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace talvira {

// Base of every fault; carries the message that the fault report shows.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A text that is not a number. The only failure the commands catch themselves.
// EConvertError("1,5").what() == "'1,5' is not a valid floating point value"
class EConvertError : public Exception {
 public:
  explicit EConvertError(std::string_view text);
};

// Floating-point faults, raised at the operation concerned.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// Never raised by the converter: underflow always yields a subnormal or zero.
class EUnderflow : public EMathError {
 public:
  EUnderflow() : EMathError("Floating point underflow") {}
};

}  // namespace talvira
