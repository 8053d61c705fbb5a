"""Where each mark of a glyph font goes on each glyph it can stand on, as the source font places it.

Glyph text is stored in display order with zero-advance marks, each drawn over the glyph to its right: the letter
it belongs to. Without help every mark stays at one place whatever its letter. Here the source font itself is
asked: HarfBuzz shapes the letter (held in its positional form by zero-width joiners) with the mark after it,
applying the source's own mark anchors (mark-to-base, mark-to-ligature, mark-to-mark for shadda with a vowel and
its contextual adjustments), and the output font's mark is moved so that its ink is centred where the source's
mark ink is. The moves become pair adjustments of the output's GPOS, applied by every shaper that draws it
(Qt's included) without changing a glyph or an advance.

A lam-alef may carry two marks, the lam's next to it and then the alef's (the content is typed lam, alef, the
lam's marks, the alef's marks); the second mark gets its own adjustment through a contextual lookup.

HarfBuzz is reached through ctypes in the system's libharfbuzz (Qt links the same library).
"""

import ctypes

ZWJ = 0x200D
SHADDA = 0x0651

# hb_direction_t, hb_buffer_cluster_level_t
HB_DIRECTION_RTL = 5
HB_CLUSTER_LEVEL_CHARACTERS = 2


class ShapingError(Exception):
    pass


class _GlyphInfo(ctypes.Structure):
    _fields_ = [("codepoint", ctypes.c_uint32), ("mask", ctypes.c_uint32), ("cluster", ctypes.c_uint32),
                ("var1", ctypes.c_uint32), ("var2", ctypes.c_uint32)]


class _GlyphPosition(ctypes.Structure):
    _fields_ = [("x_advance", ctypes.c_int32), ("y_advance", ctypes.c_int32), ("x_offset", ctypes.c_int32),
                ("y_offset", ctypes.c_int32), ("var", ctypes.c_uint32)]


def _load_harfbuzz():
    try:
        hb = ctypes.CDLL("libharfbuzz.so.0")
    except OSError as err:
        raise ShapingError(f"libharfbuzz.so.0 is needed to place the marks: {err}") from err
    vp, u, i = ctypes.c_void_p, ctypes.c_uint, ctypes.c_int
    sigs = {
        "hb_blob_create_from_file": (vp, [ctypes.c_char_p]),
        "hb_blob_destroy": (None, [vp]),
        "hb_face_create": (vp, [vp, u]),
        "hb_face_destroy": (None, [vp]),
        "hb_font_create": (vp, [vp]),
        "hb_font_destroy": (None, [vp]),
        "hb_buffer_create": (vp, []),
        "hb_buffer_destroy": (None, [vp]),
        "hb_buffer_add_utf32": (None, [vp, ctypes.POINTER(ctypes.c_uint32), i, u, i]),
        "hb_buffer_set_direction": (None, [vp, i]),
        "hb_buffer_set_script": (None, [vp, ctypes.c_uint32]),
        "hb_buffer_set_cluster_level": (None, [vp, i]),
        "hb_script_from_string": (ctypes.c_uint32, [ctypes.c_char_p, i]),
        "hb_shape": (None, [vp, vp, vp, u]),
        "hb_buffer_get_glyph_infos": (ctypes.POINTER(_GlyphInfo), [vp, ctypes.POINTER(u)]),
        "hb_buffer_get_glyph_positions": (ctypes.POINTER(_GlyphPosition), [vp, ctypes.POINTER(u)]),
    }
    for name, (res, args) in sigs.items():
        fn = getattr(hb, name)
        fn.restype, fn.argtypes = res, args
    return hb


