/*
 * Checks AES encryption and decryption in ECB, CBC, CFB and OFB, first against published vectors
 * and then on padding, key and IV lengths, partial blocks and an unknown mode. Where a test has a
 * table, Qt Test runs the function ending in _data first, then the test of the same name once per
 * row, which fetches the columns by name. Enum values travel through the tables as int and are
 * cast back in the test body. Refused input is expected to give an empty byte array. The tests
 * share constants but no state, so they can run alone or in any order.
 */
#include "core/QAESEncryption.h"

#include <QtTest>

namespace {

// fromHex skips characters that are not hex digits, so a stray character in a vector shifts or
// shortens the bytes instead of failing. One row of stripPadding_data uses this: "0303 03" decodes
// to the three bytes 03 03 03.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The adjacent literals join into one string of four 16-byte blocks, 64 bytes once decoded. More
// than one block is needed to test chaining, because the first block of CBC, CFB and OFB depends
// on the IV alone and not on an earlier block.
const char *const kPlain800_38A = "6bc1bee22e409f96e93d7e117393172a"
                                  "ae2d8a571e03ac9c9eb76fac45af8e51"
                                  "30c81c46a35ce411e5fbc1191a0a52ef"
                                  "f69f2445df4f9b17ad2b417be66c3710";
// The three keys decode to 16, 24 and 32 bytes. They serve both the mode vectors and the key
// schedule test, so a changed digit breaks both.
const char *const kKey128 = "2b7e151628aed2a6abf7158809cf4f3c";
const char *const kKey192 = "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b";
const char *const kKey256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
// Sixteen bytes, one AES block, whatever the key size.
const char *const kIv = "000102030405060708090a0b0c0d0e0f";

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order they are
// declared. The class has no init or cleanup and no fields, because each call to QAESEncryption
// here is static and gets all its input as arguments.
class tst_QAESEncryption : public QObject
{
    Q_OBJECT

private slots:
    // Published vectors: the block examples of FIPS-197 (ECB, one block) and the mode examples
    // of NIST SP 800-38A. No padding is added to whole blocks under the Zero rule.
    void standardVectors_data()
    {
        // Rows must stream their values in this order and with these types. That is why the enum
        // values are wrapped in int() before they go in.
        QTest::addColumn<int>("keySize");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");

        // One whole block, shared by the three FIPS rows. Their IV is an empty array because ECB
        // does not use one.
        const QByteArray fipsPlain = hex("00112233445566778899aabbccddeeff");
        QTest::newRow("fips197 aes128") << int(QAESEncryption::Aes128) << int(QAESEncryption::Ecb)
                                        << hex("000102030405060708090a0b0c0d0e0f") << QByteArray()
                                        << fipsPlain << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("fips197 aes192")
            << int(QAESEncryption::Aes192) << int(QAESEncryption::Ecb)
            << hex("000102030405060708090a0b0c0d0e0f1011121314151617") << QByteArray() << fipsPlain
            << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("fips197 aes256")
            << int(QAESEncryption::Aes256) << int(QAESEncryption::Ecb)
            << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
            << QByteArray() << fipsPlain << hex("8ea2b7ca516745bfeafc49904b496089");

        const QByteArray plain = hex(kPlain800_38A);
        const QByteArray iv = hex(kIv);
        // Keeps the enum types and plain C strings, so the table below stays readable. The loop
        // after it does the conversion to int and QByteArray in one place.
        struct Row
        {
            const char *name;
            QAESEncryption::KeySize size;
            QAESEncryption::Mode mode;
            const char *key;
            const char *cipher;
        };
        // For each key size the CFB and OFB rows begin with the same 16 bytes, for example
        // 3b3fd92e...e83cfb4a for 128 bits: both modes XOR the first block with the encrypted IV.
        // They part at the second block, where CFB feeds back the ciphertext and OFB the cipher
        // output. An implementation that mixes up the two would still pass on one block, so the
        // later blocks matter.
        const Row rows[] = {
            { "ecb128", QAESEncryption::Aes128, QAESEncryption::Ecb, kKey128,
                "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4" },
            { "ecb192", QAESEncryption::Aes192, QAESEncryption::Ecb, kKey192,
                "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e" },
            { "ecb256", QAESEncryption::Aes256, QAESEncryption::Ecb, kKey256,
                "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
                "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7" },
            { "cbc128", QAESEncryption::Aes128, QAESEncryption::Cbc, kKey128,
                "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7" },
            { "cbc192", QAESEncryption::Aes192, QAESEncryption::Cbc, kKey192,
                "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd" },
            { "cbc256", QAESEncryption::Aes256, QAESEncryption::Cbc, kKey256,
                "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b" },
            { "cfb128", QAESEncryption::Aes128, QAESEncryption::Cfb, kKey128,
                "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6" },
            { "cfb192", QAESEncryption::Aes192, QAESEncryption::Cfb, kKey192,
                "cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
                "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff" },
            { "cfb256", QAESEncryption::Aes256, QAESEncryption::Cfb, kKey256,
                "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
                "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471" },
            { "ofb128", QAESEncryption::Aes128, QAESEncryption::Ofb, kKey128,
                "3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
                "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e" },
            { "ofb192", QAESEncryption::Aes192, QAESEncryption::Ofb, kKey192,
                "cdc80d6fddf18cab34c25909c99a4174fcc28b8d4c63837c09e81700c1100401"
                "8d9a9aeac0f6596f559c6d4daf59a5f26d9f200857ca6c3e9cac524bd9acc92a" },
            { "ofb256", QAESEncryption::Aes256, QAESEncryption::Ofb, kKey256,
                "dc7e84bfda79164b7ecd8486985d38604febdc6740d20b3ac88f6ad82a4fb08d"
                "71ab47a086e86eedf39d1c5bba97c4080126141d67f37be8538f5a8be740e484" },
        };
        // ECB rows get an empty IV, so they also show that this mode works without one. The other
        // modes need the full 16 bytes.
        for (const Row &r : rows) {
            QTest::newRow(r.name) << int(r.size) << int(r.mode) << hex(r.key)
                                  << (r.mode == QAESEncryption::Ecb ? QByteArray() : iv) << plain
                                  << hex(r.cipher);
        }
    }
    void standardVectors()
    {
        QFETCH(int, keySize);
        QFETCH(int, mode);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        const auto size = QAESEncryption::KeySize(keySize);
        const auto m = QAESEncryption::Mode(mode);

        // Zero keeps the 64 bytes at 64; Pkcs7 would append a block of 16 that the published
        // ciphertext does not have. Comparing hex text makes a mismatch readable in the test log.
        QCOMPARE(
            QAESEncryption::encryptBytes(size, m, plain, key, iv, QAESEncryption::Zero).toHex(),
            cipher.toHex());
        // Decryption starts from the published ciphertext and not from the result above, so an
        // error that cancels out between the two directions is still caught. decryptBytes takes no
        // padding argument here: it returns the blocks as they are, and stripPadding is a separate
        // step.
        QCOMPARE(QAESEncryption::decryptBytes(size, m, cipher, key, iv).toHex(), plain.toHex());
    }

