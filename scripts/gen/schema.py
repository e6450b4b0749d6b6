"""Schema files: parsing, name resolution and the checks that make a schema sound.

The language is described in docs/schema.md. Every error is a SchemaError carrying the file and line
it was found at; the command line prints it as "file:line: message".
"""

import re

SCALARS = {
    # name: (C++ type, codec suffix, bytes, signed, integer)
    "u8": ("uint8_t", "UInt8", 1, False, True),
    "i8": ("int8_t", "Int8", 1, True, True),
    "u16": ("uint16_t", "UInt16", 2, False, True),
    "i16": ("int16_t", "Int16", 2, True, True),
    "u32": ("uint32_t", "UInt32", 4, False, True),
    "i32": ("int32_t", "Int32", 4, True, True),
    "u64": ("uint64_t", "UInt64", 8, False, True),
    "i64": ("int64_t", "Int64", 8, True, True),
    "f32": ("float", "Float", 4, True, False),
    "f64": ("double", "Double", 8, True, False),
}

KINDS = ("record", "config", "union", "enum", "constants", "extern", "events", "catalogue")

RECORD_ATTRS = {"nocopy"}
ENUM_ATTRS = {"names"}
EVENTS_ATTRS = {"group"}
EVENT_GROUPS = ("GroupLogic", "GroupUI")

RESERVED_FIELD_NAMES = {"create", "pack", "unpack", "print", "CopyTo", "Equals", "storeRun", "loadRun", "kPackedSize",
                        "packFields", "packIn"}

