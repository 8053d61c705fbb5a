#!/usr/bin/python3
"""Builds the title's three font files from free fonts.

TolvaneT.ttf (family TolvaneTahoma) is drawn from Noto Sans Arabic, TOthmani.TTF (family TolvaneOthmani) from
Amiri. Both are re-encoded to the glyph code table of the text engine: byte b of glyph text is the character
U+F000 + b, one glyph per byte, already in its positional form. What each code shows comes only from
`zerbin-text font-map` (and `zerbin-text table` for the cross-checks), so the code table is defined once, in
the C++ text engine.

Source glyphs are found through the Unicode presentation forms of the Arabic letters and ligatures: the
decomposition "<initial> 0644 0645" names the initial lam-meem ligature, "<final> 0628" the final beh, and so
on; both source fonts map every such character. Latin punctuation and the division and multiplication signs,
which Noto Sans Arabic lacks, come from Noto Sans (same design family, same licence).

Nothing is substituted at display time (no GSUB, kern): a mark has zero advance and is drawn over the glyph
to its right, which is the letter it belongs to once the line is in display order. Its glyph alone puts it
at one fixed place; the GPOS of the output moves it, pair by pair, to where the source font puts that mark on
that glyph (mark_positions.py), which changes neither glyphs nor advances.

TAHOMA.TTF is the Tahoma-metric font of Wine, copied as it is (renamed only if its family is not "Tahoma").

Usage: make_fonts.py --zerbin-text PATH --out DIR [--noto F] [--noto-latin F] [--amiri F] [--tahoma F] [--list]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import unicodedata
from dataclasses import dataclass, field

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable
from fontTools.ttLib.tables._g_l_y_f import flagOverlapSimple

import mark_positions

PUA_BASE = 0xF000

# The three characters of the divine name after its alef, in reading order.
LAM, HEH = 0x0644, 0x0647
DIVINE_NAME_TAIL = [LAM, LAM, HEH]

SHADDA = 0x0651
VOWELS_BELOW = {0x0650, 0x064D}  # kasra, kasratan: drawn under the shadda, both above the letter

# Where a mark's ink is centred, in em to the right of the start of its letter, when no pair adjustment places
# it (a mark before a digit or a space). Most marks in running text sit on narrow joined letters (the tooth
# letters, lam, alef, meem inside a word): half the mean advance of all letter forms (0.32 em in Noto Sans
# Arabic, 0.28 em in Amiri) puts them over the next letter to the right.
MARK_CENTRE = 0.175

# Vertical gap between the two marks of a shadda combination, and the size of the stacked vowel, in em.
STACK_GAP = 0.03
STACK_SCALE = 0.8


class FontError(Exception):
    pass


# ---------------------------------------------------------------------------------------------- inputs

def run_zerbin_text(exe, op):
    done = subprocess.run([exe, op], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise FontError(f"{exe} {op} failed ({done.returncode}): {done.stderr.strip()}")
    return json.loads(done.stdout)


class PresentationForms:
    """Unicode presentation forms indexed by their decomposition: (form, code points) -> characters."""

    RANGES = (range(0xFB50, 0xFE00), range(0xFE70, 0xFF00))

    def __init__(self):
        self.m_index = {}
        for r in self.RANGES:
            for c in r:
                d = unicodedata.decomposition(chr(c))
                if not d.startswith("<"):
                    continue
                tag, _, rest = d.partition(" ")
                key = (tag.strip("<>"), tuple(int(x, 16) for x in rest.split()))
                self.m_index.setdefault(key, []).append(c)

    def find(self, form, text):
        return self.m_index.get((form, tuple(text)), [])


# ---------------------------------------------------------------------------------------------- sources

class Source:
    """One source font file: its glyphs, their advances and ink, scaled to the output's em."""

    def __init__(self, path, upem):
        self.path = path
        self.font = TTFont(path)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.scale = upem / self.font["head"].unitsPerEm
        self.m_bounds = {}

    def has(self, name):
        return name in self.glyphs

    def advance(self, name):
        return self.font["hmtx"][name][0] * self.scale

    def bounds(self, name, transform=(1, 0, 0, 1, 0, 0)):
        key = (name, transform)
        if key not in self.m_bounds:
            pen = BoundsPen(self.glyphs)
            self.draw(name, pen, transform)
            self.m_bounds[key] = pen.bounds  # None for a glyph without ink
        return self.m_bounds[key]

    def draw(self, name, pen, transform):
        rec = DecomposingRecordingPen(self.glyphs)
        self.glyphs[name].draw(rec)
        a, b, c, d, e, f = transform
        s = self.scale
        rec.replay(TransformPen(pen, (a * s, b * s, c * s, d * s, e, f)))


