// The exact decimal exponent of a double, without logarithms.
#pragma once

namespace talvira {

// The integer e with 10^(e-1) <= |x| < 10^e, for a finite non-zero x.
//   1 -> 1, 9.99 -> 1, 10 -> 2, 0.001 -> -2, 1e308 -> 309
// The double nearest to 1e23 lies below 10^23, so it gives 23, not 24;
// the smallest subnormal gives -323.
int DecimalExponent(double x);

}  // namespace talvira