EVENT_ARG_TYPES = {
    # name: (C++ parameter type, the type the event is sent with)
    "uint": ("uint32_t", "uint32_t"),
    "int": ("int32_t", "int32_t"),
    "ulong": ("uint64_t", "uint64_t"),
    "byte": ("uint8_t", "uint8_t"),
    "float": ("float", "float"),
    "bool": ("bool", "bool"),
    "string": ("const std::string&", "std::string"),
    "callback": ("std::function<void()>", "std::function<void()>"),
}

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t
class compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
decltype default delete do double dynamic_cast else enum explicit export extern false float for friend
goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private
protected public register reinterpret_cast requires return short signed sizeof static static_assert
static_cast struct switch template this thread_local throw true try typedef typeid typename union
unsigned using virtual void volatile wchar_t while xor xor_eq
""".split())

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
QUALIFIED = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")


class SchemaError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")
        self.path = path
        self.line = line
        self.message = message


# ---------------------------------------------------------------------------------------------------
# Model


class Value:
    """A number in the schema: a literal or the name of a constant or enumerator."""

    def __init__(self, text, path, line):
        self.text = text
        self.path = path
        self.line = line
        self.value = None  # set by resolution

    def __repr__(self):
        return f"Value({self.text!r}={self.value})"


class TypeRef:
    def __init__(self, name, path, line, str_max=None):
        self.name = name  # scalar name, "str", or a declared type name
        self.path = path
        self.line = line
        self.str_max = str_max  # Value, for "str"
        self.decl = None  # the declaration of a named type, after resolution

    @property
    def is_scalar(self):
        return self.name in SCALARS

    @property
    def is_string(self):
        return self.name == "str"

    @property
    def kind(self):
        """scalar, string, record, config, union, enum or extern."""
        if self.is_scalar:
            return "scalar"
        if self.is_string:
            return "string"
        return self.decl.kind

    def wire_scalar(self):
        """The scalar that carries a number-like type on the wire."""
        if self.is_scalar:
            return self.name
        if self.is_string:
            return None
        if self.decl.kind == "enum":
            return self.decl.underlying
        if self.decl.kind == "extern":
            return self.decl.wire
        return None


class Field:
    def __init__(self, name, path, line):
        self.name = name
        self.path = path
        self.line = line
        self.type = None
        self.bound_kind = None  # "range" (0..N) or "le" (<= N)
        self.bound_min = None
        self.bound_max = None  # Value
        self.presence = False  # marked 0/1
        self.array = None  # Value or field name token, after "x"
        self.array_count = None  # Field, for a counted array
        self.array_fixed = None  # int, for a fixed array
        self.when = None  # name of the presence field
        self.when_field = None
        self.on = None  # name of the selector field
        self.on_field = None
        self.default = None  # Value
        self.comments = []
        self.controls = []  # arrays that this count controls
        self.check_before = None  # name of the field before which this count is checked
        self.check_before_field = None  # that Field; None: checked right after the count
        self.checks_here = []  # counts checked right before this field

    @property
    def counted(self):
        return self.array_count is not None

    @property
    def fixed(self):
        return self.array_fixed is not None

    @property
    def capacity(self):
        if self.array_fixed is not None:
            return self.array_fixed
        if self.array_count is not None:
            return self.array_count.bound_max.value
        return None


class UnionMember:
    def __init__(self, select, name, type_, path, line):
        self.select = select
        self.name = name
        self.type = type_
        self.path = path
        self.line = line
        self.comments = []


class EnumItem:
    def __init__(self, name, value, path, line):
        self.name = name
        self.value_expr = value  # Value or None
        self.value = None
        self.path = path
        self.line = line
        self.comments = []


class Constant:
    def __init__(self, name, value, command, path, line):
        self.name = name
        self.value_expr = value
        self.value = None
        self.command = command
        self.path = path
        self.line = line
        self.comments = []


class EventParam:
    def __init__(self, type_name, name):
        self.type_name = type_name
        self.name = name
        self.decl = None


class Event:
    def __init__(self, name, params, path, line):
        self.name = name
        self.params = params
        self.path = path
        self.line = line
        self.comments = []


class CatalogueRow:
    def __init__(self, constant, member, type_, path, line):
        self.constant = constant  # Value naming a cmd constant
        self.member = member
        self.type = type_
        self.path = path
        self.line = line
        self.id = None


class Decl:
    def __init__(self, kind, name, ns, schema, line):
        self.kind = kind
        self.name = name
        self.ns = ns
        self.schema = schema  # SchemaFile
        self.path = schema.path
        self.line = line
        self.attrs = {}
        self.comments = []
        self.fields = []  # record, config
        self.members = []  # union
        self.items = []  # enum
        self.constants = []  # constants
        self.events = []  # events
        self.rows = []  # catalogue
        self.underlying = "i32"  # enum, constants
        # extern
        self.cpp = None
        self.include = None
        self.forward = None
        self.wire = None
        self.toraw = None
        self.fromraw = None
        # computed
        self.trivial_create = True

    @property
    def qualified(self):
        return f"{self.ns}::{self.name}"

    @property
    def cpp_name(self):
        if self.kind == "extern":
            return self.cpp
        return f"::{self.ns}::{self.name}"

    @property
    def is_record(self):
        return self.kind in ("record", "config")


class SchemaFile:
    def __init__(self, path, rel):
        self.path = path  # as given, for messages
        self.rel = rel  # path relative to the repository root, e.g. protocol/schema/Result.schema
        self.ns = None
        self.decls = []
        self.generate = True  # False for imported files

    @property
    def header(self):
        return self.rel[: -len(".schema")] + ".h"

    @property
    def writer_header(self):
        return self.rel[: -len(".schema")] + ".writer.h"

    @property
    def stem(self):
        return self.rel[: -len(".schema")]


# ---------------------------------------------------------------------------------------------------
# Parsing

TOKEN = re.compile(r'"((?:[^"\\]|\\.)*)"|(\[[^\]]*\])|(\S+)')


def tokenize(text, path, line):
    """Splits a line into words; "quoted text" and [attribute lists] are single tokens."""
    out = []
    pos = 0
    text = text.strip()
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m:
            pos += 1
            continue
        if m.group(1) is not None:
            out.append(("q", m.group(1).replace('\\"', '"')))
        elif m.group(2) is not None:
            out.append(("a", m.group(2)))
        else:
            out.append(("w", m.group(3)))
        pos = m.end()
        while pos < len(text) and text[pos].isspace():
            pos += 1
    return out


def strip_comment(raw):
    """Removes a # comment, leaving # inside quotes alone. Returns (code, comment or None)."""
    in_quote = False
    for i, ch in enumerate(raw):
        if ch == '"':
            in_quote = not in_quote
        elif ch == "#" and not in_quote:
            return raw[:i], raw[i + 1 :].strip()
    return raw, None


def check_ident(name, path, line, what):
    if not IDENT.match(name):
        raise SchemaError(path, line, f"'{name}' is not a valid name for {what}")
    if name in CPP_KEYWORDS:
        raise SchemaError(path, line, f"'{name}' is a C++ keyword and cannot name {what}")


def parse_attrs(token, path, line, allowed):
    attrs = {}
    body = token[1:-1].strip()
    if not body:
        return attrs
    for part in body.split(","):
        part = part.strip()
        if "=" in part:
            key, value = (s.strip() for s in part.split("=", 1))
        else:
            key, value = part, True
        if key not in allowed:
            raise SchemaError(path, line, f"unknown attribute '{key}'")
        attrs[key] = value
    return attrs