@dataclass
class Part:
    source: Source
    name: str
    transform: tuple = (1, 0, 0, 1, 0, 0)  # applied after scaling to the output em; offsets in output units


@dataclass
class Component:
    code: int        # another code of the same output font, referenced as a TrueType component
    transform: tuple  # scale, then offset in output units


@dataclass
class Recipe:
    parts: list       # source outlines copied into the glyph
    advance: float
    why: str = ""     # where the glyph came from, for --list
    components: list = field(default_factory=list)  # instead of parts: a composite glyph

    def bounds(self):
        boxes = [p.source.bounds(p.name, p.transform) for p in self.parts]
        boxes = [b for b in boxes if b]
        if not boxes:
            return None
        return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def translate(dx, dy, s=1.0):
    return (s, 0, 0, s, dx, dy)


def moved(part, dx, dy):
    a, b, c, d, e, f = part.transform
    return Part(part.source, part.name, (a, b, c, d, e + dx, f + dy))


@dataclass
class FontSpec:
    family: str
    file_name: str
    primary: Source
    fallbacks: list            # sources for characters the primary lacks (Latin punctuation, signs)
    preferred: dict = field(default_factory=dict)  # code points -> source glyph names the shaper would use
    upem: int = 1000


# ---------------------------------------------------------------------------------------------- recipes

def joins_before(form):
    return form in ("final", "medial")


def joins_after(form):
    return form in ("initial", "medial")


def form_of(before, after):
    return {(False, False): "isolated", (True, False): "final", (False, True): "initial", (True, True): "medial"}[
        (before, after)]


