#!/usr/bin/env python3
"""Builds the C++ text catalogue from the translation files (Qt Linguist TS 2.1 with ids).

en.ts is the reference: it defines the keys, their order and, for keys whose text holds one
"{argument}", the formatting operations. Every other language must answer exactly the same keys,
and each formatting text must hold its argument exactly once. Any violation stops the build with
a list of all problems found, so a translator sees everything at once.

Usage:
  generate_catalogue.py --translations DIR --languages ar,de,...
                        [--header OUT.h --source OUT.cpp]
Without --header/--source the files are only checked.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

CONTEXT = "AppLocalizations"
PLACEHOLDER = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)\}")
# Arguments that callers pass as integers; all others are texts.
INTEGER_ARGUMENTS = {"count", "port"}


class CatalogueError(Exception):
    pass


class Message:
    def __init__(self, key, source, translation):
        self.key = key
        self.source = source
        self.translation = translation


def read_ts(path, code, problems):
    """Returns the messages of one file in file order, or None when it cannot be read."""
    name = os.path.basename(path)
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as e:
        problems.append(f"{name}: cannot be read as XML: {e}")
        return None
    if root.tag != "TS":
        problems.append(f"{name}: the root element is <{root.tag}>, not <TS>")
        return None
    if root.get("language") != code:
        problems.append(f"{name}: language=\"{root.get('language')}\" does not match the file name")
    messages = []
    seen = set()
    for context in root.findall("context"):
        context_name = context.findtext("name")
        if context_name != CONTEXT:
            problems.append(f"{name}: unexpected context \"{context_name}\"")
            continue
        for m in context.findall("message"):
            key = m.get("id")
            if not key:
                problems.append(f"{name}: a message has no id")
                continue
            if key in seen:
                problems.append(f"{name}: key {key} appears twice")
                continue
            seen.add(key)
            tr = m.find("translation")
            if tr is None or tr.text is None or tr.text == "":
                problems.append(f"{name}: key {key} has no translation")
                continue
            if tr.get("type") in ("unfinished", "obsolete", "vanished"):
                problems.append(f"{name}: key {key} is marked {tr.get('type')}")
                continue
            messages.append(Message(key, m.findtext("source") or "", tr.text))
    return messages


def split_format(text, argument):
    """(prefix, suffix) around the single {argument}."""
    before, _, after = text.partition("{" + argument + "}")
    return before, after


def check_language(code, messages, reference, problems, warnings):
    name = f"{code}.ts"
    ref_keys = [m.key for m in reference]
    keys = [m.key for m in messages]
    by_key = {m.key: m for m in messages}
    ref_by_key = {m.key: m for m in reference}
    for k in ref_keys:
        if k not in by_key:
            problems.append(f"{name}: missing key {k}")
    for k in keys:
        if k not in ref_by_key:
            problems.append(f"{name}: extra key {k} (not in en.ts)")
    common = [k for k in keys if k in ref_by_key]
    if common != [k for k in ref_keys if k in by_key]:
        warnings.append(f"{name}: messages are not in the order of en.ts")
    for k in common:
        m, ref = by_key[k], ref_by_key[k]
        args = PLACEHOLDER.findall(ref.source)
        found = PLACEHOLDER.findall(m.translation)
        if args:
            arg = args[0]
            count = found.count(arg)
            if count == 0:
                problems.append(f"{name}: key {k} lost its argument {{{arg}}}")
            elif count > 1:
                problems.append(f"{name}: key {k} has its argument {{{arg}}} {count} times")
            for other in sorted(set(found) - {arg}):
                problems.append(f"{name}: key {k} has an unknown argument {{{other}}}")
        elif found:
            problems.append(f"{name}: key {k} takes no argument but contains {{{found[0]}}}")
        if m.source != ref.source:
            warnings.append(f"{name}: key {k} was translated from an older English text")


def load_catalogue(directory, languages):
    problems, warnings = [], []
    if "en" not in languages:
        raise CatalogueError("the language list must contain en")
    present = sorted(f[:-3] for f in os.listdir(directory) if f.endswith(".ts"))
    for code in present:
        if code not in languages:
            problems.append(f"{code}.ts: not a supported language")
    reference = read_ts(os.path.join(directory, "en.ts"), "en", problems)
    if reference is None:
        raise CatalogueError("\n".join(problems))
    for m in reference:
        args = PLACEHOLDER.findall(m.source)
        if len(args) > 1:
            problems.append(f"en.ts: key {m.key} has more than one argument")
        if m.translation != m.source:
            problems.append(f"en.ts: key {m.key} has a translation that differs from its source")
        if not re.fullmatch(r"[a-z][A-Za-z0-9]*", m.key):
            problems.append(f"en.ts: key {m.key} is not a lowerCamelCase name")
    texts = {"en": {m.key: m.translation for m in reference}}
    for code in languages:
        if code == "en":
            continue
        path = os.path.join(directory, f"{code}.ts")
        if not os.path.exists(path):
            problems.append(f"{code}.ts: missing")
            continue
        messages = read_ts(path, code, problems)
        if messages is None:
            continue
        check_language(code, messages, reference, problems, warnings)
        texts[code] = {m.key: m.translation for m in messages}
    for w in warnings:
        print(f"warning: {w}", file=sys.stderr)
    if problems:
        raise CatalogueError("\n".join(problems))
    return reference, texts


def cpp_literal(text):
    out = []
    for ch in text:
        o = ord(ch)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif 0x20 <= o < 0x7F:
            out.append(ch)
        elif o <= 0xFFFF:
            out.append(f"\\u{o:04X}")
        else:
            out.append(f"\\U{o:08X}")
    return 'u"' + "".join(out) + '"'


def doc_text(text):
    return text.replace("*/", "* /")


def class_name(code):
    return "AppLocalizations" + code[0].upper() + code[1:]


def generate(reference, texts, languages, header_path, source_path):
    plain = [m for m in reference if not PLACEHOLDER.search(m.source)]
    formats = [m for m in reference if PLACEHOLDER.search(m.source)]
    if len(plain) >= 65536:
        raise CatalogueError("too many keys")

    h = []
    h.append("// Generated from l10n/translations/*.ts by l10n/generate_catalogue.py. Do not edit.")
    h.append("#pragma once\n")
    h.append("#include <QString>\n#include <QStringView>\n")
    h.append("class QObject;\n")
    h.append("namespace tandelo {\n")
    h.append("class AppLocalizationsDelegate;\n")
    h.append("// Keys whose text takes no argument.")
    h.append("enum class TextKey : int {")
    for m in plain:
        h.append(f"    {m.key},")
    h.append("};")
    h.append(f"inline constexpr int kTextKeyCount = {len(plain)};\n")
    h.append("// Keys whose text is built around one argument.")
    h.append("enum class FormatKey : int {")
    for m in formats:
        h.append(f"    {m.key},")
    h.append("};")
    h.append(f"inline constexpr int kFormatKeyCount = {len(formats)};\n")
    h.append("// The texts of one interface language. Instances have no state; plain texts are stored")
    h.append("// constants returned by reference, only the formatting operations build a string.")
    h.append("class AppLocalizations {")
    h.append("public:")
    h.append("    virtual ~AppLocalizations() = default;")
    h.append("    // The canonical language code of these texts (\"de\", \"zh\", ...).")
    h.append("    virtual QString localeName() const = 0;")
    h.append("    virtual const QString& text(TextKey key) const = 0;")
    h.append("    static QStringView keyName(TextKey key);")
    h.append("    static QStringView keyName(FormatKey key);")
    h.append("    // The catalogue of the nearest localization scope above `context`; throws")
    h.append("    // std::logic_error when there is none.")
    h.append("    static const AppLocalizations& of(const QObject* context);")
    h.append("    static const AppLocalizationsDelegate delegate;\n")
    for m in plain:
        h.append(f"    /// {doc_text(m.source)}")
        h.append(f"    const QString& {m.key}() const {{ return text(TextKey::{m.key}); }}")
    h.append("")
    for m in formats:
        arg = PLACEHOLDER.findall(m.source)[0]
        typ = "int" if arg in INTEGER_ARGUMENTS else "const QString&"
        h.append(f"    /// {doc_text(m.source)}")
        h.append(f"    virtual QString {m.key}({typ} {arg}) const = 0;")
    h.append("};\n")
    for code in languages:
        cls = class_name(code)
        h.append(f"class {cls} final : public AppLocalizations {{")
        h.append("public:")
        h.append("    QString localeName() const override;")
        h.append("    const QString& text(TextKey key) const override;")
        for m in formats:
            arg = PLACEHOLDER.findall(m.source)[0]
            typ = "int" if arg in INTEGER_ARGUMENTS else "const QString&"
            h.append(f"    QString {m.key}({typ} {arg}) const override;")
        h.append("};\n")
    h.append("namespace l10n_detail {")
    h.append("// A new catalogue for an exact canonical code of the supported list, or nullptr.")
    h.append("AppLocalizations* createCatalogue(QStringView code);")
    h.append("}  // namespace l10n_detail\n")
    h.append("}  // namespace tandelo")

    pool, index = [], {}
    tables = {}
    for code in languages:
        row = []
        for m in plain:
            t = texts[code][m.key]
            if t not in index:
                index[t] = len(pool)
                pool.append(t)
            row.append(index[t])
        tables[code] = row

    s = []
    s.append("// Generated from l10n/translations/*.ts by l10n/generate_catalogue.py. Do not edit.")
    s.append(f'#include "{os.path.basename(header_path)}"\n')
    s.append("#include <QtGlobal>\n")
    s.append("namespace tandelo {")
    s.append("namespace {\n")
    # Plain character arrays compile in moments; an array of thousands of QStringLiteral
    # objects takes the compiler minutes. The QStrings wrap the arrays without copying them.
    s.append("// Every distinct text of every language once; languages index into it.")
    s.append("const char16_t* const kPoolText[] = {")
    for t in pool:
        s.append(f"    {cpp_literal(t)},")
    s.append("};\n")
    s.append("constexpr int kPoolLength[] = {")
    lengths = [len(t.encode("utf-16-le")) // 2 for t in pool]
    for i in range(0, len(lengths), 16):
        s.append("    " + ", ".join(str(v) for v in lengths[i:i + 16]) + ",")
    s.append("};\n")
    s.append(f"constexpr int kPoolSize = {len(pool)};\n")
    s.append("const QString* textPool()")
    s.append("{")
    s.append("    static const QString* const pool = [] {")
    s.append("        auto* texts = new QString[kPoolSize];")
    s.append("        for (int i = 0; i < kPoolSize; ++i)")
    s.append("            texts[i] = QString::fromRawData(reinterpret_cast<const QChar*>(kPoolText[i]),")
    s.append("                                            kPoolLength[i]);")
    s.append("        return texts;")
    s.append("    }();")
    s.append("    return pool;")
    s.append("}\n")
    type_name = "quint16"
    s.append("const char16_t* const kKeyNames[] = {")
    for m in plain:
        s.append(f"    {cpp_literal(m.key)},")
    s.append("};\n")
    s.append("const char16_t* const kFormatKeyNames[] = {")
    for m in formats:
        s.append(f"    {cpp_literal(m.key)},")
    s.append("};\n")
    for code in languages:
        s.append(f"constexpr {type_name} k_{code}[] = {{")
        row = tables[code]
        for i in range(0, len(row), 16):
            s.append("    " + ", ".join(str(v) for v in row[i:i + 16]) + ",")
        s.append("};")
        s.append(f"static_assert(sizeof(k_{code}) / sizeof(k_{code}[0]) == kTextKeyCount);\n")
    s.append("}  // namespace\n")
    s.append("QStringView AppLocalizations::keyName(TextKey key)")
    s.append("{")
    s.append("    return QStringView(kKeyNames[static_cast<int>(key)]);")
    s.append("}\n")
    s.append("QStringView AppLocalizations::keyName(FormatKey key)")
    s.append("{")
    s.append("    return QStringView(kFormatKeyNames[static_cast<int>(key)]);")
    s.append("}\n")
    for code in languages:
        cls = class_name(code)
        s.append(f"QString {cls}::localeName() const {{ return QStringLiteral(u\"{code}\"); }}\n")
        s.append(f"const QString& {cls}::text(TextKey key) const")
        s.append("{")
        s.append(f"    return textPool()[k_{code}[static_cast<int>(key)]];")
        s.append("}\n")
        for m in formats:
            arg = PLACEHOLDER.findall(m.source)[0]
            is_int = arg in INTEGER_ARGUMENTS
            typ = "int" if is_int else "const QString&"
            before, after = split_format(texts[code][m.key], arg)
            parts = []
            if before:
                parts.append(f"QStringLiteral({cpp_literal(before)})")
            # Plain decimal ASCII digits in every language: QString::number ignores the locale.
            parts.append(f"QString::number({arg})" if is_int else arg)
            if after:
                parts.append(f"QStringLiteral({cpp_literal(after)})")
            expr = " + ".join(parts) if len(parts) > 1 else f"QString({parts[0]})"
            s.append(f"QString {cls}::{m.key}({typ} {arg}) const {{ return {expr}; }}\n")
    s.append("namespace l10n_detail {")
    s.append("AppLocalizations* createCatalogue(QStringView code)")
    s.append("{")
    for code in languages:
        s.append(f"    if (code == u\"{code}\") return new {class_name(code)}();")
    s.append("    return nullptr;")
    s.append("}")
    s.append("}  // namespace l10n_detail\n")
    s.append("}  // namespace tandelo")

    write_if_changed(header_path, "\n".join(h) + "\n")
    write_if_changed(source_path, "\n".join(s) + "\n")


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(content)
    os.replace(tmp, path)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--translations", required=True)
    p.add_argument("--languages", required=True)
    p.add_argument("--header")
    p.add_argument("--source")
    a = p.parse_args()
    languages = [c for c in a.languages.split(",") if c]
    try:
        reference, texts = load_catalogue(a.translations, languages)
        if a.header and a.source:
            generate(reference, texts, languages, a.header, a.source)
    except CatalogueError as e:
        print("The translation files do not match en.ts:", file=sys.stderr)
        for line in str(e).splitlines():
            print(f"  {line}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
