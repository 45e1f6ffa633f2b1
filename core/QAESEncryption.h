#pragma once

#include <QByteArray>
#include <QObject>

// AES (128/192/256-bit keys) with the ECB, CBC, CFB-128 and OFB modes and three padding rules,
// over QByteArray values. The block cipher and the modes are OpenSSL's; this class adds the
// padding rules and the checks on key and IV that callers rely on.
//
// Each operation works on a cipher context of its own, so one object may serve several threads.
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
    enum class Direction { Encrypt, Decrypt };

    QByteArray paddingFor(int dataSize) const;
    bool ivUsable(const QByteArray &iv) const;
    QByteArray run(Direction direction, const QByteArray &input, const QByteArray &key,
        const QByteArray &iv) const;

    int m_nb = 4;
    int m_blockLen = 16;
    KeySize m_keySize;
    Mode m_mode;
    int m_nk;
    int m_keyLen;
    int m_nr;
    Padding m_padding;
};