class RecipeBook:
    """Decides, for one font, which source glyphs draw each code."""

    def __init__(self, spec, forms, font_map, table):
        self.m_spec = spec
        self.m_forms = forms
        self.m_entries = {e["code"]: e for e in font_map}
        self.m_table = table
        self.m_recipes = {}

    # A letter's glyph is the presentation form of its positional form; an isolated letter without one
    # (hamza has FE80, but a font may lack it) falls back to the plain character.
    def letter_glyph(self, form, text):
        p = self.m_spec.primary
        for c in self.m_forms.find(form, text):
            if c in p.cmap:
                return Part(p, p.cmap[c])
        if form == "isolated" and len(text) == 1 and text[0] in p.cmap:
            return Part(p, p.cmap[text[0]])
        raise FontError(f"{self.m_spec.family}: no source glyph for {form} {hexs(text)} in {p.path}")

    def char_glyph(self, cp):
        for s in [self.m_spec.primary] + self.m_spec.fallbacks:
            if cp in s.cmap:
                return Part(s, s.cmap[cp])
        raise FontError(f"{self.m_spec.family}: no source font has U+{cp:04X}")

    def preferred(self, text):
        names = self.m_spec.preferred.get(tuple(text))
        if names is None:
            return None
        p = self.m_spec.primary
        missing = [n for n in names if not p.has(n)]
        if missing:
            raise FontError(f"{self.m_spec.family}: {p.path} lacks the glyphs {missing} chosen for {hexs(text)}")
        return [Part(p, n) for n in names]

    def recipe(self, code):
        if code not in self.m_recipes:
            self.m_recipes[code] = self._make_recipe(code)
        return self.m_recipes[code]

    def _make_recipe(self, code):
        e = self.m_entries[code]
        kind, text, form = e["kind"], e["text"], e["form"]
        if kind == "letter":
            if len(text) == 2:
                self.check_lam_alef(code, text, form)
                return self.ligature(code, e, check_table=False)
            part = self.letter_glyph(form, text)
            return Recipe([part], part.source.advance(part.name), f"{form} {hexs(text)}")
        if kind == "ligature":
            return self.ligature(code, e, check_table=True)
        if kind == "word_ligature":
            return self.word_ligature(e)
        if kind == "mark":
            return self.mark(text)
        if kind in ("sign", "ascii"):
            if len(text) != 1:
                raise FontError(f"{self.m_spec.family}: code {code}: a {kind} of {len(text)} characters")
            chosen = self.preferred(text)
            part = chosen[0] if chosen else self.char_glyph(text[0])
            return Recipe([part], part.source.advance(part.name), f"{kind} {hexs(text)}")
        raise FontError(f"{self.m_spec.family}: code {code}: unknown kind {kind!r}")

    def ligature(self, code, e, check_table):
        text, form = e["text"], e["form"]
        if check_table:
            self.check_ligature_letters(code, text, form)
        found = [c for c in self.m_forms.find(form, text)]
        if not found:
            raise FontError(f"{self.m_spec.family}: code {code}: no presentation form decomposes to "
                            f"<{form}> {hexs(text)}")
        p = self.m_spec.primary
        for c in found:
            if c in p.cmap:
                d = unicodedata.decomposition(chr(c))
                expected = f"<{form}> " + " ".join(f"{x:04X}" for x in text)
                if d != expected:  # the index is built from the decompositions; this guards the index itself
                    raise FontError(f"code {code}: U+{c:04X} decomposes to {d!r}, not {expected!r}")
                return Recipe([Part(p, p.cmap[c])], p.advance(p.cmap[c]), f"U+{c:04X} {d}")
        raise FontError(f"{self.m_spec.family}: code {code}: {p.path} has none of "
                        + ", ".join(f"U+{c:04X}" for c in found))

    # A two-letter "letter" is a lam-alef: the code table must list it under its alef, isolated form first.
    def check_lam_alef(self, code, text, form):
        for key, codes in self.m_table["lam_alef"].items():
            if code not in codes:
                continue
            group = next((g for g in self.m_table["letter_groups"] if g["key"] == key), None)
            alef = self.m_entries.get(group["codes"][0]) if group else None
            want_form = "isolated" if codes.index(code) == 0 else "final"
            if text[0] != LAM or alef is None or list(alef["text"]) != [text[1]] or form != want_form:
                raise FontError(f"code {code}: {form} {hexs(text)} is not the {want_form} lam-alef of key {key!r}")
            return
        raise FontError(f"{self.m_spec.family}: code {code} ({hexs(text)}) is not a lam-alef of the code table")

    # The code table lists each ligature's letters as letter codes in display order; read in reading order
    # they must spell the ligature's text, in forms that join into the ligature's own form.
    def check_ligature_letters(self, code, text, form):
        row = next((r for r in self.m_table["othmani_ligatures"] if r["code"] == code), None)
        if row is None:
            raise FontError(f"{self.m_spec.family}: code {code} is a ligature the code table does not list")
        letters = [self.m_entries.get(c) for c in reversed(row["letters"])]
        if any(x is None or x["kind"] != "letter" or len(x["text"]) != 1 for x in letters):
            raise FontError(f"code {code}: its letters {row['letters']} are not all single letters")
        spelled = [x["text"][0] for x in letters]
        forms = [x["form"] for x in letters]
        if spelled != list(text):
            raise FontError(f"code {code}: letters spell {hexs(spelled)}, the font map says {hexs(text)}")
        inner_ok = all(f == "medial" for f in forms[1:-1])
        last_joins_before = joins_before(forms[-1])
        first_joins_after = joins_after(forms[0])
        whole = form_of(joins_before(forms[0]), joins_after(forms[-1]))
        if not (inner_ok and last_joins_before and first_joins_after and whole == form):
            raise FontError(f"code {code}: letter forms {forms} do not make a {form} ligature")

    # Lam, lam, heh of the divine name. The map calls it final because the heh ends the word; its right side
    # never joins: Convert3 forms it only after a letter that does not join forward (the alef, waw, a
    # boundary), so the first lam is initial and the glyph stands alone between its neighbours.
    def word_ligature(self, e):
        text, form = e["text"], e["form"]
        if list(text) != DIVINE_NAME_TAIL:
            raise FontError(f"{self.m_spec.family}: word ligature of {hexs(text)}, expected {hexs(DIVINE_NAME_TAIL)}")
        if form not in ("final", "isolated"):
            raise FontError(f"{self.m_spec.family}: word ligature in {form} form would join to the left")
        parts = self.preferred(text)
        why = "the source's own forms of the divine name"
        if parts is None:
            parts = [self.letter_glyph("initial", [LAM]), self.letter_glyph("medial", [LAM]),
                     self.letter_glyph("final", [HEH])]
            why = "lam initial + lam medial + heh final"
        # Reading order right to left: the last letter sits at x = 0.
        placed, x = [], 0.0
        for part in reversed(parts):
            placed.append(moved(part, x, 0))
            x += part.source.advance(part.name)
        return Recipe(placed, x, why)

    # A mark has no advance; its ink is centred MARK_CENTRE to the right of its origin, where the letter it
    # belongs to begins. Its height stays the source's own height for a mark without positioning.
    def mark(self, text):
        if len(text) == 2 and text[0] == SHADDA:
            return self.shadda_stack(text[1])
        if len(text) != 1:
            raise FontError(f"{self.m_spec.family}: mark of {hexs(text)}")
        part = self.char_glyph(text[0])
        box = part.source.bounds(part.name)
        dx = MARK_CENTRE * self.m_spec.upem - (box[0] + box[2]) / 2
        return Recipe([moved(part, dx, 0)], 0, f"mark {hexs(text)}")

    # The ink box of a code's glyph, composites included (the shadda combinations).
    def ink_box(self, code):
        r = self.recipe(code)
        boxes = [r.bounds()] if r.parts else []
        for c in r.components:
            b = self.ink_box(c.code)
            sx, _, _, sy, dx, dy = c.transform
            boxes.append((b[0] * sx + dx, b[1] * sy + dy, b[2] * sx + dx, b[3] * sy + dy))
        boxes = [b for b in boxes if b]
        if not boxes:
            return None
        return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))

    def mark_code(self, cp):
        code = next((c for c, e in self.m_entries.items() if e["kind"] == "mark" and e["text"] == [cp]), None)
        if code is None:
            raise FontError(f"{self.m_spec.family}: the font map has no mark U+{cp:04X} to stack")
        return code

    # Shadda with a vowel, a composite of the font's own shadda and vowel glyphs: fatha, damma and their
    # tanween ride on top of the shadda, smaller; the kasra forms take the ordinary place of an upper mark
    # and the shadda is lifted over them, as in print.
    def shadda_stack(self, vowel_cp):
        gap = STACK_GAP * self.m_spec.upem
        shadda, vowel = self.mark_code(SHADDA), self.mark_code(vowel_cp)
        sb = self.recipe(shadda).bounds()
        vb = [v * STACK_SCALE for v in self.recipe(vowel).bounds()]
        dx = (sb[0] + sb[2]) / 2 - (vb[0] + vb[2]) / 2  # both centred where the shadda is
        if vowel_cp in VOWELS_BELOW:
            vowel_dy = sb[1] - vb[1]
            shadda_dy = vb[3] + vowel_dy + gap - sb[1]
        else:
            vowel_dy = sb[3] + gap - vb[1]
            shadda_dy = 0
        parts = [Component(shadda, translate(0, round(shadda_dy))),
                 Component(vowel, translate(round(dx), round(vowel_dy), STACK_SCALE))]
        return Recipe([], 0, f"mark 0651 {vowel_cp:04X} from codes {shadda} and {vowel}", components=parts)


