// QTRY_VERIFY and QTRY_COMPARE for the project's tests. Qt 6.8's own macros
// narrow their std::chrono timeout's count (a long) to int inside the file that
// uses them, so -Wconversion fires at every use there; Qt 6.4 and 6.11 do not.
// These wait through QTest::qWaitFor, a function whose arithmetic stays inside
// Qt; when the wait runs out they check once more with QVERIFY or QCOMPARE, so
// that a failure names the expression and its values as the Qt macros do.
#pragma once

#include <QTest>

namespace talvira::testing {

// Qt's own default for QTRY_*.
inline constexpr int kTryTimeoutMs = 5000;

}  // namespace talvira::testing

#define TALVIRA_TRY_VERIFY2_WITH_TIMEOUT(expr, message, timeout_ms)                          \
  do {                                                                                       \
    if (!QTest::qWaitFor([&]() -> bool { return static_cast<bool>(expr); }, (timeout_ms))) { \
      QVERIFY2(expr, message);                                                               \
    }                                                                                        \
  } while (false)

#define TALVIRA_TRY_VERIFY_WITH_TIMEOUT(expr, timeout_ms)                                    \
  do {                                                                                       \
    if (!QTest::qWaitFor([&]() -> bool { return static_cast<bool>(expr); }, (timeout_ms))) { \
      QVERIFY(expr);                                                                         \
    }                                                                                        \
  } while (false)

#define TALVIRA_TRY_VERIFY(expr) \
  TALVIRA_TRY_VERIFY_WITH_TIMEOUT(expr, ::talvira::testing::kTryTimeoutMs)

#define TALVIRA_TRY_COMPARE(actual, expected)                                                 \
  do {                                                                                        \
    if (!QTest::qWaitFor([&]() -> bool { return static_cast<bool>((actual) == (expected)); }, \
                         ::talvira::testing::kTryTimeoutMs)) {                                \
      QCOMPARE(actual, expected);                                                             \
    }                                                                                         \
  } while (false)
