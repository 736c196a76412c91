"""The manifest of the library's public routines (mathlib/manifest.h), for the Python tools.

    import sys; sys.path.insert(0, "<repository>/tools"); import manifest
    manifest.GROUPS      # [Group(enum, display, label)] in listing order
    manifest.ROUTINES    # [Routine] in manifest order (the calculator's table first, in its order)
    manifest.by_name("LogGamma", "D_D_SIGN")

The file is parsed here, with the standard library only: the SF_GROUP and SF_ROUTINE invocations,
their C string literals (adjacent literals joined, the escapes \\" and \\\\ undone) and their bare
identifiers and numbers. Comments and preprocessor lines are skipped.
"""

import collections
import os
import re

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mathlib", "manifest.h")

# The number of doubles each signature takes (the int order of D_ID counts; the int* of D_D_SIGN
# does not), and the C++ parameter types.
ARITY = {"D_D": 1, "D_DD": 2, "D_DDD": 3, "D_DDDD": 4, "D_ID": 2, "D_D_SIGN": 1}
PARAMETERS = {
    "D_D": ("double",),
    "D_DD": ("double", "double"),
    "D_DDD": ("double", "double", "double"),
    "D_DDDD": ("double", "double", "double", "double"),
    "D_ID": ("int", "double"),
    "D_D_SIGN": ("double", "int*"),
}

Group = collections.namedtuple("Group", "enum display label")

ROUTINE_FIELDS = ("name", "signature", "group", "folder", "calculator", "c_name", "py_name",
                  "args", "meaning", "domain", "failures", "accuracy")


class Routine(collections.namedtuple("Routine", ROUTINE_FIELDS)):
    """One SF_ROUTINE line. args is a list of (name, meaning); calculator a bool."""

    __slots__ = ()

    @property
    def arity(self):
        """The number of arguments, the int* sign excluded."""
        return ARITY[self.signature]

    @property
    def parameters(self):
        """The C++ parameter types, in order."""
        return PARAMETERS[self.signature]

    @property
    def arg_names(self):
        return [name for name, _ in self.args]

    def __str__(self):
        return "%s(%s)" % (self.name, ", ".join(self.arg_names))


_TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<directive>^[ \t]*\#(?:[^\n\\]|\\.)*)
  | (?P<string>"(?:[^"\\\n]|\\.)*")
  | (?P<word>[A-Za-z_][A-Za-z_0-9]*|[0-9]+)
  | (?P<punct>[(),])
""", re.VERBOSE | re.MULTILINE | re.DOTALL)


def _unescape(literal):
    body = literal[1:-1]
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            nxt = body[i + 1]
            if nxt not in "\"\\":
                raise ValueError("manifest: unsupported escape \\%s in %s" % (nxt, literal))
            out.append(nxt)
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _tokens(text):
    pos = 0
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m:
            line = text.count("\n", 0, pos) + 1
            raise ValueError("manifest: unexpected text at line %d: %r" % (line, text[pos:pos + 20]))
        pos = m.end()
        kind = m.lastgroup
        if kind in ("space", "comment", "directive"):
            continue
        yield kind, m.group(kind)


def _invocations(text):
    """(macro name, [argument]) for each top-level SF_GROUP(...) or SF_ROUTINE(...); an argument
    is a str (the joined literals) or the bare word."""
    toks = list(_tokens(text))
    i = 0
    while i < len(toks):
        kind, value = toks[i]
        if kind == "word" and value in ("SF_GROUP", "SF_ROUTINE") and i + 1 < len(toks) \
                and toks[i + 1] == ("punct", "("):
            i += 2
            args, current = [], []
            while toks[i] != ("punct", ")"):
                if toks[i] == ("punct", ","):
                    args.append(current)
                    current = []
                else:
                    current.append(toks[i])
                i += 1
            args.append(current)
            yield value, [_argument(a, value) for a in args]
        i += 1


def _argument(parts, macro):
    if all(k == "string" for k, _ in parts) and parts:
        return "".join(_unescape(v) for _, v in parts)
    if len(parts) == 1 and parts[0][0] == "word":
        return parts[0][1]
    raise ValueError("manifest: malformed argument of %s: %r" % (macro, parts))


def _split_args(text, routine):
    args = []
    for item in text.split("; "):
        name, sep, meaning = item.partition(": ")
        if not sep or not re.fullmatch(r"[A-Za-z_][A-Za-z_0-9]*", name):
            raise ValueError("manifest: %s: argument %r is not 'name: meaning'" % (routine, item))
        args.append((name, meaning))
    return args


def load(path=PATH):
    """(groups, routines) read from the manifest file at path."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    groups, routines = [], []
    for macro, a in _invocations(text):
        if macro == "SF_GROUP":
            if len(a) != 3:
                raise ValueError("manifest: SF_GROUP takes 3 fields: %r" % (a,))
            groups.append(Group(*a))
            continue
        if len(a) != len(ROUTINE_FIELDS):
            raise ValueError("manifest: SF_ROUTINE takes %d fields: %r" % (len(ROUTINE_FIELDS), a))
        fields = dict(zip(ROUTINE_FIELDS, a))
        if fields["signature"] not in ARITY:
            raise ValueError("manifest: %s: unknown signature %s" % (fields["name"],
                                                                    fields["signature"]))
        if fields["calculator"] not in ("0", "1"):
            raise ValueError("manifest: %s: calculator is 0 or 1" % fields["name"])
        fields["calculator"] = fields["calculator"] == "1"
        fields["args"] = _split_args(fields["args"], fields["name"])
        expected = ARITY[fields["signature"]] + (fields["signature"] == "D_D_SIGN")
        if len(fields["args"]) != expected:
            raise ValueError("manifest: %s: %d arguments named, the signature has %d"
                             % (fields["name"], len(fields["args"]), expected))
        routines.append(Routine(**fields))
    enums = {g.enum for g in groups}
    for r in routines:
        if r.group not in enums:
            raise ValueError("manifest: %s: unknown group %s" % (r.name, r.group))
    return groups, routines


GROUPS, ROUTINES = load()


def by_name(name, signature=None):
    """The routine called name (with that signature, when given; else the first of that name,
    which for LogGamma is the one-argument form). KeyError if there is none."""
    for r in ROUTINES:
        if r.name == name and (signature is None or r.signature == signature):
            return r
    raise KeyError(name if signature is None else "%s %s" % (name, signature))


def group(enum):
    """The Group of that enumerator."""
    for g in GROUPS:
        if g.enum == enum:
            return g
    raise KeyError(enum)


def calculator_routines():
    """The calculator's function table, in its order."""
    return [r for r in ROUTINES if r.calculator]


def callable_routines():
    """The routines of double arguments only (every one but the LogGamma sign form), by name."""
    return [r for r in ROUTINES if r.signature != "D_D_SIGN"]


if __name__ == "__main__":
    for g in GROUPS:
        print("%s (%s):" % (g.display, g.label))
        for r in ROUTINES:
            if r.group == g.enum:
                print("  %-28s %-8s %s%s" % (r, r.signature, r.meaning,
                                            "" if r.calculator else " [library only]"))
