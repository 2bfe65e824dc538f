/*
 * Runs IniFile against in-memory text and against a file that does not exist. The tests check how
 * it finds sections and keys, trims and unquotes values, and falls back to the caller's default.
 * In the data-driven case each row's content goes to the constructor and the same key is looked
 * up, so the rows differ only in their text. The other two cases check integer and boolean reading
 * and the load path. The test class adds itself to the UI test registry at program start.
 */
#include "ui/IniFile.h"
#include "ui/TestRegistry.h"

#include "support/GameDirectory.h"

#include <QTest>

class IniFileTest : public QObject {
    Q_OBJECT
  private slots:
    void readsAsWindowsDoes_data();
    void readsAsWindowsDoes();
    void numbersAndSwitches();
    void aMissingFileGivesTheDefaults();
};

void IniFileTest::readsAsWindowsDoes_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");
    // Every case asks for [TechSetup] HlavniPozadi with the default "default".
    QTest::newRow("exact") << QByteArray("[TechSetup]\nHlavniPozadi=Red\n") << QByteArray("Red");
    QTest::newRow("names ignore case") << QByteArray("[techsetup]\nHLAVNIPOZADI=Red\n") << QByteArray("Red");
    QTest::newRow("blanks and CR LF")
        << QByteArray("  [ TechSetup ]  \r\n  HlavniPozadi  =  Dark Red  \r\n") << QByteArray("Dark Red");
    // Surrounding quotes are stripped but the blanks inside them are kept, while blanks outside
    // quotes are trimmed, as the CR LF row shows.
    QTest::newRow("quotes removed") << QByteArray("[TechSetup]\nHlavniPozadi=\" Red \"\n")
                                    << QByteArray(" Red ");
    QTest::newRow("comment line") << QByteArray("[TechSetup]\n;HlavniPozadi=Red\n") << QByteArray("default");
    QTest::newRow("first key wins") << QByteArray("[TechSetup]\nHlavniPozadi=Red\nhlavnipozadi=Blue\n")
                                    << QByteArray("Red");
    // The second TECHSETUP header comes after another section. The expected default shows that
    // only the first matching section is searched, even though the key exists only in the later
    // one.
    QTest::newRow("first section wins")
        << QByteArray("[TechSetup]\nX=1\n[Other]\n[TECHSETUP]\nHlavniPozadi=Blue\n") << QByteArray("default");
    QTest::newRow("other section") << QByteArray("[Menu]\nHlavniPozadi=Red\n") << QByteArray("default");
    QTest::newRow("before any section")
        << QByteArray("HlavniPozadi=Red\n[TechSetup]\n") << QByteArray("default");
    // A key with nothing after = yields an empty string, not the default, so a present-but-empty
    // key and an absent key stay distinct.
    QTest::newRow("empty value") << QByteArray("[TechSetup]\nHlavniPozadi=\n") << QByteArray("");
    QTest::newRow("line without =") << QByteArray("[TechSetup]\nHlavniPozadi\n") << QByteArray("default");
    // Neither a closing bracket nor a final newline is needed: the header still matches and the
    // last line is read to its end.
    QTest::newRow("unclosed section") << QByteArray("[TechSetup\nHlavniPozadi=Red") << QByteArray("Red");
    // Bytes above 127 come back unchanged, so values are handled as raw bytes rather than as
    // decoded text.
    QTest::newRow("Czech bytes kept")
        << QByteArray("[TechSetup]\nHlavniPozadi=\xE8\x65rn\xE1\n") << QByteArray("\xE8\x65rn\xE1");
}

void IniFileTest::readsAsWindowsDoes() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    const IniFile ini(content.toStdString());
    QCOMPARE(QByteArray::fromStdString(ini.readString("TechSetup", "HlavniPozadi", "default")), expected);
}

void IniFileTest::numbersAndSwitches() {
    // Blanks around a number are trimmed (" 14 " gives 14) and lookups ignore case. "12px" is not
    // a whole number, so readInteger returns the default 12, just as for the missing key. For
    // readBool, 0 gives false and 2 gives true, so a nonzero number other than 1 also counts as
    // true.
    const IniFile ini("[Menu]\nVelikost= 14 \nTucne=0\nKurziva=2\nSpatne=12px\n");
    QCOMPARE(ini.readInteger("menu", "velikost", 12), 14);
    QCOMPARE(ini.readInteger("Menu", "Spatne", 12), 12);
    QCOMPARE(ini.readInteger("Menu", "Chybi", 12), 12);
    QCOMPARE(ini.readBool("Menu", "Tucne", true), false);
    QCOMPARE(ini.readBool("Menu", "Kurziva", false), true);
    QCOMPARE(ini.readBool("Menu", "Spatne", true), true);
}

void IniFileTest::aMissingFileGivesTheDefaults() {
    // A fresh GameDirectory has no grafika/menuskin.ini, so load must yield an empty IniFile
    // rather than fail, and every read returns its default.
    const GameDirectory game;
    const IniFile ini = IniFile::load(game.path() / "grafika" / "menuskin.ini");
    QCOMPARE(ini.readString("TechSetup", "HlavniPozadi", "Black"), std::string("Black"));
    QCOMPARE(ini.readBool("TechSetup", "TransparentForms", true), true);
}

namespace {
// Initialising this constant runs registerUiTest during static initialisation, which adds the test
// class to the registry without a central list.
const bool registered = registerUiTest<IniFileTest>();
}

#include "IniFileTest.moc"