# ---------------------------------------------------------------------------------------------- mark places

BASE_KINDS = ("letter", "ligature", "word_ligature")


def mark_adjustments(spec, book, entries):
    """Pair adjustments (mark name, glyph name) -> (dx, dy) that move each mark's ink to where the source font
    centres it on that glyph: `inner` for the mark next to the glyph, `outer` for a lam-alef's second mark."""
    shaper = mark_positions.Shaper(spec.primary.path)
    marks = [e for e in entries if e["kind"] == "mark"]
    inner, outer = {}, {}
    for base in (e for e in entries if e["kind"] in BASE_KINDS):
        letters = base["text"]
        lam_alef = base["kind"] == "letter" and len(letters) == 2
        # The divine name's glyph starts with a lam that joins nothing before it, whatever its map form says.
        form = "isolated" if base["kind"] == "word_ligature" else base["form"]
        # A mark stands on the glyph's last letter in reading order (its left end), the lam of a lam-alef
        # excepted: the lam's marks come first after the pair.
        places = [(inner, 0 if lam_alef else len(letters) - 1)] + ([(outer, 1)] if lam_alef else [])
        for mark in marks:
            ours = mark_positions.centre(book.ink_box(mark["code"]))
            for table, at in places:
                where = mark_positions.mark_place(shaper, spec.primary, letters, form, {at: mark["text"]})
                if where is None:
                    continue
                d = (round(where[0] - ours[0]), round(where[1] - ours[1]))
                if d != (0, 0):
                    table[(pua_name(mark["code"]), pua_name(base["code"]))] = d
    return inner, outer