def parse_file(path, rel, text):
    sf = SchemaFile(path, rel)
    lines = text.splitlines()
    current = None
    pending_comments = []
    for index, raw in enumerate(lines):
        line = index + 1
        code, comment = strip_comment(raw)
        if not code.strip():
            if comment is not None and raw.strip().startswith("#"):
                pending_comments.append(comment)
            else:
                pending_comments = []
            continue
        toks = tokenize(code, path, line)
        words = [t[1] for t in toks]
        if current is None:
            head = words[0]
            if head == "namespace":
                if sf.ns is not None:
                    raise SchemaError(path, line, "a file declares its namespace once")
                if sf.decls:
                    raise SchemaError(path, line, "namespace must come before the declarations")
                if len(words) != 2 or not QUALIFIED.match(words[1]):
                    raise SchemaError(path, line, "expected 'namespace <name>'")
                sf.ns = words[1]
            elif head in KINDS:
                if sf.ns is None:
                    raise SchemaError(path, line, "the file must start with 'namespace <name>'")
                decl = parse_decl_head(sf, toks, path, line)
                decl.comments = pending_comments
                sf.decls.append(decl)
                if decl.kind != "extern":
                    current = decl
            elif head == "}":
                raise SchemaError(path, line, "'}' without an open declaration")
            else:
                raise SchemaError(path, line, f"unknown declaration kind '{head}' "
                                  f"(expected one of {', '.join(KINDS)})")
        else:
            if words == ["}"]:
                current = None
            elif "}" in words or "{" in words:
                raise SchemaError(path, line, "'{' and '}' stand at the end of a declaration line "
                                  "and on a line of their own")
            else:
                item = parse_body_line(current, toks, code, path, line)
                item.comments = pending_comments
        pending_comments = []
    if current is not None:
        raise SchemaError(path, len(lines), f"'{current.name}' is not closed with '}}'")
    if sf.ns is None and sf.decls:
        raise SchemaError(path, 1, "the file must start with 'namespace <name>'")
    return sf


def parse_decl_head(sf, toks, path, line):
    kind = toks[0][1]
    if len(toks) < 2 or toks[1][0] != "w":
        raise SchemaError(path, line, f"expected a name after '{kind}'")
    name = toks[1][1]
    check_ident(name, path, line, f"a {kind}")
    decl = Decl(kind, name, sf.ns, sf, line)
    rest = toks[2:]
    if kind == "extern":
        parse_extern(decl, rest, path, line)
        return decl
    if not rest or rest[-1][1] != "{":
        raise SchemaError(path, line, f"expected '{{' at the end of the {kind} line")
    rest = rest[:-1]
    if kind in ("enum", "constants") and rest and rest[0][1] == ":":
        if len(rest) < 2 or rest[1][1] not in SCALARS or not SCALARS[rest[1][1]][4]:
            raise SchemaError(path, line, f"the type of a {kind} must be an integer type")
        decl.underlying = rest[1][1]
        rest = rest[2:]
    if rest and rest[0][0] == "a":
        allowed = {"record": RECORD_ATTRS, "config": {"pack"}, "union": set(), "enum": ENUM_ATTRS,
                   "constants": set(), "events": EVENTS_ATTRS, "catalogue": set()}[kind]
        decl.attrs = parse_attrs(rest[0][1], path, line, allowed)
        rest = rest[1:]
    if rest:
        raise SchemaError(path, line, f"unexpected '{rest[0][1]}' in the {kind} line")
    return decl


def parse_extern(decl, rest, path, line):
    if len(rest) < 2 or rest[0][1] != "=" or rest[1][0] != "q":
        raise SchemaError(path, line, "expected 'extern <Name> = \"<C++ type>\" ...'")
    decl.cpp = rest[1][1]
    i = 2
    while i < len(rest):
        key = rest[i][1]
        if key in ("include", "forward", "toraw", "fromraw"):
            if i + 1 >= len(rest) or rest[i + 1][0] != "q":
                raise SchemaError(path, line, f"expected a quoted text after '{key}'")
            setattr(decl, key, rest[i + 1][1])
            i += 2
        elif key == "wire":
            if i + 1 >= len(rest) or rest[i + 1][1] not in SCALARS:
                raise SchemaError(path, line, "expected a scalar type after 'wire'")
            decl.wire = rest[i + 1][1]
            i += 2
        else:
            raise SchemaError(path, line, f"unexpected '{key}' in the extern line")
    if decl.wire and not (decl.toraw and decl.fromraw):
        raise SchemaError(path, line, "an extern with 'wire' needs 'toraw' and 'fromraw'")
    if decl.toraw and "{v}" not in decl.toraw:
        raise SchemaError(path, line, "'toraw' must contain {v}")
    if decl.fromraw and "{raw}" not in decl.fromraw:
        raise SchemaError(path, line, "'fromraw' must contain {raw}")
    if decl.include and decl.forward:
        raise SchemaError(path, line, "an extern has either 'include' or 'forward'")


def parse_type(words, i, path, line):
    """Parses a type at words[i]; returns (TypeRef, next index)."""
    if i >= len(words):
        raise SchemaError(path, line, "expected a type")
    w = words[i]
    if w == "str":
        if i + 1 >= len(words):
            raise SchemaError(path, line, "'str' needs its maximum size: 'str N'")
        return TypeRef("str", path, line, Value(words[i + 1], path, line)), i + 2
    if not QUALIFIED.match(w):
        raise SchemaError(path, line, f"'{w}' is not a type")
    return TypeRef(w, path, line), i + 1


