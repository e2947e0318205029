#!/usr/bin/env python3
"""PNG checks of scripts/windows-test.sh, with Python's own zlib only.

  pngvergleich.py kurve LINUX.png WINDOWS.png   same size; pixels differ only where letters are
  pngvergleich.py fenster SCREEN.png            a window with the program's picture is shown
  pngvergleich.py verschieden A.png B.png       the two screenshots differ
  pngvergleich.py bild PICTURE.png              a picture of the window's size, not blank
"""
import struct
import sys
import zlib


def lesen(pfad):
    """Width, height and rows of (r, g, b) tuples."""
    with open(pfad, "rb") as f:
        daten = f.read()
    if daten[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{pfad}: no PNG")
    pos, idat, palette = 8, b"", None
    while pos < len(daten):
        laenge, art = struct.unpack(">I4s", daten[pos:pos + 8])
        inhalt = daten[pos + 8:pos + 8 + laenge]
        if art == b"IHDR":
            breite, hoehe, tiefe, farbart, _, _, zeilensprung = struct.unpack(">IIBBBBB", inhalt)
        elif art == b"PLTE":
            palette = [tuple(inhalt[i:i + 3]) for i in range(0, len(inhalt), 3)]
        elif art == b"IDAT":
            idat += inhalt
        pos += 12 + laenge
    if zeilensprung:
        raise ValueError(f"{pfad}: interlaced PNGs are not read here")
    kanaele = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[farbart]
    bits = kanaele * tiefe
    zeilenbytes = (breite * bits + 7) // 8
    schritt = max(1, bits // 8)
    roh = zlib.decompress(idat)
    zeilen, vorige, pos = [], bytearray(zeilenbytes), 0
    for _ in range(hoehe):
        filter_art, zeile = roh[pos], bytearray(roh[pos + 1:pos + 1 + zeilenbytes])
        pos += 1 + zeilenbytes
        for i in range(zeilenbytes):
            a = zeile[i - schritt] if i >= schritt else 0
            b = vorige[i]
            c = vorige[i - schritt] if i >= schritt else 0
            if filter_art == 1:
                zeile[i] = (zeile[i] + a) & 255
            elif filter_art == 2:
                zeile[i] = (zeile[i] + b) & 255
            elif filter_art == 3:
                zeile[i] = (zeile[i] + (a + b) // 2) & 255
            elif filter_art == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                zeile[i] = (zeile[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        vorige = zeile
        punkte = []
        for x in range(breite):
            if tiefe < 8:
                bit = x * tiefe
                wert = (zeile[bit // 8] >> (8 - tiefe - bit % 8)) & ((1 << tiefe) - 1)
                punkte.append(palette[wert] if farbart == 3 else (wert * 255 // ((1 << tiefe) - 1),) * 3)
                continue
            stelle = x * schritt
            werte = zeile[stelle:stelle + schritt:tiefe // 8]
            if farbart == 3:
                punkte.append(palette[werte[0]])
            elif farbart in (0, 4):
                punkte.append((werte[0],) * 3)
            else:
                punkte.append(tuple(werte[:3]))
        zeilen.append(punkte)
    return breite, hoehe, zeilen


def kurve(linux, windows):
    b1, h1, z1 = lesen(linux)
    b2, h2, z2 = lesen(windows)
    if (b1, h1) != (b2, h2):
        return f"sizes differ: {b1}x{h1} and {b2}x{h2}"
    anders = [(x, y) for y in range(h1) for x in range(b1) if z1[y][x] != z2[y][x]]
    # Letters are dark on white, small and few: every differing pixel must
    # lie where either picture has a letter-dark pixel within 2 pixels, and
    # they must stay a small share of the picture.
    def dunkel_nahe(z, x, y):
        for yy in range(max(0, y - 2), min(h1, y + 3)):
            for xx in range(max(0, x - 2), min(b1, x + 3)):
                if sum(z[yy][xx]) < 3 * 160:
                    return True
        return False
    fremd = [p for p in anders if not (dunkel_nahe(z1, *p) or dunkel_nahe(z2, *p))]
    anteil = len(anders) / (b1 * h1)
    print(f"plot {windows.rsplit('/', 1)[-1]}: {len(anders)} of {b1 * h1} pixels differ ({anteil:.2%}), "
          f"{len(fremd)} away from letters")
    if fremd:
        return f"pixels differ away from any letter, first at {fremd[0]}"
    if anteil > 0.05:
        return "more than 5 % of the pixels differ"
    return None


def farben(pfad):
    breite, hoehe, zeilen = lesen(pfad)
    zaehler = {}
    for zeile in zeilen[::4]:
        for p in zeile[::4]:
            zaehler[p] = zaehler.get(p, 0) + 1
    return breite, hoehe, zaehler


def fenster(pfad):
    breite, hoehe, zaehler = farben(pfad)
    # The picture's white background and its black rays, and more than a
    # handful of colours (the waves, the panels): a window, not a bare desktop.
    weiss = zaehler.get((255, 255, 255), 0) / sum(zaehler.values())
    print(f"screenshot {breite}x{hoehe}: {len(zaehler)} colours, {weiss:.0%} white")
    if weiss < 0.2:
        return "the window's white picture is not there"
    if len(zaehler) < 8:
        return "too few colours for the window"
    return None


def verschieden(a, b):
    if lesen(a)[2] == lesen(b)[2]:
        return "the screenshots are the same"
    return None


def bild(pfad):
    breite, hoehe, zaehler = farben(pfad)
    print(f"saved picture {breite}x{hoehe}, {len(zaehler)} colours")
    if breite < 400 or hoehe < 300 or len(zaehler) < 4:
        return "not the window's picture"
    return None


def main():
    pruefungen = {"kurve": kurve, "fenster": fenster, "verschieden": verschieden, "bild": bild}
    if len(sys.argv) < 3 or sys.argv[1] not in pruefungen:
        print(__doc__, file=sys.stderr)
        return 2
    grund = pruefungen[sys.argv[1]](*sys.argv[2:])
    if grund:
        print(f"pngvergleich.py {sys.argv[1]}: {grund}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
