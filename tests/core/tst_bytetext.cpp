/*
 * Checks that turning bytes into UTF-16 text and back loses nothing, even where the bytes are no
 * valid UTF-8. A byte that cannot be decoded becomes the lone low surrogate 0xDC00 plus its value,
 * and encoding turns that unit back into the byte. Fixed rows pin down single cases, while
 * exhaustive and random loops look only at the round trip, with Qt's own conversion as the
 * reference for valid text. The rows for escaped control characters test a separate function that
 * makes text fit to show.
 */
#include "bytetext.h"

#include <QtTest>

#include <random>

using namespace omq;

namespace {
// Hex units keep lone surrogates readable in a failure message, where the text itself could not be
// told apart. There is no zero padding, so a NUL shows as "0".
QString units(const std::u16string &s)
{
    QStringList out;
    for (char16_t u : s)
        out << QString::number(u, 16);
    return out.join(' ');
}
} // namespace

// Qt Test runs the slots in this order and calls a slot ending in _data first, to fill the table
// for the test of the same name.
class TestByteText : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void everyShortSequenceRoundTrips();
    void randomBytesRoundTrip();
    void validUtf8ReadsAsQtReadsIt();
    void encode_data();
    void encode();
    void escapedControls_data();
    void escapedControls();
};

void TestByteText::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // UTF-16 units in hex
    QTest::newRow("ASCII") << QByteArray("Dude") << "44 75 64 65";
    // The length is given because the constructor would otherwise stop at the NUL.
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << "61 0 62";
    QTest::newRow("two bytes") << QByteArray("\xC3\xBC") << "fc";
    QTest::newRow("three bytes") << QByteArray("\xE2\x82\xAC") << "20ac";
    QTest::newRow("four bytes: a pair") << QByteArray("\xF0\x9F\x98\x80") << "d83d de00";
    // C3 needs a continuation byte and 28 is none, so C3 alone is escaped and 28 stays "(". ED A0
    // 80 would be the surrogate D800, which UTF-8 forbids, so its three bytes are escaped one by
    // one.
    QTest::newRow("the reported name") << QByteArray("\xff\xfe\xc3\x28\xed\xa0\x80")
                                       << "dcff dcfe dcc3 28 dced dca0 dc80";
    QTest::newRow("stray continuation") << QByteArray("a\x80") << "61 dc80";
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << "dcc0 dcaf";
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << "dce0 dc80 dcaf";
    // Read as a character this would be DC80, the very unit that stands for a stray byte 80, and
    // encoding could no longer tell the two apart.
    QTest::newRow("encoded low surrogate") << QByteArray("\xED\xB2\x80") << "dced dcb2 dc80";
    // The bits give 0x110000, one past the last code point.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << "dcf4 dc90 dc80 dc80";
    QTest::newRow("U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << "dbff dfff";
    QTest::newRow("cut off at the end") << QByteArray("x\xE2\x82") << "78 dce2 dc82";
    QTest::newRow("cut off by ASCII") << QByteArray("\xE2\x82y") << "dce2 dc82 79";
    QTest::newRow("F5 and up") << QByteArray("\xF5\xFF") << "dcf5 dcff";
}

void TestByteText::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::u16string decoded = decodeBytes(bytes.toStdString());
    QCOMPARE(units(decoded), text);
    QCOMPARE(QByteArray::fromStdString(encodeText(decoded)), bytes);
}

void TestByteText::everyShortSequenceRoundTrips()
{
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string bytes{char(a), char(b)};
            const std::u16string text = decodeBytes(bytes);
            if (encodeText(text) != bytes)
                QFAIL(qPrintable(QStringLiteral("%1 %2 -> %3").arg(a, 0, 16).arg(b, 0, 16).arg(units(text))));
        }
    }
}

void TestByteText::randomBytesRoundTrip()
{
    // Biased towards the bytes that start and continue sequences.
    std::mt19937 gen(20240501);
    // The values sit at the edges of the second-byte ranges: E0 takes A0 to BF, ED 80 to 9F, F0 90
    // to BF and F4 80 to 8F.
    const unsigned char pool[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                  0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    // Both bounds are inclusive, hence the size less one. A length of 0 tests empty input too.
    std::uniform_int_distribution<int> pick(0, int(sizeof pool) - 1), length(0, 12), any(0, 255);
    for (int i = 0; i < 200000; ++i) {
        std::string bytes;
        const int n = length(gen);
        for (int j = 0; j < n; ++j)
            bytes += char(i % 2 ? pool[pick(gen)] : any(gen));
        const std::u16string text = decodeBytes(bytes);
        if (encodeText(text) != bytes)
            QFAIL(qPrintable(QByteArray::fromStdString(bytes).toHex(' ')));
        // Text that came from bytes encodes to them however it is cut into
        // pieces at a character boundary, as an edit box cuts it.
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            // A high surrogate in decoded text is always the first half of a pair, since
            // undecodable bytes give low ones. Cut there, the half would encode as U+FFFD and the
            // bytes would be lost.
            if (cut > 0 && cut < text.size() && text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF)
                continue;
            if (encodeText(text.substr(0, cut)) + encodeText(text.substr(cut)) != bytes)
                QFAIL(qPrintable(QByteArray::fromStdString(bytes).toHex(' ') + " cut at " + QByteArray::number(qulonglong(cut))));
        }
    }
}

