// The bits of one object as another type of the same size. The standard
// library's std::bit_cast where it has one; where the library is older than
// its compiler (LLVM 14's libc++, as in the WebAssembly build) the compiler's
// builtin, on which std::bit_cast itself is built.
#pragma once

#include <bit>

namespace talvira {

template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace talvira
