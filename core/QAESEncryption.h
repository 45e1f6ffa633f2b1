#pragma once

#include <QByteArray>
#include <QObject>

// AES block cipher (128/192/256-bit keys) with the ECB, CBC, CFB-128 and OFB modes and three
// padding rules. Works byte by byte on QByteArray values; meant for small texts.
//
// One object must not run two operations at once (the round functions share the state
// pointer); the static helpers build an object of their own and may run on any thread.
class QAESEncryption : public QObject
{
    Q_OBJECT

public:
    enum KeySize { Aes128 = 0, Aes192 = 1, Aes256 = 2 };
    enum Mode { Ecb = 0, Cbc = 1, Cfb = 2, Ofb = 3 };
    enum Padding { Zero = 0, Pkcs7 = 1, Iso = 2 };

    QAESEncryption(KeySize keySize, Mode mode, Padding padding = Iso);

    // Pads a copy of the text by the object's rule and encrypts it. The IV must be 16 bytes in
    // every mode but ECB, and the key at least as long as the key size; otherwise the result is
    // empty. Only the first key-length bytes of a longer key are used.
    QByteArray encrypt(
        const QByteArray &plainText, const QByteArray &key, const QByteArray &iv = QByteArray());
    // Decrypts without removing any padding. Empty on a bad IV or short key, and in ECB and CBC
    // when the cipher text is not a whole number of blocks.
    QByteArray decrypt(
        const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv = QByteArray());
    // The key schedule (Nb * (Nr + 1) words), followed by any key bytes beyond the key length.
    // Empty when the key is shorter than the key length.
    QByteArray keyExpansion(const QByteArray &key);
    QByteArray stripPadding(const QByteArray &data) const;

    static QByteArray encryptBytes(KeySize keySize, Mode mode, const QByteArray &plainText,
        const QByteArray &key, const QByteArray &iv = QByteArray(), Padding padding = Iso);
    // The padding rule has no effect here: decryption never removes padding.
    static QByteArray decryptBytes(KeySize keySize, Mode mode, const QByteArray &cipherText,
        const QByteArray &key, const QByteArray &iv = QByteArray(), Padding padding = Iso);
    static QByteArray expandKeyFor(KeySize keySize, Mode mode, const QByteArray &key);
    static QByteArray stripPadding(const QByteArray &data, Padding padding);

private:
    QByteArray paddingFor(int dataSize) const;
    static QByteArray xorBytes(const QByteArray &a, const QByteArray &b);

    QByteArray cipher(const QByteArray &expandedKey, const QByteArray &block);
    QByteArray invCipher(const QByteArray &expandedKey, const QByteArray &block);
    void addRoundKey(int round, const QByteArray &expandedKey);
    void subBytes();
    void invSubBytes();
    void shiftRows();
    void invShiftRows();
    void mixColumns();
    void invMixColumns();
    bool ivUsable(const QByteArray &iv) const;

    int m_nb = 4;
    int m_blockLen = 16;
    KeySize m_keySize;
    Mode m_mode;
    int m_nk;
    int m_keyLen;
    int m_nr;
    Padding m_padding;
    QByteArray *m_state = nullptr;
    const quint8 *m_sbox;
    const quint8 *m_invSbox;
    const quint8 *m_rcon;
};