void TestByteText::validUtf8ReadsAsQtReadsIt()
{
    std::mt19937 gen(7);
    // Kinds 0 to 2 draw from the first 65536 code points and kind 3 from those above, so about a
    // quarter become surrogate pairs.
    std::uniform_int_distribution<int> plane(0, 3), unit(0, 0xFFFF), astral(0x10000, 0x10FFFF);
    for (int i = 0; i < 20000; ++i) {
        QString s;
        for (int j = 0; j < 6; ++j) {
            const int kind = plane(gen);
            char32_t cp = kind == 3 ? char32_t(astral(gen)) : char32_t(unit(gen));
            // Surrogates are no characters and have no valid UTF-8, so the comparison with Qt
            // would not hold for them.
            if (cp >= 0xD800 && cp <= 0xDFFF)
                cp = 0xFFFD;
            s += QString::fromUcs4(&cp, 1);
        }
        const QByteArray utf8 = s.toUtf8();
        const std::u16string decoded = decodeBytes(utf8.toStdString());
        QCOMPARE(QString::fromStdU16String(decoded), s);
        QCOMPARE(QByteArray::fromStdString(encodeText(decoded)), utf8);
    }
}

void TestByteText::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QString::fromUtf8("J\xC3\xBCrgen") << QByteArray("J\xC3\xBCrgen");
    QTest::newRow("escaped byte") << QString(QChar(0xDCFF)) << QByteArray("\xFF");
    // A high surrogate stands for no byte, so it becomes U+FFFD, EF BF BD. The literal is split
    // because "a" would otherwise count as a digit of the hex escape.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + "a" << QByteArray("\xEF\xBF\xBD" "a");
    // DC41 would mean the byte 41, but ASCII always decodes as itself, so this unit cannot come
    // from bytes and is replaced.
    QTest::newRow("low surrogate for no byte") << QString(QChar(0xDC41)) << QByteArray("\xEF\xBF\xBD");
    QTest::newRow("pair") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80");
}

void TestByteText::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Compared in this direction only, as a replaced surrogate does not come back.
    QCOMPARE(QByteArray::fromStdString(encodeText(text.toStdU16String())), bytes);
}

void TestByteText::escapedControls_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("plain") << QByteArray("1990-01-01") << QByteArray("1990-01-01");
    QTest::newRow("line break") << QByteArray("1990\n-01-01") << QByteArray("1990\\n-01-01");
    QTest::newRow("CR and tab") << QByteArray("a\r\tb") << QByteArray("a\\r\\tb");
    QTest::newRow("terminal escape") << QByteArray("\x1b[2J") << QByteArray("\\x1b[2J");
    QTest::newRow("NUL, BEL, DEL") << QByteArray("\0\a\x7f", 3) << QByteArray("\\x00\\x07\\x7f");
    // C2 9B is U+009B, the one-character form of ESC [, so it is escaped by code point and not
    // byte by byte.
    QTest::newRow("C1 CSI") << QByteArray("\xc2\x9b" "31m") << QByteArray("\\u009b31m");
    QTest::newRow("C1 ends a text") << QByteArray("a\xc2\x80") << QByteArray("a\\u0080");
    // Letters beside the C1 range, and bytes that are no UTF-8, stay.
    QTest::newRow("no-break space") << QByteArray("\xc2\xa0") << QByteArray("\xc2\xa0");
    QTest::newRow("umlaut") << QByteArray("Zo\xc3\xab") << QByteArray("Zo\xc3\xab");
    QTest::newRow("lone C2 at the end") << QByteArray("x\xc2") << QByteArray("x\xc2");
    // Without C2 before it, 9B is no C1 character but a stray byte.
    QTest::newRow("undecodable") << QByteArray("\xff\x9b") << QByteArray("\xff\x9b");
    // The result is for showing only: a typed backslash and "n" look the same as an escaped line
    // break.
    QTest::newRow("a backslash stays one") << QByteArray("a\\b") << QByteArray("a\\b");
}

void TestByteText::escapedControls()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(omq::escapedControls(bytes.toStdString())), shown);
}

// Needs no display, as the main function sets up only a QCoreApplication.
QTEST_GUILESS_MAIN(TestByteText)
#include "tst_bytetext.moc"
