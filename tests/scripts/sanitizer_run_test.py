#!/usr/bin/env python3
"""scripts/sanitizer-run runs a test program once more in one case alone:
LeakSanitizer's tracer crashed as the program ended, after every test had
passed and with no sanitizer report. Each case below is a stand-in program
that prints what a real one would and counts how often it was started.
Usage: sanitizer_run_test.py SOURCE_ROOT"""
import os
import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
LAUNCHER = ROOT / "scripts" / "sanitizer-run"

TRACER_CRASH = ("Tracer caught signal 11: addr=0x998 pc=0x7f8766ae80f0 sp=0x7f8759121d10\n"
                "==30651==LeakSanitizer has encountered a fatal error.\n")
QT_PASS = "Totals: 12 passed, 0 failed, 3 skipped, 0 blacklisted, 16099ms\n"
QT_FAIL = "FAIL!  : TestTextField::blink() Compared values are not the same\n" \
          "Totals: 11 passed, 1 failed, 3 skipped, 0 blacklisted, 16099ms\n"
GTEST_PASS = "[  PASSED  ] 42 tests.\n"
LEAK = "==30651==ERROR: LeakSanitizer: detected memory leaks\n"

# name, what the first run prints and its status, the same for later runs,
# the launcher's expected status, how many runs
CASES = [
    ("passes", (QT_PASS, 0), None, 0, 1),
    ("tracer crash after Qt Test passed", (QT_PASS + TRACER_CRASH, 134), (QT_PASS, 0), 0, 2),
    ("tracer crash after GoogleTest passed", (GTEST_PASS + TRACER_CRASH, 1), (GTEST_PASS, 0), 0, 2),
    ("tracer crash twice", (QT_PASS + TRACER_CRASH, 134), (QT_PASS + TRACER_CRASH, 134), 134, 2),
    ("tracer crash after a failed test", (QT_FAIL + TRACER_CRASH, 134), (QT_PASS, 0), 134, 1),
    ("tracer crash beside a leak", (QT_PASS + LEAK + TRACER_CRASH, 1), (QT_PASS, 0), 1, 1),
    ("tracer crash with no verdict", (TRACER_CRASH, 134), (QT_PASS, 0), 134, 1),
    ("a failure of its own", (QT_FAIL, 1), (QT_PASS, 0), 1, 1),
]


def stand_in(folder, first, later):
    """A program printing FIRST's text (to standard error, as the sanitizers
    do) and ending with its status the first time, LATER's after that."""
    later = later or first
    program = folder / "program"
    program.write_text(textwrap.dedent(f"""\
        #!/bin/sh
        runs=$(cat "{folder}/runs" 2>/dev/null || echo 0)
        echo $((runs + 1)) > "{folder}/runs"
        if [ "$runs" -eq 0 ]; then printf %s {sh_quote(first[0])} >&2; exit {first[1]}; fi
        printf %s {sh_quote(later[0])} >&2; exit {later[1]}
        """))
    program.chmod(0o755)
    return program


def sh_quote(text):
    return "'" + text.replace("'", "'\\''") + "'"


class SanitizerRunTest(unittest.TestCase):
    def test_runs_again_only_after_a_tracer_crash_on_a_pass(self):
        for name, first, later, status, runs in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as scratch:
                folder = pathlib.Path(scratch)
                result = subprocess.run([str(LAUNCHER), str(stand_in(folder, first, later))],
                                        capture_output=True, text=True,
                                        env={**os.environ, "TMPDIR": scratch})
                self.assertEqual(status, result.returncode, result.stderr)
                self.assertEqual(runs, int((folder / "runs").read_text()))
                self.assertEqual(runs == 2, "run again" in result.stderr)


if __name__ == "__main__":
    unittest.main()