class Shaper:
    """HarfBuzz shaping of Arabic text with one font file, in the font's own units."""

    def __init__(self, path):
        self.m_hb = _load_harfbuzz()
        hb = self.m_hb
        blob = hb.hb_blob_create_from_file(path.encode())
        self.m_face = hb.hb_face_create(blob, 0)
        hb.hb_blob_destroy(blob)
        self.m_font = hb.hb_font_create(self.m_face)
        self.m_arab = hb.hb_script_from_string(b"Arab", -1)

    def __del__(self):
        hb = getattr(self, "m_hb", None)
        if hb:
            hb.hb_font_destroy(self.m_font)
            hb.hb_face_destroy(self.m_face)

    # Glyphs left to right as displayed: (glyph id, index of its character in `text`, pen x, x offset, y offset).
    def shape(self, text):
        hb = self.m_hb
        buf = hb.hb_buffer_create()
        try:
            arr = (ctypes.c_uint32 * len(text))(*text)
            hb.hb_buffer_add_utf32(buf, arr, len(text), 0, len(text))
            hb.hb_buffer_set_direction(buf, HB_DIRECTION_RTL)
            hb.hb_buffer_set_script(buf, self.m_arab)
            hb.hb_buffer_set_cluster_level(buf, HB_CLUSTER_LEVEL_CHARACTERS)
            hb.hb_shape(self.m_font, buf, None, 0)
            n = ctypes.c_uint()
            infos = hb.hb_buffer_get_glyph_infos(buf, ctypes.byref(n))
            positions = hb.hb_buffer_get_glyph_positions(buf, ctypes.byref(n))
            out, pen = [], 0
            for k in range(n.value):
                p = positions[k]
                out.append((infos[k].codepoint, infos[k].cluster, pen, p.x_offset, p.y_offset))
                pen += p.x_advance
            return out
        finally:
            hb.hb_buffer_destroy(buf)


def joined_text(letters, form):
    """The letters in reading order, held in `form` by joiners on the sides where that form joins."""
    before = form in ("final", "medial")
    after = form in ("initial", "medial")
    return ([ZWJ] if before else []) + list(letters) + ([ZWJ] if after else [])


def mark_place(shaper, source, letters, form, marks_at):
    """Centre of the ink of the marks, relative to the pen position where the letters' glyphs begin.

    `marks_at` maps an index into `letters` to the marks written after that letter. Returns (x, y) in output
    units, or None when the source draws no mark ink there."""
    text, mark_indices = [], set()
    if form in ("final", "medial"):
        text.append(ZWJ)
    for k, c in enumerate(letters):
        text.append(c)
        for m in marks_at.get(k, []):
            mark_indices.add(len(text))
            text.append(m)
    if form in ("initial", "medial"):
        text.append(ZWJ)
    glyphs = shaper.shape(text)
    order = source.font.getGlyphOrder()
    base_pens = [pen for gid, cluster, pen, _, _ in glyphs
                 if cluster not in mark_indices and text[cluster] != ZWJ]
    if not base_pens:
        raise ShapingError(f"{source.path}: no glyph for the letters {letters}")
    origin = min(base_pens)
    boxes = []
    for gid, cluster, pen, dx, dy in glyphs:
        if cluster not in mark_indices:
            continue
        box = source.bounds(order[gid])
        if box:
            x, y = (pen + dx) * source.scale, dy * source.scale
            boxes.append((box[0] + x, box[1] + y, box[2] + x, box[3] + y))
    if not boxes:
        return None
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    x1, y1 = max(b[2] for b in boxes), max(b[3] for b in boxes)
    return ((x0 + x1) / 2 - origin * source.scale, (y0 + y1) / 2)


def centre(box):
    return ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)


def feature_text(inner, outer, mark_names, base_names, lam_alef_names):
    """OpenType feature source: GDEF classes and the pair adjustments, `inner` for the mark next to its glyph
    and `outer` for a lam-alef's second mark, each a dict (mark name, base name) -> (dx, dy)."""
    lines = ["languagesystem DFLT dflt;", ""]
    lines.append("@MARKS = [" + " ".join(mark_names) + "];")
    lines.append("@BASES = [" + " ".join(base_names) + "];")
    lines.append("@LAM_ALEFS = [" + " ".join(lam_alef_names) + "];")
    lines.append("table GDEF { GlyphClassDef @BASES, , @MARKS, ; } GDEF;")
    lines.append("")

    def pairs(name, table, flag):
        out = [f"lookup {name} {{"]
        if flag:
            out.append(f"    lookupflag {flag};")
        for (mark, base), (dx, dy) in sorted(table.items()):
            out.append(f"    pos {mark} <{dx} {dy} 0 0> {base} <0 0 0 0>;")
        out.append(f"}} {name};")
        return out

    lines += pairs("MarkOnItsGlyph", inner, None)
    # Reached only from the context below, at the outer of two marks: skipping the inner one, it pairs the
    # outer mark with the lam-alef itself.
    lines += pairs("SecondMarkOnLamAlef", outer, "IgnoreMarks")
    lines.append("")
    lines.append("feature mark {")
    lines.append("    lookup MarkOnItsGlyph;")
    if outer:
        lines.append("    pos @MARKS' lookup SecondMarkOnLamAlef @MARKS @LAM_ALEFS;")
    lines.append("} mark;")
    return "\n".join(lines) + "\n"
