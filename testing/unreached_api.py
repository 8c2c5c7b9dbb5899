#!/usr/bin/env python3
"""Lists what the window never reaches.

  unreached_api.py BUILD_DIR [--source DIR] [--symbols] [--coverage GCOVR_JSON [--named-never-ran]] [--json]
  unreached_api.py --coverage-summary GCOVR_JSON

The QML face: every Q_INVOKABLE, slot, Q_PROPERTY and signal declared by one of our classes that QML can
see (a QML-registered type, or a type such a class hands out through a property) and that no QML or
JavaScript file of the program names. For each it says where non-test C++ uses it (a connect, a
call, a property read by name) and whether only tests do.

Functions only tests reach (--symbols): the non-test functions of the application-side libraries that only tests and
benchmarks reference, from the relocations of the build's object files (a call inlined inside its
own file leaves no relocation, so such a function is checked by name in its own sources too).

--coverage reads `gcovr --json` output and adds, per entry, whether the function ran;
--named-never-ran then lists what the name match cannot see: invokables, public slots and property
getters that QML does name but that no run executed.
--coverage-summary prints, from the same output, the lines and functions that ran per library
folder (the first two levels of the path; the moc and resource files of a build count for the
folder that made them; QML compiled to C++ and embedded resources are left out).
Everything is approximate by design: a name shared by two classes counts as used for both.
"""
import argparse
import collections
import json
import os
import re
import subprocess
import sys

APP_FOLDERS = ("application", "domain", "presentation", "qml", "sharedKernel", "infrastructure",
               "map_gestures")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def is_test_path(path):
    parts = path.split(os.sep)
    return any(p in ("tests", "bench", "fuzz", "testing") for p in parts)


def source_files(root, exts):
    for top in APP_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames[:] = [d for d in dirnames if not d.startswith("build") and d != ".git"]
            for name in filenames:
                if name.endswith(exts):
                    yield os.path.join(dirpath, name)


def qml_tokens(root):
    """The identifiers of the program's QML and JavaScript files, and their `A.b` pairs."""
    tokens, pairs = set(), set()
    accessed = set()
    for path in source_files(root, (".qml", ".js", ".mjs")):
        if is_test_path(os.path.relpath(path, root)):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        tokens.update(IDENT.findall(text))
        pairs.update(re.findall(r"\b([A-Za-z_]\w*)\s*\.\s*([A-Za-z_]\w*)", text))
        # A member is named as `x.member`, as a binding `member:` or as a handler `onMember`.
        accessed.update(re.findall(r"\.\s*([A-Za-z_]\w*)", text))
        accessed.update(re.findall(r"\b([A-Za-z_]\w*)\s*:(?!:)", text))
        accessed.update(re.findall(r"[\"']([A-Za-z_]\w*)[\"']", text))  # obj[name]
    return accessed | {t for t in tokens if t.startswith("on")}, pairs


def singletons(classes):
    """QML singletons: the class's qualified name and the name QML reaches it by."""
    found = {}
    for qname, cls in classes.items():
        info = {ci["name"]: ci["value"] for ci in cls.get("classInfos", [])}
        if info.get("QML.Singleton") == "true" and info.get("QML.Element"):
            found[info.get("QML.Foreign", qname)] = info["QML.Element"]
    return found


def load_metatypes(build):
    classes = {}
    for dirpath, _, filenames in os.walk(build):
        for name in filenames:
            if not name.endswith("_metatypes.json"):
                continue
            try:
                with open(os.path.join(dirpath, name)) as f:
                    entries = json.load(f)
            except (OSError, ValueError):
                continue
            for entry in entries:
                for cls in entry.get("classes", []):
                    cls["inputFile"] = entry.get("inputFile", "")
                    classes.setdefault(cls["qualifiedClassName"], cls)
    return classes


CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?(\w+)\s*(?:final\s*)?(:[^{;]*)?\{")
ACCESS = re.compile(r"^\s*(public|protected|private|signals|Q_SIGNALS|public\s+(?:slots|Q_SLOTS)|"
                    r"protected\s+(?:slots|Q_SLOTS)|private\s+(?:slots|Q_SLOTS))\s*:", re.M)
DECLARED = re.compile(r"(\w+)\s*\(")


def class_body(text, start):
    """The text between the brace at `start` and the brace that closes it."""
    depth, i = 0, start
    while i < len(text):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
        i += 1
    return text[start + 1:]


def parse_header_class(text, match):
    """The QML face of a class read from its header, for classes moc left no type data of."""
    body = class_body(text, match.end() - 1)
    if "Q_OBJECT" not in body and "Q_GADGET" not in body:
        return None
    flat = re.sub(r"//[^\n]*", "", body)
    props = []
    for decl in re.findall(r"Q_PROPERTY\s*\(((?:[^()]|\([^()]*\))*)\)", flat):
        words = decl.split()
        prop = {}
        for key in ("READ", "WRITE", "NOTIFY", "MEMBER"):
            if key in words and words.index(key) + 1 < len(words):
                prop[key.lower()] = words[words.index(key) + 1]
        head = decl.split(" READ")[0].split(" MEMBER")[0].split()
        prop["name"] = head[-1].strip("*&") if head else ""
        prop["type"] = " ".join(head[:-1])
        props.append(prop)
    methods = [{"name": n} for n in re.findall(r"Q_INVOKABLE\s+[^;{(]*?(\w+)\s*\(", flat)]
    signals, slots = [], []
    sections = list(ACCESS.finditer(flat))
    for k, sec in enumerate(sections):
        end = sections[k + 1].start() if k + 1 < len(sections) else len(flat)
        chunk = flat[sec.end():end]
        kind = sec.group(1)
        decls = [d for d in re.split(r";", chunk) if "(" in d and "Q_PROPERTY" not in d]
        names = [m.group(1) for d in decls for m in [DECLARED.search(d.split("=")[0])] if m]
        if kind in ("signals", "Q_SIGNALS"):
            signals += [{"name": n} for n in names]
        elif kind.startswith("public") and ("slots" in kind or "Q_SLOTS" in kind):
            slots += [{"name": n, "access": "public"} for n in names]
    supers = [{"name": w} for w in re.findall(r"(?:public|protected|private)\s+([\w:]+)", match.group(2) or "")]
    return {"className": match.group(1), "qualifiedClassName": match.group(1), "properties": props,
            "methods": methods, "signals": signals, "slots": slots, "superClasses": supers}


def header_classes(root):
    """Every QObject or gadget class of the application-side headers: short name -> [(path, class)]."""
    found = collections.defaultdict(list)
    for path in source_files(root, (".h", ".hpp")):
        rel = os.path.relpath(path, root)
        if is_test_path(rel):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        if "Q_OBJECT" not in text and "Q_GADGET" not in text:
            continue
        for match in CLASS_HEAD.finditer(text):
            cls = parse_header_class(text, match)
            if cls:
                cls["inputFile"] = rel
                found[match.group(1)].append(cls)
    return found


def registered_names(build, root, classes, headers):
    """Classes QML can see: the components of our modules' type files, QML_ELEMENT classes,
    qmlRegisterType'd classes, then every class one of them hands out as a property and their
    bases. A class moc left no type data of is read from its header and added to `classes`."""
    names = set()
    comp = re.compile(r'^\s{4}Component \{\s*\n(?:\s{8}.*\n)*?\s{8}name: "([^"]+)"', re.M)
    for dirpath, _, filenames in os.walk(build):
        for name in filenames:
            if name.endswith(".qmltypes"):
                with open(os.path.join(dirpath, name), encoding="utf-8") as f:
                    names.update(comp.findall(f.read()))
    for qname, cls in classes.items():
        info = {ci["name"]: ci["value"] for ci in cls.get("classInfos", [])}
        if any(k.startswith("QML.") for k in info):
            names.add(info.get("QML.Foreign", qname))
    reg = re.compile(r"qmlRegister\w*<\s*([\w:]+)\s*>")
    for path in source_files(root, (".cpp", ".h")):
        if is_test_path(os.path.relpath(path, root)):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            names.update(reg.findall(f.read()))
    short = collections.defaultdict(list)
    for qname in classes:
        short[qname.split("::")[-1]].append(qname)

    def resolve(name):
        if name in classes:
            return [name]
        if short.get(name.split("::")[-1]):
            return short[name.split("::")[-1]]
        candidates = headers.get(name.split("::")[-1], [])
        if not candidates:
            return []
        classes[name] = dict(candidates[0], qualifiedClassName=name)
        short[name.split("::")[-1]].append(name)
        return [name]

    known = {q for n in names for q in resolve(n)}
    todo = list(known)
    while todo:
        cls = classes[todo.pop()]
        linked = [p.get("type", "") for p in cls.get("properties", [])] + [
            s["name"] for s in cls.get("superClasses", [])]
        for t in linked:
            t = re.sub(r"[*&]|\bconst\b", "", t).strip()
            if not IDENT.fullmatch(t.split("::")[-1] or "-"):
                continue
            for q in resolve(t):
                if q not in known:
                    known.add(q)
                    todo.append(q)
    for cls in classes.values():
        base = os.path.basename(cls.get("inputFile", ""))
        for candidate in headers.get(cls["qualifiedClassName"].split("::")[-1], []):
            if os.path.basename(candidate["inputFile"]) == base or "/" not in cls.get("inputFile", "/"):
                cls["inputFile"] = candidate["inputFile"]
                break
    return known


class CppIndex:
    """Where each identifier occurs in the non-generated C++ sources, split into program and test
    files, with the line text so that declarations and emits can be told from uses."""

    def __init__(self, root):
        self.root = root
        self.prod = collections.defaultdict(list)
        self.test = collections.defaultdict(list)
        for path in source_files(root, (".cpp", ".h", ".hpp")):
            rel = os.path.relpath(path, root)
            target = self.test if is_test_path(rel) else self.prod
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    for word in set(IDENT.findall(line)):
                        target[word].append((rel, number, line.strip()))
        for top in ("bench", "fuzz", "testing"):
            for dirpath, _, filenames in os.walk(os.path.join(root, top)):
                for name in filenames:
                    if name.endswith((".cpp", ".h")):
                        path = os.path.join(dirpath, name)
                        with open(path, encoding="utf-8", errors="replace") as f:
                            for number, line in enumerate(f, 1):
                                for word in set(IDENT.findall(line)):
                                    self.test[word].append((os.path.relpath(path, root), number,
                                                            line.strip()))

    def files_naming(self, word):
        return {rel for rel, _, _ in self.prod[word]}

    def uses(self, name, kind, header, cls):
        """Program lines that use `name` beyond declaring, defining or emitting it, in files that
        name the class or include its header."""
        found = []
        stem = os.path.splitext(os.path.basename(header))[0]
        related = self.files_naming(cls) | self.files_naming(stem)
        own = re.compile(r"(Q_PROPERTY|Q_INVOKABLE|Q_SIGNAL|Q_SLOT)\b")
        defn = re.compile(r"^[\w:<>,\s\*&]*\b\w+::" + name + r"\s*\(")
        decl = re.compile(r"^(?!(return|co_return|emit|Q_EMIT|else|case|throw|delete|new|auto)\b)"
                          r"((virtual|static|inline|explicit|constexpr|Q_INVOKABLE|Q_SLOT|Q_SIGNAL)\s+)*"
                          r"[\w:<>,\*& ]*[\w>\*&]\s+[\*&]?" + name + r"\s*\(")
        if kind == "signal":
            used = re.compile(r"::" + name + r"\b|SIGNAL\(\s*" + name + r"\b")
        else:
            used = re.compile(r"\b" + name + r"\s*\(|::" + name + r"\b|\"" + name + r"\"")
        for rel, number, line in self.prod[name]:
            if not used.search(line):
                continue
            if own.search(line) or defn.search(line) or line.startswith("//"):
                continue
            if decl.search(line):
                continue
            if kind == "signal" and re.search(r"\b(emit|Q_EMIT)\b", line):
                continue
            if rel not in related and os.path.splitext(os.path.basename(rel))[0] != stem:
                continue
            found.append(f"{rel}:{number}")
        return found

    def test_uses(self, name):
        return sorted({rel for rel, _, _ in self.test[name]})


def capital(name):
    return name[:1].upper() + name[1:]


def qml_named(member, kind, tokens, singleton=None):
    name = member["name"]
    if singleton:
        return (singleton, name) in tokens[1]
    tokens = tokens[0]
    if name in tokens:
        return True
    if kind == "signal" and "on" + capital(name) in tokens:
        return True
    if kind == "property":
        notify = member.get("notify")
        if "on" + capital(name) + "Changed" in tokens or (notify and "on" + capital(notify) in tokens):
            return True
    return False


def part_one(classes, known, tokens, index, root):
    rows = []
    single = singletons(classes)
    for qname in sorted(known):
        cls = classes[qname]
        header = cls.get("inputFile", "")
        if not os.path.exists(os.path.join(root, header)) or "/" not in header:
            continue
        groups = (("property", cls.get("properties", [])), ("invokable", cls.get("methods", [])),
                  ("slot", [m for m in cls.get("slots", []) if m.get("access") == "public"]),
                  ("signal", cls.get("signals", [])))
        seen = set()
        # A notify signal is QML's when its property is: bindings connect to it.
        notified = {p.get("notify") for p in cls.get("properties", []) if p.get("notify")
                    and qml_named(p, "property", tokens, single.get(qname))}
        notify_of = {p["notify"]: p["name"] for p in cls.get("properties", []) if p.get("notify")}
        for kind, members in groups:
            for member in members:
                if kind == "signal" and member["name"] in notify_of:
                    continue  # listed with its property
                key = (kind, member["name"])
                if key in seen or qml_named(member, kind, tokens, single.get(qname)) or (
                        kind == "signal" and member["name"] in notified):
                    continue
                seen.add(key)
                names = [member["name"]]
                if kind == "property":
                    names += [member[k] for k in ("read", "write") if member.get(k)]
                    if member.get("notify"):
                        names.append(member["notify"])
                short = qname.split("::")[-1]
                cpp = sorted({u for n in set(names) for u in index.uses(
                    n, "signal" if n == member.get("notify") else kind, header, short)})
                tests = sorted({t for n in set(names) for t in index.test_uses(n)})
                rows.append({"class": qname, "header": header, "kind": kind, "name": member["name"],
                             "read": member.get("read"), "cpp": cpp, "tests": tests})
    return rows


def named_but_never_ran(classes, known, tokens, root, counts):
    """What the list cannot see: invokables, public slots and property getters that QML does name
    and that the coverage run never executed (the window's QML names them, but no run got there)."""
    rows = []
    single = singletons(classes)
    for qname in sorted(known):
        cls = classes[qname]
        header = cls.get("inputFile", "")
        if not os.path.exists(os.path.join(root, header)) or "/" not in header:
            continue
        groups = (("property", cls.get("properties", [])), ("invokable", cls.get("methods", [])),
                  ("slot", [m for m in cls.get("slots", []) if m.get("access") == "public"]))
        seen = set()
        for kind, members in groups:
            for member in members:
                function = member.get("read") if kind == "property" else member["name"]
                if not function or (kind, member["name"]) in seen:
                    continue
                seen.add((kind, member["name"]))
                if not qml_named(member, kind, tokens, single.get(qname)):
                    continue
                if ran(counts, [qname + "::" + function]) == "never ran":
                    rows.append({"class": qname, "header": header, "kind": kind, "name": member["name"]})
    return rows


def object_files(build):
    for dirpath, dirnames, filenames in os.walk(build):
        dirnames[:] = [d for d in dirnames if d not in ("sanitize", "fuzz-build")]
        for name in filenames:
            if name.endswith(".o"):
                yield os.path.join(dirpath, name)


def object_role(rel):
    """test (tests, benchmarks, fuzz targets, test support), generated (moc, QML registration and
    compiled QML of a program library) or program."""
    target = re.search(r"CMakeFiles/([^/]+)\.dir/(.*)", rel)
    name, source = (target.group(1), target.group(2)) if target else ("", rel)
    if (rel.startswith(("bench/", "fuzz/", "testing/")) or re.search(r"(_tests?|_probe|_bench\w*|journey\w*)$", name)
            or re.search(r"(^|/)tests?/", source) or "test" in name.split("_")):
        return "test"
    if re.search(r"(moc_|mocs_compilation|qmltyperegistrations|qmlcache|qrc_|_autogen/|\.rcc/|plugin_init|"
                 r"_resources_|qmlassetdownloader)", source):
        return "generated"
    return "program"


def source_of(rel, root):
    target = re.search(r"^(.*?)/?CMakeFiles/[^/]+\.dir/(.*)\.o$", rel)
    if not target:
        return None
    path = os.path.join(root, target.group(1), target.group(2))
    return path if os.path.exists(path) else None


def part_two(build, root):
    """Functions defined in program objects that only test objects reference."""
    defined = {}
    refs = collections.defaultdict(set)
    for obj in object_files(build):
        rel = os.path.relpath(obj, build)
        role = object_role(rel)
        out = subprocess.run(["readelf", "-rsW", obj], capture_output=True, text=True).stdout
        section = None
        for line in out.splitlines():
            if line.startswith("Relocation section"):
                section = line.split("'")[1]
                continue
            if line.startswith("Symbol table"):
                section = None
                continue
            cols = line.split()
            if section is None:
                if len(cols) >= 8 and cols[3] == "FUNC" and cols[4] == "GLOBAL" and cols[6] != "UND":
                    if role == "program":
                        defined.setdefault(cols[7], rel)
                continue
            if ".debug" not in section and len(cols) >= 5 and cols[2].startswith("R_X86_64"):
                refs[cols[4]].add(role)
    rows = [(sym, rel) for sym, rel in defined.items()
            if "test" in refs.get(sym, ()) and not refs[sym] & {"program", "generated"}]
    names = subprocess.run(["c++filt"], input="\n".join(s for s, _ in rows), capture_output=True,
                           text=True).stdout.splitlines()
    result = []
    for name, (_, rel) in zip(names, rows):
        short = re.sub(r"\(.*", "", name).split("::")[-1]
        source = source_of(rel, root)
        internal = False
        if source and short and IDENT.fullmatch(short):
            with open(source, encoding="utf-8", errors="replace") as f:
                for line in f:
                    if re.search(r"\b" + short + r"\s*\(", line) and not re.search(r"::" + short + r"\s*\(", line):
                        internal = True
                        break
        if not internal:
            result.append({"function": name, "object": rel,
                           "source": os.path.relpath(source, root) if source else ""})
    return sorted(result, key=lambda r: (r["source"], r["function"]))


def coverage_counts(path):
    """Function name (without its arguments) -> the most calls any of its copies counted."""
    with open(path) as f:
        report = json.load(f)
    counts = {}
    for entry in report.get("files", []):
        for function in entry.get("functions", []):
            name = re.sub(r"\(.*", "", function.get("demangled_name") or function.get("name", ""))
            # The list names QML classes without their namespace: count "Class::member" as well.
            parts = name.split("::")
            for key in {name, "::".join(parts[-2:])}:
                counts[key] = max(counts.get(key, 0), function.get("execution_count", 0))
    return counts


def ran(counts, names):
    found = [counts[n] for n in names if n in counts]
    if not found:
        return "not compiled in"
    return "ran" if max(found) > 0 else "never ran"


def coverage_summary(path):
    """Folder -> [lines, lines run, functions, functions run]."""
    with open(path) as f:
        report = json.load(f)
    folders = collections.defaultdict(lambda: [0, 0, 0, 0])
    for entry in report.get("files", []):
        name = entry.get("file", "")
        # QML compiled to C++ and embedded resources are left out: their lines are generated.
        if "/.rcc/" in name or os.path.basename(name).startswith("qrc_"):
            continue
        if "/" in name and not name.startswith("/"):
            parts = name.split("/")
            # A build folder's generated files belong to the library folder they were made for.
            if parts[0].startswith("build"):
                parts = parts[1:]
            folder = "/".join(parts[:2])
        else:
            continue
        row = folders[folder]
        for line in entry.get("lines", []):
            if line.get("gcovr/noncode"):
                continue
            row[0] += 1
            row[1] += line.get("count", 0) > 0
        seen = {}
        for function in entry.get("functions", []):
            key = function.get("demangled_name") or function.get("name", "")
            seen[key] = max(seen.get(key, 0), function.get("execution_count", 0))
        row[2] += len(seen)
        row[3] += sum(1 for count in seen.values() if count > 0)
    return dict(folders)


def print_coverage_summary(path):
    def share(done, of):
        return f"{100.0 * done / of:.1f} %" if of else "-"
    folders = coverage_summary(path)
    total = [sum(row[i] for row in folders.values()) for i in range(4)]
    print("| folder | lines run | functions run |")
    print("|---|---|---|")
    for folder in sorted(folders):
        row = folders[folder]
        print(f"| {folder} | {row[1]} of {row[0]} ({share(row[1], row[0])}) | "
              f"{row[3]} of {row[2]} ({share(row[3], row[2])}) |")
    print(f"| all | {total[1]} of {total[0]} ({share(total[1], total[0])}) | "
          f"{total[3]} of {total[2]} ({share(total[3], total[2])}) |")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--coverage-summary":
        print_coverage_summary(sys.argv[2])
        return
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--symbols", action="store_true")
    parser.add_argument("--coverage", metavar="GCOVR_JSON", help="gcovr --json output of a coverage run")
    parser.add_argument("--json", action="store_true", help="machine-readable output")
    parser.add_argument("--named-never-ran", action="store_true",
                        help="with --coverage: also list what QML names but no run executed")
    args = parser.parse_args()
    root = os.path.abspath(args.source)
    classes = load_metatypes(args.build)
    if not classes:
        sys.exit(f"no *_metatypes.json under {args.build}: build the program first")
    known = registered_names(args.build, root, classes, header_classes(root))
    tokens = qml_tokens(root)
    index = CppIndex(root)
    rows = part_one(classes, known, tokens, index, root)
    only_tests = part_two(args.build, root) if args.symbols else []
    if args.coverage:
        counts = coverage_counts(args.coverage)
        for r in rows:
            names = [r["class"] + "::" + n for n in {r["name"], r.get("read") or r["name"]}]
            r["coverage"] = ran(counts, names)
        for r in only_tests:
            r["coverage"] = ran(counts, [re.sub(r"\(.*", "", r["function"])])
    missed = []
    if args.coverage and args.named_never_ran:
        missed = named_but_never_ran(classes, known, tokens, root, counts)
    if args.json:
        json.dump({"members": rows, "test_only_functions": only_tests, "named_never_ran": missed},
                  sys.stdout, indent=1)
        return
    print(f"# {len(rows)} members of {len({r['class'] for r in rows})} of {len(known)} QML-visible classes"
          " that no QML names")
    for r in rows:
        where = ("C++: " + ", ".join(r["cpp"][:3])) if r["cpp"] else (
            "tests only" if r["tests"] else "nowhere")
        print(f"{r['class']}\t{r['kind']}\t{r['name']}\t{where}\t{r.get('coverage', '')}".rstrip())
    if args.symbols:
        print(f"# {len(only_tests)} program functions that only tests or benchmarks reference")
        for r in only_tests:
            print(f"{r['function']}\t{r['source'] or r['object']}\t{r.get('coverage', '')}".rstrip())
    if missed:
        print(f"# {len(missed)} members that QML names and no run executed")
        for r in missed:
            print(f"{r['class']}\t{r['kind']}\t{r['name']}\t{r['header']}")


if __name__ == "__main__":
    main()