    // The schedule's last word for the FIPS-197 appendix A keys.
    void keyScheduleEndsWithPublishedWord_data()
    {
        QTest::addColumn<int>("keySize");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("lastWord");
        // AES uses 10, 12 or 14 rounds for the three key sizes and needs one 16-byte round key
        // more than it has rounds: 11 * 16 = 176, 13 * 16 = 208 and 15 * 16 = 240.
        QTest::newRow("128") << int(QAESEncryption::Aes128) << hex(kKey128) << 176
                             << hex("b6630ca6");
        QTest::newRow("192") << int(QAESEncryption::Aes192) << hex(kKey192) << 208
                             << hex("01002202");
        QTest::newRow("256") << int(QAESEncryption::Aes256) << hex(kKey256) << 240
                             << hex("706c631e");
    }
    void keyScheduleEndsWithPublishedWord()
    {
        QFETCH(int, keySize);
        QFETCH(QByteArray, key);
        QFETCH(int, length);
        QFETCH(QByteArray, lastWord);
        const QByteArray schedule = QAESEncryption::expandKeyFor(
            QAESEncryption::KeySize(keySize), QAESEncryption::Ecb, key);
        QCOMPARE(schedule.size(), length);
        // Each word of the schedule is derived from earlier ones, so the last four bytes stand in
        // for the whole expansion. The size is compared first, since right(4) says nothing about
        // how many bytes come before.
        QCOMPARE(schedule.right(4).toHex(), lastWord.toHex());
    }

