#!/usr/bin/env python3
"""Writes the game files of the terminal player's fixture games (tests/fixtures/cli_*).

Location files are Windows-1250 with CR LF, the start record is built byte by byte and the pictures are
tiny PNG files. The commands (play.in) and the expected output (play.out) are kept by hand beside them.
"""
import pathlib
import struct
import zlib

FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "fixtures"
GAME_ID_SHIFT = 7


def short_string(text, size, shift=0, extra=b""):
    raw = bytes((b + shift) & 0xFF for b in text.encode("cp1250")) + extra
    assert len(raw) <= size
    return bytes([len(raw)]) + raw + bytes(size - len(raw))


def start_record(default_name, ask_name, money=0):
    stats = [(10, 5, 1), (4, 6, 2), (3, 7, 3), (2, 8, 4), (1, 9, 5), (6, 10, 6)]  # lives .. energy
    record = b"".join(struct.pack("<3i", *s) for s in stats)
    record += short_string("cli-fixture", 31, GAME_ID_SHIFT, b"!")
    record += short_string(default_name, 30)
    record += bytes([1 if ask_name else 0])
    record += short_string("Zkušební hra", 30)
    record += short_string("Pro terminál", 32)
    record += struct.pack("<i", money)
    record += short_string("zlaťáků", 31)
    record += struct.pack("<i", 0)
    assert len(record) == 240
    return record


def png(width, height):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\x00" + b"\x40\x80\x40" * width for _ in range(height))
    header = struct.pack(">2I5B", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def write_game(name, locations, setup, pictures=()):
    game = FIXTURES / name
    (game / "data").mkdir(parents=True, exist_ok=True)
    text = "\r\n".join(locations.strip("\n").split("\n")) + "\r\n"
    (game / "data" / "data.qtl").write_bytes(text.encode("cp1250"))
    (game / "data" / "inicializace.qtl").write_bytes(setup)
    for file, (width, height) in pictures:
        (game / "obrazky").mkdir(exist_ok=True)
        (game / "obrazky" / file).write_bytes(png(width, height))


FOREST = """
<1>
<TEXT OBSAH="Stojíš na okraji temného lesa, $JMENO. Příliš žluťoučký kůň úpěl ďábelské ódy a vítr nese jejich ozvěnu mezi stromy.">
<TEXT OBSAH="Na kmeni je vyrytá šipka." ODKAZ="3" BARVA="yellow">
<INFO OBSAH="Vítej v lese!" BARVA="lime">
<M T="Jít na sever" X="2" 5="1">
<M T="Nic nedělat" X="0">
<ZPET>
<2>
<ZAPNICISLALOKACI>
<NAHODA 7="2k6">
<OBJEKT 3="1" JMENO="Stříbrný klíč">
<RETEZEC 2="Poutník">
<TEXT OBSAH="Sever. Proměnná 5 je $5, kostky hodily $7.">
<M T="Do hlubin" X="4">
<ZPET>
<3>
<TEXT OBSAH="Šipka ukazuje k //mýtině//.">
<ZPET>
<4>
<TEXT OBSAH="Konec cesty.">
<KONEC>
<TEXT OBSAH="Po příkazu KONEC se text ještě zpracuje.">
"""

WINDOWS = """
<1>
<TEXT OBSAH="U brány stojí strážce.">
<OBRAZEKVTEXTU SOUBOR="brana.png" POPIS="Brána" ODKAZ="2">
<OBRAZEK SOUBOR="strazce.png" POPIS="Strážce brány">
<TEXTOVEOKNO OTAZKA="Jak zní heslo?" RETEZEC="1">
<TEXT OBSAH="Řekl jsi: $RETEZEC1">
<M T="Počkat" X="3">
<2>
<TEXT OBSAH="Prošel jsi branou.">
<M T="K bráně" X="1">
<ZPET>
<3>
<CASOVAC CAS="2" ODKAZ="2" VYPISUJ="ANO">
<TEXT OBSAH="Strážce odpočítává.">
"""

ERRORS = """
<1>
<TEXT OBSAH="Most přes propast.">
<OBRAZEKVTEXTU SOUBOR="chybi.png">
<M T="Přejít most" X="2">
<2>
<TEXT OBSAH="Most se houpe.">
<M T="Zpět" X="1">
<M T="Skočit" X="7">
<TEXT OBSAH="Prkno praská." ODKAZ="x1">
<TEXT OBSAH="Tohle se už neukáže.">
"""

if __name__ == "__main__":
    write_game("cli_forest", FOREST, start_record("Jiří", False, money=20))
    write_game("cli_windows", WINDOWS, start_record("", True), [("brana.png", (24, 16)), ("strazce.png", (40, 30))])
    write_game("cli_errors", ERRORS, start_record("Poutník", False))