def add_mark_positioning(font, spec, book, entries):
    inner, outer = mark_adjustments(spec, book, entries)
    names = lambda pred: [pua_name(e["code"]) for e in entries if pred(e)]
    fea = mark_positions.feature_text(
        inner, outer,
        names(lambda e: e["kind"] == "mark"),
        names(lambda e: e["kind"] in BASE_KINDS),
        names(lambda e: e["kind"] == "letter" and len(e["text"]) == 2))
    addOpenTypeFeaturesFromString(font, fea)
    font["OS/2"].usMaxContext = 3 if outer else 2
    return len(inner) + len(outer)


def hexs(cps):
    return " ".join(f"{c:04X}" for c in cps)


# ---------------------------------------------------------------------------------------------- output

def pua_name(code):
    return f"uni{PUA_BASE + code:04X}"


def draw_recipe(recipe, names):
    pen = TTGlyphPen(names)  # names: the output glyphs that components may refer to
    for c in recipe.components:
        pen.addComponent(pua_name(c.code), c.transform)
    for part in recipe.parts:
        part.source.draw(part.name, pen, part.transform)
    glyph = pen.glyph()
    if len(recipe.parts) > 1 and glyph.numberOfContours > 0 and not glyph.isComposite():
        glyph.flags[0] |= flagOverlapSimple  # parts touch at their joins
    return glyph


def name_strings(spec, notices, description, license_text, license_url):
    ps = spec.family + "-Regular"
    return {
        "copyright": notices,
        "familyName": spec.family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"1.000;ZERBIN;{ps}",
        "fullName": spec.family + " Regular",
        "version": "Version 1.000",
        "psName": ps,
        "manufacturer": "Zerbin",
        "description": description,
        "licenseDescription": license_text,
        "licenseInfoURL": license_url,
    }


def source_name(font, name_id):
    rec = font["name"].getName(name_id, 3, 1, 0x409) or font["name"].getName(name_id, 1, 0, 0)
    return str(rec) if rec else ""


