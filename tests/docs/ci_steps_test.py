#!/usr/bin/env python3
"""Every step of the table in .ci/run has a row of its own in the steps
table of docs/ci.md, and that table names no step the run does not have, so
that the page a reader trusts is the run that CI makes.
Usage: ci_steps_test.py SOURCE_ROOT"""
import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()


def run_steps(script):
    """The step names of the table that .ci/run hands to run_steps, in order:
    the table is a single-quoted word, so it ends where the shell ends it, at
    the next quote, even one in a comment."""
    table = re.search(r"run_steps '\n([^']*)'", script)
    if table is None:
        raise ValueError("no run_steps table")
    names = []
    for line in table.group(1).splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            names.append(line.split()[0])
    return names


def documented_steps(page):
    """The names in the first column of the table under '## The steps'."""
    section = re.search(r"^## The steps\n(.*?)(?=^## )", page, re.S | re.M)
    if section is None:
        raise ValueError("no '## The steps' section")
    return re.findall(r"^\| `([^`\s]+)(?: &)?` \|", section.group(1), re.M)


class CiStepsTest(unittest.TestCase):
    def test_every_step_is_documented_in_its_order(self):
        steps = run_steps((ROOT / ".ci/run").read_text(encoding="utf-8"))
        documented = documented_steps((ROOT / "docs/ci.md").read_text(encoding="utf-8"))
        self.assertGreater(len(steps), 0)
        self.assertEqual(steps, documented)

    def test_a_missing_step_is_found(self):
        # The readers themselves, on a run of three steps and a page that
        # documents two of them.
        script = "run_steps '\n# a comment\nfirst  true\nsecond & true # note\nthird true\n'\n"
        cut_short = "run_steps '\n# the step's comment\nfirst  true\nsecond true\n'\n"
        page = ("## The steps\n\n| step | command |\n|---|---|\n"
                "| `first` | `true` |\n| `second &` | `true` |\n\n## Next\n| `third` |\n")
        self.assertEqual(["first", "second", "third"], run_steps(script))
        self.assertEqual(["first", "second"], documented_steps(page))
        # A quote in a comment ends the table there, as it does for bash.
        self.assertEqual([], run_steps(cut_short))


if __name__ == "__main__":
    unittest.main()
