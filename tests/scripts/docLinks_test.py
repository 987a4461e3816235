"""README.md and every Markdown file under docs/ point only at what is there: each relative link
and each picture names a file of the tree (a picture under 100 KB), each heading a link names is a
heading of its file by GitHub's rule for a heading's anchor, and each path a command in a code
block runs or reads (./run.sh, scripts/...) is a file of the tree; what the build or a run makes
(build*/, run/) is not looked for.

First the checks run on a table of small trees, each with one such fault, and on one without: a
fault that goes unseen, or a sound tree found faulty, fails the test before the real documents are
read.
    docLinks_test.py REPO"""
import os
import re
import shlex
import sys
import tempfile

PICTURE_LIMIT = 100 * 1024
FENCE = re.compile(r"^\s*(```|~~~)")
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
LINK = re.compile(r"(!?)\[((?:[^\[\]]|\[[^\]]*\])*)\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
# What the build and the runs make: no document's command finds it in a fresh clone.
MADE = re.compile(r"^(\./)?(build[^/]*|run)(/|$)")


def split_markdown(text):
    """The lines outside fenced code blocks, and those inside them."""
    prose, code, fence = [], [], None
    for line in text.splitlines():
        m = FENCE.match(line)
        if fence:
            if m and m.group(1) == fence:
                fence = None
            else:
                code.append(line)
        elif m:
            fence = m.group(1)
        else:
            prose.append(line)
    return prose, code


def anchor_text(heading):
    """A heading as GitHub shows it: code spans keep their text, links their label, emphasis goes."""
    text = CODE_SPAN.sub(lambda m: m.group(2), heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text)
    return text.replace("*", "")


def anchors(text):
    """GitHub's anchors of a document's headings: lower case, every character but letters, digits,
    '_', '-' and blanks dropped, blanks made '-', a repeated anchor numbered from -1."""
    prose, _ = split_markdown(text)
    seen, found = {}, set()
    for line in prose:
        m = HEADING.match(line)
        if not m:
            continue
        slug = re.sub(r"[^\w\- ]", "", anchor_text(m.group(2)).lower()).replace(" ", "-")
        n = seen.get(slug, 0)
        seen[slug] = n + 1
        found.add(slug if n == 0 else "%s-%d" % (slug, n))
    return found


def links(prose):
    """(is a picture, target) of every reference definition and inline link outside code; a link's
    label may run over lines."""
    for line in prose:
        m = REFERENCE.match(line)
        if m:
            yield False, m.group(1)
    for m in LINK.finditer(CODE_SPAN.sub("", "\n".join(prose))):
        yield m.group(1) == "!", m.group(3)


def command_paths(code):
    """Every word of a code block's commands that names a path in the tree: a word with a '/' that
    is no option, assignment, absolute path, address or variable."""
    for line in code:
        # A comment starts at a word's start, as the shell reads it.
        line = re.sub(r"(^|\s)#.*$", "", line)
        try:
            lexer = shlex.shlex(line, posix=True, punctuation_chars=True)
            lexer.whitespace_split = True
            lexer.commenters = ""
            words = list(lexer)
        except ValueError:
            words = line.split()
        for word in words:
            if "/" not in word or word.startswith(("/", "-", "$", "~")) or "=" in word or SCHEME.match(word):
                continue
            if any(c in word for c in "*?<>{}$"):
                continue
            yield word


def documents(repo):
    found = [os.path.join(repo, "README.md")]
    for folder, _, files in os.walk(os.path.join(repo, "docs")):
        found += [os.path.join(folder, f) for f in sorted(files) if f.endswith(".md")]
    return found


def check(repo):
    """The faults of the tree's documents, one line each."""
    faults = []
    cache = {}

    def anchors_of(path):
        if path not in cache:
            with open(path, encoding="utf-8") as f:
                cache[path] = anchors(f.read())
        return cache[path]

    for doc in documents(repo):
        name = os.path.relpath(doc, repo)
        if not os.path.isfile(doc):
            faults.append("%s: missing" % name)
            continue
        with open(doc, encoding="utf-8") as f:
            prose, code = split_markdown(f.read())
        for picture, target in links(prose):
            if not target or SCHEME.match(target):
                continue
            path, _, anchor = target.partition("#")
            full = os.path.normpath(os.path.join(os.path.dirname(doc), path)) if path else doc
            if not os.path.exists(full):
                faults.append("%s: %s %s: no such file" % (name, "picture" if picture else "link", target))
                continue
            if picture and os.path.getsize(full) >= PICTURE_LIMIT:
                faults.append("%s: picture %s: %d bytes, not under 100 KB" % (name, target, os.path.getsize(full)))
            if anchor and not full.endswith(".md"):
                faults.append("%s: link %s: a heading in a file that has none" % (name, target))
            elif anchor and anchor not in anchors_of(full):
                faults.append("%s: link %s: no such heading" % (name, target))
        for word in command_paths(code):
            if MADE.match(word):
                continue
            if not os.path.exists(os.path.join(repo, word)):
                faults.append("%s: command %s: no such file" % (name, word))
    return faults


# Each case: the tree's files, and a piece of the one fault it must show (None: no fault).
SOUND = {
    "README.md": "# Tool\n\n![window](docs/pictures/a.png)\n\n## How `Settings.ini` is merged\n\n"
                 "## Notes\n\n## Notes\n\n"
                 "See [merge](#how-settingsini-is-merged), [again](#notes-1), [start](docs/start.md#the-build-check),"
                 " [web](https://example.org/x#y) and `[not a link](nowhere.md)`.\n\n"
                 "```\n./run.sh     # starts it\nscripts/db.sh start && set -a && . build/services.env\n"
                 "TZ=Asia/Kolkata faketime -f '@2031-12-31 23:59:55' build/tests/test_core\n"
                 "[code](nowhere.md)\n```\n",
    "docs/start.md": "# Start\n\n## The build check\n\nBack to [the top](../README.md#tool).\n",
    "docs/pictures/a.png": "png",
    "run.sh": "",
    "scripts/db.sh": "",
    "scripts/services.sh": "",
}


def case(fault, **changes):
    files = dict(SOUND)
    files.update(changes)
    return fault, files


CASES = [
    case(None),
    case("docs/start.md: link begin.md: no such file", **{"docs/start.md": SOUND["docs/start.md"] + "[x](begin.md)\n"}),
    case("picture docs/pictures/b.png: no such file", **{"README.md": SOUND["README.md"] + "![b](docs/pictures/b.png)\n"}),
    case("not under 100 KB", **{"docs/pictures/a.png": "x" * PICTURE_LIMIT}),
    case("link docs/start.md#the-build: no such heading", **{"README.md": SOUND["README.md"] + "[s](docs/start.md#the-build)\n"}),
    case("link #notes-2: no such heading", **{"README.md": SOUND["README.md"] + "[n](#notes-2)\n"}),
    case("link #the-end: no such heading", **{"README.md": SOUND["README.md"] + "A [label that\nruns over](#the-end).\n"}),
    case("link ../README.md#how-settings-ini-is-merged: no such heading",
         **{"docs/start.md": SOUND["docs/start.md"] + "[m](../README.md#how-settings-ini-is-merged)\n"}),
    case("command scripts/dbs.sh: no such file",
         **{"README.md": SOUND["README.md"] + "\n```\nscripts/services.sh && scripts/dbs.sh start\n```\n"}),
    case("command ./test.sh: no such file", **{"docs/start.md": SOUND["docs/start.md"] + "\n```\n./test.sh\n```\n"}),
]


def plant(root, files):
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    repo = sys.argv[1]
    for fault, files in CASES:
        with tempfile.TemporaryDirectory() as root:
            plant(root, files)
            found = check(root)
        if fault is None and found:
            sys.exit("the checks found faults in a sound tree: %s" % found)
        if fault is not None and (len(found) != 1 or fault not in found[0]):
            sys.exit("the checks should find \"%s\" alone; they found %s" % (fault, found))
    faults = check(repo)
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
