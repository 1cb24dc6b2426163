#!/usr/bin/env python3
"""scripts/wine-run passes a program's two streams on, each on its own, and
runs the program once more in one case alone: wine exited at once with a
failure and printed nothing. Wine and the cross compiler are stand-ins here:
the wine on PATH prints what each case says and counts how often it was
started. Usage: wine_run_test.py SOURCE_ROOT"""
import os
import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
LAUNCHER = ROOT / "scripts" / "wine-run"

HEADER = "********* Start testing of TestWindowsStyle *********\n"
TOTALS = "Totals: 3 passed, 0 failed, 0 skipped, 0 blacklisted, 200ms\n"
WINE_ERROR = "wine: could not load kernel32.dll, status c0000135\n"

# name, what the first run prints on standard output and on standard error
# and its status, the same for later runs, the launcher's expected status,
# how many runs
CASES = [
    ("passes", (HEADER + TOTALS, "a warning\n", 0), None, 0, 1),
    ("never started, then passes", ("", "", 1), (HEADER + TOTALS, "", 0), 0, 2),
    ("never started twice", ("", "", 53), ("", "", 53), 53, 2),
    ("a failure of its own", (HEADER, "", 3), (HEADER + TOTALS, "", 0), 3, 1),
    ("wine's own error", ("", WINE_ERROR, 1), (HEADER + TOTALS, "", 0), 1, 1),
]


def sh_quote(text):
    return "'" + text.replace("'", "'\\''") + "'"


def stand_ins(folder, first, later):
    """A wine printing FIRST the first time and LATER after that, a cross
    compiler that finds the runtime DLLs in FOLDER, and a prefix already
    made; returns the environment that has them."""
    later = later or first
    tools = folder / "bin"
    tools.mkdir()
    wine = tools / "wine"
    wine.write_text(textwrap.dedent(f"""\
        #!/bin/sh
        runs=$(cat "{folder}/runs" 2>/dev/null || echo 0)
        echo $((runs + 1)) > "{folder}/runs"
        if [ "$runs" -eq 0 ]; then
          printf %s {sh_quote(first[0])}; printf %s {sh_quote(first[1])} >&2; exit {first[2]}
        fi
        printf %s {sh_quote(later[0])}; printf %s {sh_quote(later[1])} >&2; exit {later[2]}
        """))
    compiler = tools / "mingw-g++"
    compiler.write_text(f'#!/bin/sh\necho "{folder}/${{1#-print-file-name=}}"\n')
    for dll in ("libstdc++-6.dll", "libwinpthread-1.dll"):
        (folder / dll).touch()
    prefix = folder / "prefix"
    prefix.mkdir()
    (prefix / "system.reg").touch()
    wine.chmod(0o755)
    compiler.chmod(0o755)
    return {**os.environ, "PATH": f"{tools}:{os.environ['PATH']}", "TMPDIR": str(folder),
            "TALVIRA_MINGW_CXX": str(compiler), "WINEPREFIX": str(prefix)}


class WineRunTest(unittest.TestCase):
    def test_streams_kept_apart_and_a_run_again_only_when_wine_never_started(self):
        for name, first, later, status, runs in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as scratch:
                folder = pathlib.Path(scratch)
                result = subprocess.run([str(LAUNCHER), "test.exe"], capture_output=True,
                                        text=True, env=stand_ins(folder, first, later))
                self.assertEqual(status, result.returncode, result.stderr)
                self.assertEqual(runs, int((folder / "runs").read_text()))
                self.assertEqual(runs == 2, "retried" in result.stderr)
                last = first if runs == 1 else later
                self.assertEqual(last[0], result.stdout)
                self.assertTrue(result.stderr.endswith(last[1]), result.stderr)


if __name__ == "__main__":
    unittest.main()