    void paddingSizes_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("plainSize");
        QTest::addColumn<int>("cipherSize");
        // Pkcs7 fills up to the next multiple of 16 and adds a full block when the data already
        // ends on one: 16 becomes 32, 0 becomes 16, and 17 takes 15 more bytes to reach 32.
        QTest::newRow("pkcs7 whole block adds a block") << int(QAESEncryption::Pkcs7) << 16 << 32;
        QTest::newRow("pkcs7 empty") << int(QAESEncryption::Pkcs7) << 0 << 16;
        QTest::newRow("pkcs7 partial") << int(QAESEncryption::Pkcs7) << 17 << 32;
        // Iso and Zero leave whole blocks alone, so 16 stays 16 and 32 stays 32. A partial block
        // is filled up: 5 becomes 16 and 33 becomes 48.
        QTest::newRow("iso whole block") << int(QAESEncryption::Iso) << 16 << 16;
        QTest::newRow("iso partial") << int(QAESEncryption::Iso) << 5 << 16;
        QTest::newRow("zero whole block") << int(QAESEncryption::Zero) << 32 << 32;
        QTest::newRow("zero partial") << int(QAESEncryption::Zero) << 33 << 48;
    }
    void paddingSizes()
    {
        QFETCH(int, padding);
        QFETCH(int, plainSize);
        QFETCH(int, cipherSize);
        // The filler must not look like padding. A whole block gets none under Iso and Zero, and
        // stripPadding would then cut into the data if it ended in 0x80 or 0x00.
        const QByteArray plain(plainSize, 'a');
        // Relies on the enumerators from Ecb to Ofb having consecutive values. The expected size
        // is the same in each mode, which means that encryptBytes pads for CFB and OFB as well,
        // though a stream mode could do without.
        for (int mode = QAESEncryption::Ecb; mode <= QAESEncryption::Ofb; ++mode) {
            const QByteArray cipher
                = QAESEncryption::encryptBytes(QAESEncryption::Aes128, QAESEncryption::Mode(mode),
                    plain, hex(kKey128), hex(kIv), QAESEncryption::Padding(padding));
            QCOMPARE(cipher.size(), cipherSize);
            const QByteArray back = QAESEncryption::decryptBytes(
                QAESEncryption::Aes128, QAESEncryption::Mode(mode), cipher, hex(kKey128), hex(kIv));
            // decryptBytes returns the padding along with the data, so the round trip is complete
            // only after stripPadding has run with the rule used for encryption.
            QCOMPARE(QAESEncryption::stripPadding(back, QAESEncryption::Padding(padding)), plain);
        }
    }

    void pkcs7OfNothingIsOneBlockOfSixteens()
    {
        const QByteArray cipher = QAESEncryption::encryptBytes(QAESEncryption::Aes128,
            QAESEncryption::Ecb, {}, hex(kKey128), {}, QAESEncryption::Pkcs7);
        // With no data, 16 bytes are missing, so the padding is sixteen bytes of value 16 (0x10).
        // Encrypting that block explicitly under Zero, which adds nothing to a whole block, must
        // give the same ciphertext.
        QCOMPARE(cipher,
            QAESEncryption::encryptBytes(QAESEncryption::Aes128, QAESEncryption::Ecb,
                QByteArray(16, 0x10), hex(kKey128), {}, QAESEncryption::Zero));
    }