def build_font(spec, book, codes, entries, out_path):
    order = [".notdef"] + [pua_name(c) for c in codes]
    glyphs, metrics = {}, {}
    notdef = Recipe([Part(spec.primary, ".notdef")], spec.primary.advance(".notdef"))
    for name, recipe in [(".notdef", notdef)] + [(pua_name(c), book.recipe(c)) for c in codes]:
        g = draw_recipe(recipe, set(order))
        glyphs[name] = g
        metrics[name] = (round(recipe.advance), 0)  # lsb filled in once bounds are known

    fb = FontBuilder(spec.upem, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({PUA_BASE + c: pua_name(c) for c in codes})
    # Symbol fonts are looked up through a (3,0) subtable at U+F000 + byte; keep one beside the (3,1) table.
    symbol = CmapSubtable.newSubtable(4)
    symbol.platformID, symbol.platEncID, symbol.language = 3, 0, 0
    symbol.cmap = {PUA_BASE + c: pua_name(c) for c in codes}
    fb.font["cmap"].tables.append(symbol)
    fb.font["cmap"].tables.sort(key=lambda t: (t.platformID, t.platEncID))
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    metrics = {n: (adv, getattr(glyf[n], "xMin", 0)) for n, (adv, _) in metrics.items()}
    fb.setupHorizontalMetrics(metrics)

    src = spec.primary.font
    y_max = max((getattr(glyf[n], "yMax", 0) for n in order), default=0)
    y_min = min((getattr(glyf[n], "yMin", 0) for n in order), default=0)
    hhea, os2 = src["hhea"], src["OS/2"]
    fb.setupHorizontalHeader(ascent=hhea.ascent, descent=hhea.descent, lineGap=hhea.lineGap)

    latin = [s for s in spec.fallbacks if any(p.source is s for c in codes for p in book.recipe(c).parts)]
    notices = "; ".join([source_name(src, 0)] + [source_name(s.font, 0) for s in latin])
    sources = [source_name(src, 4)] + [source_name(s.font, 4) for s in latin]
    description = (f"{spec.family} is a derivative of {' and '.join(sources)}, licensed under the SIL Open Font "
                   f"License 1.1. Zerbin re-encoded the glyphs to its glyph code table: byte b is U+F000+b, one "
                   f"glyph per byte in its positional form, its marks placed on each glyph by pair adjustments. Designers of the sources: "
                   + "; ".join(filter(None, [source_name(src, 9)] + [source_name(s.font, 9) for s in latin])) + ".")
    fb.setupNameTable(name_strings(spec, notices, description, source_name(src, 13), source_name(src, 14)),
                      mac=False)

    fb.setupOS2(
        version=4,
        usWeightClass=400,
        fsSelection=os2.fsSelection & 0x1C0,  # regular, typo metrics and WWS bits as in the source
        sTypoAscender=os2.sTypoAscender, sTypoDescender=os2.sTypoDescender, sTypoLineGap=os2.sTypoLineGap,
        usWinAscent=max(os2.usWinAscent, y_max), usWinDescent=max(os2.usWinDescent, -y_min),
        sxHeight=getattr(os2, "sxHeight", 0), sCapHeight=getattr(os2, "sCapHeight", 0),
        achVendID="ZRBN",
        ulUnicodeRange1=0, ulUnicodeRange2=1 << (60 - 32),  # private use area
        ulUnicodeRange3=0, ulUnicodeRange4=0,
        ulCodePageRange1=1 << 31, ulCodePageRange2=0,       # symbol character set
        usFirstCharIndex=PUA_BASE + min(codes), usLastCharIndex=PUA_BASE + max(codes),
        usDefaultChar=0, usBreakChar=PUA_BASE + 32, usMaxContext=1,
        panose=os2.panose,
    )
    fb.font["OS/2"].recalcAvgCharWidth(fb.font)
    fb.setupPost(keepGlyphNames=True)
    pairs = add_mark_positioning(fb.font, spec, book, entries)
    # Reproducible output: the source's dates, not the time of the build.
    created = src["head"].created
    fb.updateHead(created=created, modified=max(created, src["head"].modified), fontRevision=1.0)
    fb.font.recalcTimestamp = False
    write_atomically(out_path, fb.font.save)
    return pairs


def write_atomically(path, save):
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".tmp-", suffix=os.path.basename(path))
    os.close(fd)
    try:
        save(tmp)
        umask = os.umask(0)
        os.umask(umask)
        os.chmod(tmp, 0o666 & ~umask)  # mkstemp makes the file private; the fonts are for everyone
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def copy_tahoma(src_path, out_path):
    font = TTFont(src_path)
    family = source_name(font, 1)
    if family == "Tahoma":
        with open(src_path, "rb") as f:
            data = f.read()
        write_atomically(out_path, lambda p: open(p, "wb").write(data))
        return "copied"
    for rec in font["name"].names:
        if rec.nameID in (1, 16):
            rec.string = "Tahoma"
    font.recalcTimestamp = False
    write_atomically(out_path, font.save)
    return f"renamed from {family!r}"


