#!/usr/bin/env python3
"""scripts/debian-changelog.py run as the build runs it, on small changelogs:
the Debian changelog and the release facts it writes, and the changelogs it
refuses."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "debian-changelog.py"
MAINTAINER = "Maker <maker@example.org>"

TWO_ENTRIES = """# Changelog

Text before the first entry is not part of any.

## 1.1 - 2027-03-01

- An item that runs
  over two lines.


A paragraph after two blank lines.

## 1.0 - 2024-02-29

First release.
"""

# name: (markdown, project version, newest suffix, Debian changelog)
WRITTEN = {
    "items, continuations, paragraphs, one blank line, an English date": (
        TWO_ENTRIES, "1.1", "",
        "talvira (1.1) trixie; urgency=medium\n\n"
        "  * An item that runs\n"
        "    over two lines.\n\n"
        "  A paragraph after two blank lines.\n\n"
        " -- Maker <maker@example.org>  Mon, 01 Mar 2027 00:00:00 +0000\n\n"
        "talvira (1.0) trixie; urgency=medium\n\n"
        "  First release.\n\n"
        " -- Maker <maker@example.org>  Thu, 29 Feb 2024 00:00:00 +0000\n"),
    "the suffix on the newest entry only": (
        "## 2.0 - 1970-01-01\n\nOne.\n\n## 1.0 - 1969-12-31\n\nTwo.\n", "2.0", "~deb13u1",
        "talvira (2.0~deb13u1) trixie; urgency=medium\n\n  One.\n\n"
        " -- Maker <maker@example.org>  Thu, 01 Jan 1970 00:00:00 +0000\n\n"
        "talvira (1.0) trixie; urgency=medium\n\n  Two.\n\n"
        " -- Maker <maker@example.org>  Wed, 31 Dec 1969 00:00:00 +0000\n"),
}

# name: (markdown, project version, words of the error)
REFUSED = {
    "no entry": ("# Changelog\n\nNothing yet.\n", "1.0", "no \"## VERSION - YYYY-MM-DD\" entry"),
    "a heading without a date": ("## 1.0\n\nText.\n", "1.0", "is not \"## VERSION - YYYY-MM-DD\""),
    "a date that is none": ("## 1.0 - 2023-02-29\n\nText.\n", "1.0", "has no real date"),
    "an empty entry": ("## 1.0 - 2024-01-01\n\n\n## 0.9 - 2023-01-01\n\nText.\n", "1.0",
                       "the entry 1.0 says nothing"),
    "newest is not the project's version": ("## 1.0 - 2024-01-01\n\nText.\n", "1.1",
                                            "the newest entry is 1.0, not the project's 1.1"),
}


def run(folder, markdown, version, suffix=""):
    source = folder / "CHANGELOG.md"
    source.write_text(markdown, encoding="utf-8")
    return subprocess.run(
        [sys.executable, str(TOOL), str(source), "--package", "talvira", "--version", version,
         "--maintainer", MAINTAINER, "--distribution", "trixie", "--newest-suffix", suffix,
         "--changelog", str(folder / "changelog"), "--facts", str(folder / "facts.cmake")],
        capture_output=True, text=True, check=False)


class DebianChangelogTest(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory()
        self.folder = pathlib.Path(self._folder.name)

    def tearDown(self):
        self._folder.cleanup()

    def test_written(self):
        for name, (markdown, version, suffix, expected) in WRITTEN.items():
            with self.subTest(name):
                result = run(self.folder, markdown, version, suffix)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual((self.folder / "changelog").read_text(encoding="utf-8"),
                                 expected)

    def test_release_facts(self):
        result = run(self.folder, TWO_ENTRIES, "1.1")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(
            (self.folder / "facts.cmake").read_text(encoding="utf-8"),
            'set(TALVIRA_RELEASE_DATE "2027-03-01")\n'
            "set(TALVIRA_RELEASE_EPOCH 1803859200)\n"
            'set(TALVIRA_METAINFO_RELEASES [==[<release version="1.1" date="2027-03-01"/>\n'
            '    <release version="1.0" date="2024-02-29"/>]==])\n')

    def test_refused(self):
        for name, (markdown, version, words) in REFUSED.items():
            with self.subTest(name):
                result = run(self.folder, markdown, version)
                self.assertEqual(result.returncode, 1)
                self.assertIn(words, result.stderr)
                self.assertFalse((self.folder / "changelog").exists())


if __name__ == "__main__":
    unittest.main()