    void stripPadding_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("expected");
        const int pkcs7 = QAESEncryption::Pkcs7, iso = QAESEncryption::Iso,
                  zero = QAESEncryption::Zero;
        // Under Pkcs7 the last byte is a count. Here it is 0, which removes nothing.
        QTest::newRow("pkcs7 ends in 0x00") << pkcs7 << hex("41424300") << hex("41424300");
        // 0x80 and 0xff have the top bit set and are negative when read as signed char. Taken as
        // 128 and 255 they exceed the four bytes present, so the data must come back whole.
        QTest::newRow("pkcs7 ends in 0x80") << pkcs7 << hex("41424380") << hex("41424380");
        QTest::newRow("pkcs7 ends in 0xff") << pkcs7 << hex("414243ff") << hex("414243ff");
        QTest::newRow("pkcs7 larger than data") << pkcs7 << hex("414205") << hex("414205");
        // The last byte says 5, so five of the eight bytes go and 41 42 43 remain, although the
        // bytes before the count are 44 to 47 and not 05.
        QTest::newRow("pkcs7 bytes not compared")
            << pkcs7 << hex("4142434445464705") << hex("414243");
        QTest::newRow("pkcs7 whole data") << pkcs7 << hex("0303 03") << QByteArray();
        QTest::newRow("zero all zeros") << zero << QByteArray(16, 0) << QByteArray();
        QTest::newRow("zero trailing") << zero << hex("41000000") << hex("41");
        // Iso needs its 0x80 marker. Without one nothing is removed, whereas Zero empties the same
        // sixteen bytes.
        QTest::newRow("iso all zeros") << iso << QByteArray(16, 0) << QByteArray(16, 0);
        // Trailing zeros are passed over back to the 0x80, which goes too: five bytes become two.
        // In the "iso no marker" row the byte met there is 0x01, so that data stays as it was.
        QTest::newRow("iso marker") << iso << hex("4142800000") << hex("4142");
        QTest::newRow("iso marker only") << iso << hex("80") << QByteArray();
        QTest::newRow("iso no marker") << iso << hex("41420100") << hex("41420100");
        QTest::newRow("empty") << pkcs7 << QByteArray() << QByteArray();
    }
    void stripPadding()
    {
        QFETCH(int, padding);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, expected);
        QCOMPARE(QAESEncryption::stripPadding(data, QAESEncryption::Padding(padding)).toHex(),
            expected.toHex());
    }

    void badIvGivesEmptyResult_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("ivSize");
        QTest::addColumn<bool>("works");
        // The sizes stand for no IV, one byte too few and one too many: the chained modes accept
        // exactly 16 bytes and neither cut nor fill an IV.
        for (int mode : { QAESEncryption::Cbc, QAESEncryption::Cfb, QAESEncryption::Ofb }) {
            for (int size : { 0, 15, 17 }) {
                QTest::addRow("mode %d iv %d", mode, size) << mode << size << false;
            }
        }
        QTest::newRow("ecb ignores iv") << int(QAESEncryption::Ecb) << 3 << true;
    }
    void badIvGivesEmptyResult()
    {
        QFETCH(int, mode);
        QFETCH(int, ivSize);
        QFETCH(bool, works);
        const QByteArray iv(ivSize, 'i');
        const auto m = QAESEncryption::Mode(mode);
        // One whole block, so it can also be handed to decryptBytes as ciphertext. An empty result
        // then comes from the IV and not from a partial block.
        const QByteArray plain(16, 'p');
        // Looks only at whether there is a result. The padding argument is left to its default,
        // and the content of the bytes plays no part.
        QCOMPARE(QAESEncryption::encryptBytes(QAESEncryption::Aes256, m, plain, hex(kKey256), iv)
                     .isEmpty(),
            !works);
        QCOMPARE(QAESEncryption::decryptBytes(QAESEncryption::Aes256, m, plain, hex(kKey256), iv)
                     .isEmpty(),
            !works);
    }

    void onlyTheKeyLengthCounts()
    {
        const QByteArray key = hex(kKey256);
        // 64 bytes, of which the first 32 are the real AES-256 key.
        const QByteArray longKey = key + QByteArray(32, 'x');
        const QByteArray plain("remote configuration text");
        const QByteArray a = QAESEncryption::encryptBytes(QAESEncryption::Aes256,
            QAESEncryption::Cbc, plain, key, hex(kIv), QAESEncryption::Pkcs7);
        const QByteArray b = QAESEncryption::encryptBytes(QAESEncryption::Aes256,
            QAESEncryption::Cbc, plain, longKey, hex(kIv), QAESEncryption::Pkcs7);
        // Two refused calls would both return empty arrays and compare equal, so this check gives
        // the comparison below its meaning.
        QVERIFY(!a.isEmpty());
        QCOMPARE(a, b);
        // expandKeyFor does not cut a long key. The result is the usual schedule followed by the
        // 32 surplus bytes, so its end is the schedule's last word only for a key of exact length.
        QCOMPARE(QAESEncryption::expandKeyFor(QAESEncryption::Aes256, QAESEncryption::Cbc, longKey),
            QAESEncryption::expandKeyFor(QAESEncryption::Aes256, QAESEncryption::Cbc, key)
                + QByteArray(32, 'x'));
    }

    void shortKeyIsRefused()
    {
        // 31 bytes, one fewer than AES-256 needs. The IV is valid, and the ciphertext given to
        // decryptBytes is a whole block, so the key length alone explains the empty results.
        const QByteArray shortKey = hex(kKey256).left(31);
        QVERIFY(QAESEncryption::encryptBytes(
            QAESEncryption::Aes256, QAESEncryption::Cbc, "abc", shortKey, hex(kIv))
                    .isEmpty());
        QVERIFY(QAESEncryption::decryptBytes(
            QAESEncryption::Aes256, QAESEncryption::Cbc, QByteArray(16, 'c'), shortKey, hex(kIv))
                    .isEmpty());
        QVERIFY(QAESEncryption::expandKeyFor(QAESEncryption::Aes256, QAESEncryption::Ecb, shortKey)
                    .isEmpty());
    }

    // Damaged input must never read past a block or crash; block modes give up on a partial
    // block, stream modes return as many bytes as they were given.
    void partialCipherText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expectedSize");
        // 20 bytes are one block and four more. ECB and CBC return nothing at all, not even the
        // first block, while CFB and OFB return all 20.
        QTest::newRow("ecb 20") << int(QAESEncryption::Ecb) << 20 << 0;
        QTest::newRow("cbc 20") << int(QAESEncryption::Cbc) << 20 << 0;
        QTest::newRow("cbc 5") << int(QAESEncryption::Cbc) << 5 << 0;
        QTest::newRow("cfb 20") << int(QAESEncryption::Cfb) << 20 << 20;
        QTest::newRow("ofb 20") << int(QAESEncryption::Ofb) << 20 << 20;
        QTest::newRow("cbc empty") << int(QAESEncryption::Cbc) << 0 << 0;
    }
    void partialCipherText()
    {
        QFETCH(int, mode);
        QFETCH(int, size);
        QFETCH(int, expectedSize);
        // The ciphertext is arbitrary, so just the size of the result can be checked. The cast is
        // there because 0xa5 does not fit a signed char.
        const QByteArray cipher(size, char(0xa5));
        QCOMPARE(QAESEncryption::decryptBytes(QAESEncryption::Aes256, QAESEncryption::Mode(mode),
                     cipher, hex(kKey256), hex(kIv))
                     .size(),
            expectedSize);
    }

    // The stream modes are only as good as their handling of the last, short block.
    void streamModesDecryptShortTail()
    {
        // One full block and a tail of four bytes.
        const QByteArray plain = hex(kPlain800_38A).left(20);
        for (auto mode : { QAESEncryption::Cfb, QAESEncryption::Ofb }) {
            // The short ciphertext is made by cutting a full one, because encryptBytes would pad
            // 20 bytes to a whole block. In CFB and OFB each plaintext byte comes from the
            // ciphertext byte at its own place and from earlier blocks, so the first 20 bytes
            // decrypt without the rest.
            const QByteArray full = QAESEncryption::encryptBytes(QAESEncryption::Aes128, mode,
                hex(kPlain800_38A), hex(kKey128), hex(kIv), QAESEncryption::Zero);
            QCOMPARE(QAESEncryption::decryptBytes(
                         QAESEncryption::Aes128, mode, full.left(20), hex(kKey128), hex(kIv)),
                plain);
        }
    }

    void modeOutOfRangeGivesEmptyResult()
    {
        // The key, IV and ciphertext are of valid length, which leaves the mode as the reason for
        // an empty result.
        const auto bogus = QAESEncryption::Mode(7);
        QVERIFY(
            QAESEncryption::encryptBytes(QAESEncryption::Aes128, bogus, "x", hex(kKey128), hex(kIv))
                .isEmpty());
        QVERIFY(QAESEncryption::decryptBytes(
            QAESEncryption::Aes128, bogus, QByteArray(16, 'x'), hex(kKey128), hex(kIv))
                    .isEmpty());
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_QAESEncryption)
#include "tst_QAESEncryption.moc"
