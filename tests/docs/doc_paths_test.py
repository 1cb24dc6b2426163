#!/usr/bin/env python3
"""Every path of the source tree that the README or a page of docs/ names in
backticks exists, so that a move or a rename cannot leave a reader at a
dead end. A path is a word that starts with one of the tree's top-level
folders or files; generated files count when their template (NAME.in) is
there. Usage: doc_paths_test.py SOURCE_ROOT"""
import pathlib
import re
import sys
import tempfile
import unittest

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
TOP_LEVEL = ("app/", "bench/", "cmake/", "core/", "design/", "docs/", "fuzz/", "links/",
             "resources/", "scripts/", "testing/", "tests/", "tools/", "ui/",
             "web/", ".ci/")
TOP_FILES = ("LICENSE", "CHANGELOG.md", "CMakeLists.txt", "CMakePresets.json",
             "README.md")
# Words that stand for a family of paths or for something the build makes.
NOT_A_PATH = re.compile(r"[<>*${}]|\.\.\.|…")


def documents(root):
    yield root / "README.md"
    yield from sorted((root / "docs").glob("*.md"))
    for readme in ("bench/README.md", "resources/README.md"):
        if (root / readme).exists():
            yield root / readme


def named_paths(text):
    for quoted in re.findall(r"`([^`\n]+)`", text):
        for word in quoted.split():
            word = word.strip("\"'(),;:")
            if NOT_A_PATH.search(word):
                continue
            if word.startswith(TOP_LEVEL) or word in TOP_FILES:
                yield word.rstrip(".")


def missing_paths(root, document):
    for path in named_paths(document.read_text(encoding="utf-8")):
        target = root / path
        if not (target.exists() or target.with_name(target.name + ".in").exists()):
            yield path


class DocumentPathsTest(unittest.TestCase):
    def test_named_paths_exist(self):
        for document in documents(ROOT):
            with self.subTest(document=str(document.relative_to(ROOT))):
                self.assertEqual([], sorted(set(missing_paths(ROOT, document))))

    def test_a_missing_path_is_found(self):
        # The check itself: of a page that names a path that is there, one
        # that is not and one that the build makes from a template, only the
        # missing one is reported.
        with tempfile.TemporaryDirectory() as scratch:
            page = pathlib.Path(scratch) / "page.md"
            page.write_text("`core/converter.h`, `scripts/no-such-script --all`"
                            " and `resources/windows/talvira.nsi`.\n",
                            encoding="utf-8")
            self.assertEqual(["scripts/no-such-script"],
                             list(missing_paths(ROOT, page)))

if __name__ == "__main__":
    unittest.main()
