#!/usr/bin/env python3
"""Turns CHANGELOG.md into the Debian package's changelog, and tells the build
the release facts read from it.

Each "## VERSION - YYYY-MM-DD" heading starts an entry, newest first. Its
"- " items become "  * " items, their continuation lines (two spaces in the
Markdown) get four, every other line two, and runs of blank lines become one:
what Debian's changelog wants between an entry's head and its trailer.

    debian-changelog.py CHANGELOG.md --package talvira --version 1.0.0.0 \\
        --maintainer "Maker <mail@example.org>" --distribution bookworm \\
        --changelog build/changelog --facts build/changelog-facts.cmake

--version is the project's version, which the newest entry must carry;
--newest-suffix is appended to the newest entry's version in the Debian
changelog only (a release suffix such as "~deb13u1"). The facts file sets
TALVIRA_RELEASE_DATE (YYYY-MM-DD of the newest entry), TALVIRA_RELEASE_EPOCH
(its midnight, UTC, in seconds since 1970) and TALVIRA_METAINFO_RELEASES (the
AppStream <release> elements). The changelog is rewritten only when it
changes, so that an unchanged one is not compressed again. A malformed
changelog is an error on stderr and exit status 1.
"""
import argparse
import datetime
import pathlib
import re
import sys

HEADING = re.compile(r"^## (.*)$", re.MULTILINE)
VERSION_AND_DATE = re.compile(r"^(\d+(?:\.\d+)*) - (\d{4})-(\d{2})-(\d{2})$")
# In English whatever the locale, as Debian's changelog dates are.
WEEKDAYS = ("Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun")
MONTHS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")


class ChangelogError(Exception):
    pass


def entries(markdown):
    """(version, date, body) of each entry, newest first."""
    headings = list(HEADING.finditer(markdown))
    if not headings:
        raise ChangelogError('holds no "## VERSION - YYYY-MM-DD" entry')
    found = []
    for index, heading in enumerate(headings):
        match = VERSION_AND_DATE.match(heading.group(1))
        if not match:
            raise ChangelogError(f'"## {heading.group(1)}" is not "## VERSION - YYYY-MM-DD"')
        version = match.group(1)
        try:
            date = datetime.date(*(int(part) for part in match.group(2, 3, 4)))
        except ValueError as error:
            raise ChangelogError(f"the entry {version} has no real date: {error}") from None
        end = headings[index + 1].start() if index + 1 < len(headings) else len(markdown)
        body = markdown[heading.end():end].strip()
        if not body:
            raise ChangelogError(f"the entry {version} says nothing")
        found.append((version, date, body))
    return found


def debian_body(body):
    lines = []
    for line in body.splitlines():
        if not line.strip():
            if lines and lines[-1]:
                lines.append("")
        elif line.startswith("- "):
            lines.append("  * " + line[2:])
        elif line.startswith("  "):
            lines.append("    " + line[2:])
        else:
            lines.append("  " + line)
    return "\n".join(lines)


def debian_changelog(found, package, maintainer, distribution, newest_suffix):
    parts = []
    for index, (version, date, body) in enumerate(found):
        if index == 0:
            version += newest_suffix
        stamp = (f"{WEEKDAYS[date.weekday()]}, {date.day:02} {MONTHS[date.month - 1]} "
                 f"{date.year} 00:00:00 +0000")
        parts.append(f"{package} ({version}) {distribution}; urgency=medium\n\n"
                     f"{debian_body(body)}\n\n"
                     f" -- {maintainer}  {stamp}\n")
    return "\n".join(parts)


def release_facts(found):
    date = found[0][1]
    epoch = int(datetime.datetime(date.year, date.month, date.day,
                                  tzinfo=datetime.timezone.utc).timestamp())
    releases = "\n    ".join(f'<release version="{version}" date="{date.isoformat()}"/>'
                             for version, date, _ in found)
    return (f'set(TALVIRA_RELEASE_DATE "{date.isoformat()}")\n'
            f"set(TALVIRA_RELEASE_EPOCH {epoch})\n"
            f"set(TALVIRA_METAINFO_RELEASES [==[{releases}]==])\n")


def write_if_changed(path, text):
    path = pathlib.Path(path)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("markdown")
    parser.add_argument("--package", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--maintainer", required=True)
    parser.add_argument("--distribution", required=True)
    parser.add_argument("--newest-suffix", default="")
    parser.add_argument("--changelog", required=True)
    parser.add_argument("--facts", required=True)
    arguments = parser.parse_args()
    try:
        found = entries(pathlib.Path(arguments.markdown).read_text(encoding="utf-8"))
        if found[0][0] != arguments.version:
            raise ChangelogError(
                f"the newest entry is {found[0][0]}, not the project's {arguments.version}")
    except ChangelogError as error:
        print(f"{arguments.markdown}: {error}", file=sys.stderr)
        return 1
    write_if_changed(arguments.changelog,
                     debian_changelog(found, arguments.package, arguments.maintainer,
                                      arguments.distribution, arguments.newest_suffix))
    write_if_changed(arguments.facts, release_facts(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