RANGE = re.compile(r"^(-?[A-Za-z0-9_]+)\.\.([A-Za-z0-9_.:]+)$")


def parse_body_line(decl, toks, code, path, line):
    words = [t[1] for t in toks]
    if any(t[0] != "w" for t in toks) and decl.kind not in ("events",):
        raise SchemaError(path, line, "unexpected quoted text or attributes in a declaration body")
    if decl.kind in ("record", "config"):
        return parse_field(decl, words, path, line)
    if decl.kind == "union":
        if len(words) != 3 and not (len(words) == 4 and words[2] == "str"):
            raise SchemaError(path, line, "expected '<selector value> <member name> <type>'")
        check_ident(words[1], path, line, "a union member")
        type_, end = parse_type(words, 2, path, line)
        if end != len(words):
            raise SchemaError(path, line, f"unexpected '{words[end]}'")
        m = UnionMember(Value(words[0], path, line), words[1], type_, path, line)
        decl.members.append(m)
        return m
    if decl.kind == "enum":
        name = words[0]
        check_ident(name, path, line, "an enumerator")
        value = None
        if len(words) == 3 and words[1] == "=":
            value = Value(words[2], path, line)
        elif len(words) != 1:
            raise SchemaError(path, line, "expected '<NAME>' or '<NAME> = <value>'")
        item = EnumItem(name, value, path, line)
        decl.items.append(item)
        return item
    if decl.kind == "constants":
        command = False
        if words and words[0] == "cmd":
            command = True
            words = words[1:]
        if len(words) != 3 or words[1] != "=":
            raise SchemaError(path, line, "expected '[cmd] <NAME> = <value>'")
        check_ident(words[0], path, line, "a constant")
        c = Constant(words[0], Value(words[2], path, line), command, path, line)
        decl.constants.append(c)
        return c
    if decl.kind == "events":
        m = re.match(r"^\s*([A-Za-z_][A-Za-z0-9_]*)\s*\((.*)\)\s*$", code)
        if not m:
            raise SchemaError(path, line, "expected '<Event>(<type> <name>, ...)'")
        check_ident(m.group(1), path, line, "an event")
        params = []
        body = m.group(2).strip()
        if body:
            for part in body.split(","):
                pw = part.split()
                if len(pw) != 2:
                    raise SchemaError(path, line, f"expected '<type> <name>' in '{part.strip()}'")
                check_ident(pw[1], path, line, "an event parameter")
                params.append(EventParam(pw[0], pw[1]))
        if len(params) > 4:
            raise SchemaError(path, line, "an event has at most 4 parameters")
        ev = Event(m.group(1), params, path, line)
        decl.events.append(ev)
        return ev
    if decl.kind == "catalogue":
        if len(words) != 3:
            raise SchemaError(path, line, "expected '<command constant> <member name> <record>'")
        check_ident(words[1], path, line, "a catalogue member")
        type_, _ = parse_type(words, 2, path, line)
        row = CatalogueRow(Value(words[0], path, line), words[1], type_, path, line)
        decl.rows.append(row)
        return row
    raise SchemaError(path, line, f"a {decl.kind} has no body")


def parse_field(decl, words, path, line):
    name = words[0]
    check_ident(name, path, line, "a field")
    if name in RESERVED_FIELD_NAMES:
        raise SchemaError(path, line, f"a field cannot be named '{name}' (an operation of every record)")
    if name == decl.name:
        raise SchemaError(path, line, f"a field cannot have the name of its record '{name}'")
    f = Field(name, path, line)
    f.type, i = parse_type(words, 1, path, line)
    while i < len(words):
        w = words[i]
        nxt = words[i + 1] if i + 1 < len(words) else None
        if w == "<=":
            if nxt is None:
                raise SchemaError(path, line, "'<=' needs a maximum")
            set_bound(f, "le", None, Value(nxt, path, line))
            i += 2
        elif RANGE.match(w):
            m = RANGE.match(w)
            set_bound(f, "range", Value(m.group(1), path, line), Value(m.group(2), path, line))
            i += 1
        elif w == "0/1":
            f.presence = True
            i += 1
        elif w == "x":
            if nxt is None:
                raise SchemaError(path, line, "'x' needs a count field or a size")
            if f.array is not None:
                raise SchemaError(path, line, "a field is one array at most")
            f.array = nxt
            i += 2
        elif w == "when":
            if nxt is None:
                raise SchemaError(path, line, "'when' needs the presence field")
            f.when = nxt
            i += 2
        elif w == "on":
            if nxt is None:
                raise SchemaError(path, line, "'on' needs the selector field")
            f.on = nxt
            i += 2
        elif w == "checked":
            if nxt != "before" or i + 2 >= len(words):
                raise SchemaError(path, line, "'checked' is written 'checked before <array>'")
            if f.check_before is not None:
                raise SchemaError(path, line, "a count is checked at one place")
            f.check_before = words[i + 2]
            i += 3
        elif w == "=":
            if nxt is None:
                raise SchemaError(path, line, "'=' needs a value")
            f.default = Value(nxt, path, line)
            i += 2
        else:
            raise SchemaError(path, line, f"unexpected '{w}' in the field '{name}'")
    decl.fields.append(f)
    return f