# ---------------------------------------------------------------------------------------------- main

def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--zerbin-text", required=True, help="the zerbin-text executable")
    ap.add_argument("--out", required=True, help="output folder")
    ap.add_argument("--noto", default="/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf")
    ap.add_argument("--noto-latin", default="/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf")
    ap.add_argument("--amiri", default="/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf")
    ap.add_argument("--tahoma", default="/usr/share/wine/fonts/tahoma.ttf")
    ap.add_argument("--list", action="store_true", help="print where each code's glyph comes from")
    args = ap.parse_args(argv)

    font_map = run_zerbin_text(args.zerbin_text, "font-map")
    table = run_zerbin_text(args.zerbin_text, "table")
    os.makedirs(args.out, exist_ok=True)
    forms = PresentationForms()

    noto = Source(args.noto, 1000)
    amiri = Source(args.amiri, 1000)
    specs = [
        FontSpec("TolvaneTahoma", "TolvaneT.ttf", noto, [Source(args.noto_latin, 1000)]),
        # Amiri's cmap glyph for tatweel is an empty placeholder its shaping always replaces, and it draws the
        # divine name with forms of its own; use what its shaping shows.
        FontSpec("TolvaneOthmani", "TOthmani.TTF", amiri, [],
                 preferred={(0x0640,): ["uni0640.1"],
                            tuple(DIVINE_NAME_TAIL): ["uni0644.init_Lellah", "uni0644.medi_Lellah2",
                                                      "uni0647.fina_Lellah"]}),
    ]
    for spec in specs:
        if spec.family not in font_map:
            raise FontError(f"the font map has no {spec.family}")
        entries = font_map[spec.family]
        codes = sorted(e["code"] for e in entries)
        if len(set(codes)) != len(codes) or not all(0 <= c <= 255 for c in codes):
            raise FontError(f"{spec.family}: codes repeat or leave the byte range")
        book = RecipeBook(spec, forms, entries, table)
        out = os.path.join(args.out, spec.file_name)
        pairs = build_font(spec, book, codes, entries, out)
        if args.list:
            for c in codes:
                r = book.recipe(c)
                names = ", ".join([f"{os.path.basename(p.source.path)}:{p.name}" for p in r.parts]
                                  + [pua_name(c.code) for c in r.components])
                print(f"  {c:3d} {r.why}: {names}")
        kinds = {}
        for e in entries:
            kinds[e["kind"]] = kinds.get(e["kind"], 0) + 1
        print(f"{out}: {len(codes)} codes ({', '.join(f'{k} {n}' for k, n in sorted(kinds.items()))}), "
              f"{pairs} mark places, {os.path.getsize(out)} bytes")
    print(f"{os.path.join(args.out, 'TAHOMA.TTF')}: {copy_tahoma(args.tahoma, os.path.join(args.out, 'TAHOMA.TTF'))}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except (FontError, mark_positions.ShapingError) as err:
        print(f"make_fonts.py: {err}", file=sys.stderr)
        sys.exit(1)