def set_bound(f, kind, low, high):
    if f.bound_kind is not None:
        raise SchemaError(f.path, f.line, f"the field '{f.name}' has two bounds")
    f.bound_kind = kind
    f.bound_min = low
    f.bound_max = high


# ---------------------------------------------------------------------------------------------------
# Resolution and checks


class Project:
    """All schema files the generator sees: those it generates and those it only imports."""

    def __init__(self, files):
        self.files = files
        self.decls = [d for sf in files for d in sf.decls]
        self.types = {}  # (ns, name) -> Decl
        self.by_name = {}  # name -> [Decl]
        self.constants = {}  # name -> [(Decl, Constant)]
        self.enumerators = {}  # name -> [(Decl, EnumItem)]

    def resolve(self):
        for d in self.decls:
            key = (d.ns, d.name)
            if key in self.types:
                first = self.types[key]
                raise SchemaError(d.path, d.line, f"duplicate name '{d.name}' in namespace {d.ns} "
                                  f"(first declared at {first.path}:{first.line})")
            self.types[key] = d
            self.by_name.setdefault(d.name, []).append(d)
        for d in self.decls:
            if d.kind == "constants":
                seen = {}
                for c in d.constants:
                    if c.name in seen:
                        raise SchemaError(c.path, c.line, f"duplicate constant '{c.name}' "
                                          f"(first at line {seen[c.name].line})")
                    seen[c.name] = c
                    self.constants.setdefault(c.name, []).append((d, c))
            elif d.kind == "enum":
                seen = {}
                for it in d.items:
                    if it.name in seen:
                        raise SchemaError(it.path, it.line, f"duplicate enumerator '{it.name}' "
                                          f"(first at line {seen[it.name].line})")
                    seen[it.name] = it
                    self.enumerators.setdefault(it.name, []).append((d, it))
        # Constants and enumerators first: every other number may name them.
        for d in self.decls:
            if d.kind == "constants":
                self.resolve_constants(d)
            elif d.kind == "enum":
                self.resolve_enum(d)
        for d in self.decls:
            if d.kind in ("record", "config"):
                self.resolve_record(d)
            elif d.kind == "union":
                self.resolve_union(d)
            elif d.kind == "events":
                self.resolve_events(d)
            elif d.kind == "catalogue":
                self.resolve_catalogue(d)
        self.check_containment()
        self.compute_create()

    # --- names

    def lookup_type(self, name, ns, path, line):
        if "::" in name:
            tns, _, tname = name.rpartition("::")
            d = self.types.get((tns, tname))
            if d is None:
                raise SchemaError(path, line, f"unknown type '{name}'")
            return d
        found = self.by_name.get(name, [])
        if not found:
            hint = ""
            if name.lower() in ("int", "uint", "byte", "float", "string", "bool", "int32", "uint32"):
                hint = " (types are u8, i8, u16, i16, u32, i32, u64, i64, f32, f64 and str N)"
            raise SchemaError(path, line, f"unknown type '{name}'{hint}")
        own = [d for d in found if d.ns == ns]
        if own:
            return own[0]
        if len(found) > 1:
            places = ", ".join(d.qualified for d in found)
            raise SchemaError(path, line, f"'{name}' is ambiguous ({places}); qualify it")
        return found[0]

    def lookup_number(self, v, ns, selector_enum=None):
        """Resolves a Value to an int: a literal, a constant or an enumerator."""
        text = v.text
        try:
            v.value = int(text, 0)
            return v.value
        except ValueError:
            pass
        if "." in text:
            group, _, member = text.rpartition(".")
            gname = group.rpartition("::")[2]
            for d in self.by_name.get(gname, []):
                if "::" in group and d.qualified != group:
                    continue
                if d.kind == "constants":
                    for c in d.constants:
                        if c.name == member:
                            v.value = self.constant_value(d, c)
                            return v.value
                elif d.kind == "enum":
                    for it in d.items:
                        if it.name == member:
                            v.value = it.value
                            return v.value
            raise SchemaError(v.path, v.line, f"unknown constant '{text}'")
        if not IDENT.match(text):
            raise SchemaError(v.path, v.line, f"'{text}' is not a number or a constant")
        if selector_enum is not None:
            for it in selector_enum.items:
                if it.name == text:
                    v.value = it.value
                    return v.value
        cands = []
        for d, c in self.constants.get(text, []):
            cands.append((d, lambda d=d, c=c: self.constant_value(d, c)))
        for d, it in self.enumerators.get(text, []):
            cands.append((d, lambda it=it: it.value))
        if not cands:
            raise SchemaError(v.path, v.line, f"unknown constant '{text}'")
        own = [c for c in cands if c[0].ns == ns]
        if len(own) == 1:
            cands = own
        if len(cands) > 1:
            places = ", ".join(f"{d.qualified}.{text}" for d, _ in cands)
            raise SchemaError(v.path, v.line, f"'{text}' is ambiguous ({places}); qualify it")
        value = cands[0][1]()
        if value is None:
            raise SchemaError(v.path, v.line, f"'{text}' is used before its value is known")
        v.value = value
        return value

    def constant_value(self, d, c):
        if c.value is None:
            if getattr(c, "_resolving", False):
                raise SchemaError(c.path, c.line, f"the constant '{c.name}' is defined by itself")
            c._resolving = True
            c.value = self.lookup_number(c.value_expr, d.ns)
            c._resolving = False
        return c.value

    # --- declarations

    def resolve_constants(self, d):
        lo, hi = int_range(d.underlying)
        ids = {}
        for c in d.constants:
            value = self.constant_value(d, c)
            if not lo <= value <= hi:
                raise SchemaError(c.path, c.line, f"{value} does not fit the group's type {d.underlying}")
            if c.command:
                if value in ids:
                    raise SchemaError(c.path, c.line, f"duplicate command id {value} "
                                      f"(also '{ids[value].name}')")
                ids[value] = c

    def resolve_enum(self, d):
        lo, hi = int_range(d.underlying)
        nxt = 0
        for it in d.items:
            if it.value_expr is not None:
                it.value = self.lookup_number(it.value_expr, d.ns, selector_enum=d)
            else:
                it.value = nxt
            if not lo <= it.value <= hi:
                raise SchemaError(it.path, it.line, f"{it.value} does not fit the enumeration's type "
                                  f"{d.underlying}")
            nxt = it.value + 1

    def resolve_typeref(self, t, ns, allow_union=False, what="field"):
        if t.is_scalar:
            return
        if t.is_string:
            n = self.lookup_number(t.str_max, ns)
            if n < 1:
                raise SchemaError(t.path, t.line, f"a string's maximum must be at least 1, not {n}")
            return
        t.decl = self.lookup_type(t.name, ns, t.path, t.line)
        k = t.decl.kind
        if k == "union" and not allow_union:
            raise SchemaError(t.path, t.line, f"the union '{t.name}' cannot be used here")
        if k in ("constants", "events", "catalogue"):
            raise SchemaError(t.path, t.line, f"'{t.name}' is a {k}, not a type")
        if k == "extern" and t.decl.wire is None:
            raise SchemaError(t.path, t.line, f"the extern '{t.name}' has no 'wire' type and cannot be "
                              f"a {what}")

    def resolve_record(self, d):
        by_name = {}
        for f in d.fields:
            if f.name in by_name:
                raise SchemaError(f.path, f.line, f"duplicate field '{f.name}' "
                                  f"(first at line {by_name[f.name].line})")
            by_name[f.name] = f
        index = {f.name: i for i, f in enumerate(d.fields)}
        for i, f in enumerate(d.fields):
            self.resolve_typeref(f.type, d.ns, allow_union=True)
            k = f.type.kind
            if d.kind == "config" and k in ("record", "union"):
                raise SchemaError(f.path, f.line, f"a config record can hold only config records, "
                                  f"not the {k} '{f.type.name}'")
            if d.kind == "record" and k == "config":
                raise SchemaError(f.path, f.line, f"a record cannot hold the config record '{f.type.name}', "
                                  f"whose pack is not implemented")
            # bounds
            if f.bound_kind is not None:
                sc = f.type.wire_scalar() if k in ("scalar", "enum") else None
                if sc is None or not SCALARS[sc][4] or k == "enum":
                    raise SchemaError(f.path, f.line, f"only an integer field can carry a count bound")
                signed = SCALARS[sc][3]
                if f.bound_kind == "range":
                    low = self.lookup_number(f.bound_min, d.ns)
                    if low != 0:
                        raise SchemaError(f.path, f.line, "the lower bound of a count is 0")
                    if not signed:
                        raise SchemaError(f.path, f.line, f"'{f.name}' is unsigned ({sc}); write its "
                                          f"bound as '<= N'")
                else:
                    if signed:
                        raise SchemaError(f.path, f.line, f"'{f.name}' is signed ({sc}); write its "
                                          f"bound as '0..N'")
                n = self.lookup_number(f.bound_max, d.ns)
                lo, hi = int_range(sc)
                if n < 0 or n > hi:
                    raise SchemaError(f.path, f.line, f"the bound {n} does not fit {sc}")
            if f.presence:
                if f.type.name != "u8":
                    raise SchemaError(f.path, f.line, "a presence field (0/1) must be a u8")
                if f.bound_kind or f.array or f.when or f.on:
                    raise SchemaError(f.path, f.line, "a presence field is a plain u8 0/1")
            # arrays
            if f.array is not None:
                if k == "union":
                    raise SchemaError(f.path, f.line, "a union cannot be an array element")
                tok = f.array
                is_field = tok in index
                probe = Value(tok, f.path, f.line)
                try:
                    self.lookup_number(probe, d.ns)
                    is_number = True
                except SchemaError:
                    is_number = False
                if is_field and is_number and not tok.lstrip("-").isdigit():
                    raise SchemaError(f.path, f.line, f"'{tok}' is both a field and a constant; "
                                      f"qualify the constant")
                if is_field:
                    cnt = d.fields[index[tok]]
                    if index[tok] > i:
                        raise SchemaError(f.path, f.line, f"the count field '{tok}' of the array "
                                          f"'{f.name}' is declared after it (line {cnt.line})")
                    if index[tok] == i:
                        raise SchemaError(f.path, f.line, f"the array '{f.name}' cannot be its own count")
                    if cnt.bound_kind is None:
                        raise SchemaError(f.path, f.line, f"the count field '{tok}' has no bound "
                                          f"('0..N' or '<= N')")
                    f.array_count = cnt
                    cnt.controls.append(f)
                elif is_number:
                    if probe.value < 1:
                        raise SchemaError(f.path, f.line, f"a fixed array has at least 1 element, "
                                          f"not {probe.value}")
                    f.array_fixed = probe.value
                else:
                    raise SchemaError(f.path, f.line, f"unknown count field or size '{tok}' for the "
                                      f"array '{f.name}'")
            # optional members
            if f.when is not None:
                if f.when not in index:
                    raise SchemaError(f.path, f.line, f"unknown presence field '{f.when}'")
                pf = d.fields[index[f.when]]
                if index[f.when] >= i:
                    raise SchemaError(f.path, f.line, f"the presence field '{f.when}' is declared after "
                                      f"its member '{f.name}'")
                if not pf.presence:
                    raise SchemaError(f.path, f.line, f"the presence field '{f.when}' must be 'u8 0/1'")
                if k == "union" or f.array is not None:
                    raise SchemaError(f.path, f.line, "an optional member is a single record or value")
                f.when_field = pf
                pf.controls.append(f)
            # unions
            if k == "union":
                if f.on is None:
                    raise SchemaError(f.path, f.line, f"the union field '{f.name}' needs 'on <selector>'")
                if f.on not in index:
                    raise SchemaError(f.path, f.line, f"unknown selector field '{f.on}'")
                sf_ = d.fields[index[f.on]]
                if index[f.on] >= i:
                    raise SchemaError(f.path, f.line, f"the selector '{f.on}' must be declared before "
                                      f"the union '{f.name}'")
                sk = sf_.type.kind
                if sk not in ("scalar", "enum") or not SCALARS[sf_.type.wire_scalar()][4] \
                        or sf_.array is not None:
                    raise SchemaError(f.path, f.line, f"the selector '{f.on}' must be an integer field")
                f.on_field = sf_
            elif f.on is not None:
                raise SchemaError(f.path, f.line, f"'on' belongs to a union field; '{f.type.name}' "
                                  f"is no union")
            if f.default is not None:
                if k not in ("scalar", "enum") or f.array is not None:
                    raise SchemaError(f.path, f.line, "only a number or enumeration can have a default")
                sel = f.type.decl if k == "enum" else None
                val = self.lookup_number(f.default, d.ns, selector_enum=sel)
                sc = f.type.wire_scalar()
                if SCALARS[sc][4]:
                    lo, hi = int_range(sc)
                    if not lo <= val <= hi:
                        raise SchemaError(f.path, f.line, f"the default {val} does not fit {sc}")
        for f in d.fields:
            if f.bound_kind is not None and not f.controls:
                raise SchemaError(f.path, f.line, f"'{f.name}' has a count bound but controls no array")
            if f.check_before is not None:
                if f.bound_kind is None:
                    raise SchemaError(f.path, f.line, f"'checked before' belongs to a count; '{f.name}' "
                                      f"has no bound")
                if f.check_before != f.controls[0].name:
                    raise SchemaError(f.path, f.line, f"'{f.name}' is checked before the first array it "
                                      f"counts, '{f.controls[0].name}', not '{f.check_before}'")
                f.check_before_field = f.controls[0]
                f.controls[0].checks_here.append(f)
            if f.presence and not f.controls:
                raise SchemaError(f.path, f.line, f"'{f.name}' is marked 0/1 but no member names it "
                                  f"with 'when'")

    def resolve_union(self, d):
        seen_sel = {}
        seen_name = {}
        if not d.members:
            raise SchemaError(d.path, d.line, f"the union '{d.name}' has no members")
        for m in d.members:
            if m.name in seen_name:
                raise SchemaError(m.path, m.line, f"duplicate member '{m.name}'")
            seen_name[m.name] = m
            v = self.lookup_number(m.select, d.ns)
            if v in seen_sel:
                raise SchemaError(m.path, m.line, f"duplicate selector value {v} "
                                  f"(also '{seen_sel[v].name}')")
            seen_sel[v] = m
            self.resolve_typeref(m.type, d.ns, what="union member")
            if m.type.kind == "union":
                raise SchemaError(m.path, m.line, "a union member cannot be a union")
            if m.type.kind == "config":
                raise SchemaError(m.path, m.line, "a union member cannot be a config record")

    def resolve_events(self, d):
        group = d.attrs.get("group")
        if group not in EVENT_GROUPS:
            raise SchemaError(d.path, d.line, f"an event interface needs [group=...], one of "
                              f"{', '.join(EVENT_GROUPS)}")
        seen = {}
        for ev in d.events:
            if ev.name in seen:
                raise SchemaError(ev.path, ev.line, f"duplicate event '{ev.name}'")
            seen[ev.name] = ev
            names = set()
            for p in ev.params:
                if p.name in names:
                    raise SchemaError(ev.path, ev.line, f"duplicate parameter '{p.name}'")
                names.add(p.name)
                if p.type_name in EVENT_ARG_TYPES:
                    continue
                p.decl = self.lookup_type(p.type_name, d.ns, ev.path, ev.line)
                if p.decl.kind not in ("record", "config", "enum", "extern"):
                    raise SchemaError(ev.path, ev.line, f"'{p.type_name}' cannot be an event argument")

    def resolve_catalogue(self, d):
        ids = {}
        members = {}
        for row in d.rows:
            text = row.constant.text
            found = [(g, c) for g, c in self.constants.get(text.rpartition(".")[2], [])]
            value = self.lookup_number(row.constant, d.ns)
            cmd = [c for g, c in found if c.command and c.value == value]
            if not cmd:
                raise SchemaError(row.path, row.line, f"'{text}' is not a command constant (mark it 'cmd')")
            row.id = value
            if value in ids:
                raise SchemaError(row.path, row.line, f"duplicate command id {value} "
                                  f"(also line {ids[value].line})")
            ids[value] = row
            if row.member in members:
                raise SchemaError(row.path, row.line, f"duplicate member '{row.member}' "
                                  f"(also line {members[row.member].line})")
            members[row.member] = row
            self.resolve_typeref(row.type, d.ns)
            if row.type.kind != "record":
                raise SchemaError(row.path, row.line, f"a catalogue row holds a record, not '{row.type.name}'")
            if row.id < 0 or row.id > 0xFFFF:
                raise SchemaError(row.path, row.line, f"a command id fits a u16, {row.id} does not")

    # --- whole-project checks

    def value_deps(self, d):
        """Declarations that d needs complete (held by value, or as a union member)."""
        out = []
        if d.is_record:
            for f in d.fields:
                if f.type.decl is not None and f.type.decl.kind in ("record", "config", "union", "enum"):
                    out.append((f.type.decl, f))
        elif d.kind == "union":
            for m in d.members:
                if m.type.decl is not None and m.type.decl.kind in ("record", "enum"):
                    out.append((m.type.decl, m))
        return out

    def check_containment(self):
        state = {}

        def visit(d, chain):
            s = state.get(id(d))
            if s == 2:
                return
            if s == 1:
                names = " -> ".join(x.name for x in chain[chain.index(d):] + [d])
                raise SchemaError(d.path, d.line, f"'{d.name}' contains itself ({names})")
            state[id(d)] = 1
            for dep, _ in self.value_deps(d):
                visit(dep, chain + [d])
            state[id(d)] = 2

        for d in self.decls:
            if d.kind in ("record", "config", "union"):
                visit(d, [])

    def compute_create(self):
        """A record's create is trivial when nothing below it has a union or a default."""
        done = {}

        def trivial(d):
            if id(d) in done:
                return done[id(d)]
            t = True
            if d.kind == "union":
                t = False
            elif d.is_record:
                for f in d.fields:
                    if f.default is not None:
                        t = False
                    k = f.type.kind
                    if k == "union":
                        t = False
                    elif k in ("record", "config") and not trivial(f.type.decl):
                        t = False
            done[id(d)] = t
            d.trivial_create = t
            return t

        for d in self.decls:
            if d.kind in ("record", "config", "union"):
                trivial(d)


def int_range(scalar):
    _, _, size, signed, _ = SCALARS[scalar]
    bits = size * 8
    if signed:
        return -(1 << (bits - 1)), (1 << (bits - 1)) - 1
    return 0, (1 << bits) - 1
