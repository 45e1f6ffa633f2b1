/*
 * Encrypts and decrypts byte arrays through OpenSSL and derives the AES key schedule by hand.
 * Encryption pads the text and passes it to run(), which checks key and IV, picks the cipher and
 * returns the output. Decryption is run() alone, so removing the padding with stripPadding() is a
 * separate step for the caller. Failures come back as an empty array.
 */
#include "core/QAESEncryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// Doubles x in GF(2^8): the cast drops the ninth bit and 0x1b folds it back in, so 0x57 gives 0xae
// and 0x80 gives 0x1b.
quint8 xtime(quint8 x)
{
    return quint8((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

quint8 rotateLeft(quint8 x, int n)
{
    return quint8((x << n) | (x >> (8 - n)));
}

// The key schedule is the one part of the cipher that OpenSSL keeps to itself, so its S-box is
// derived here: each byte's multiplicative inverse in GF(2^8) (0 to 0), then the affine map with
// the constant 0x63. The inverse comes from walking the powers of the generator 3.
struct SBox
{
    quint8 value[256];

    SBox()
    {
        quint8 power[255];
        quint8 log[256] = {};
        quint8 p = 1;
        // The powers of 3 run through all 255 nonzero bytes, so each gets its log; log[0] has no
        // meaning and is not read below.
        for (int i = 0; i < 255; ++i) {
            power[i] = p;
            log[p] = quint8(i);
            p ^= xtime(p); // times 3
        }
        // The inverse of 3^k is 3^(255-k), and the modulo brings 255 back to 0 for x = 1. Its
        // inverse is 1, and 1 ^ 2 ^ 4 ^ 8 ^ 0x10 ^ 0x63 gives 0x7c.
        for (int x = 0; x < 256; ++x) {
            const quint8 inverse = x == 0 ? 0 : power[(255 - log[x]) % 255];
            value[x] = inverse ^ rotateLeft(inverse, 1) ^ rotateLeft(inverse, 2)
                ^ rotateLeft(inverse, 3) ^ rotateLeft(inverse, 4) ^ 0x63;
        }
    }
};

const quint8 *sbox()
{
    // A local static is built once even when several threads get here together.
    static const SBox box;
    return box.value;
}

using CipherMaker = const EVP_CIPHER *(*)();

const EVP_CIPHER *evpCipher(QAESEncryption::KeySize keySize, QAESEncryption::Mode mode)
{
    // Rows are indexed by Mode and columns by KeySize, so both enums must keep their numbers. Only
    // the mode is checked: the constructor has already turned an unknown key size into Aes128.
    static const CipherMaker makers[4][3] = {
        { EVP_aes_128_ecb, EVP_aes_192_ecb, EVP_aes_256_ecb },
        { EVP_aes_128_cbc, EVP_aes_192_cbc, EVP_aes_256_cbc },
        { EVP_aes_128_cfb128, EVP_aes_192_cfb128, EVP_aes_256_cfb128 },
        { EVP_aes_128_ofb, EVP_aes_192_ofb, EVP_aes_256_ofb },
    };
    if (mode < QAESEncryption::Ecb || mode > QAESEncryption::Ofb)
        return nullptr;
    return makers[mode][keySize]();
}

// Frees the context on every return path of run().
struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

QAESEncryption::QAESEncryption(KeySize keySize, Mode mode, Padding padding)
    : m_keySize(keySize)
    , m_mode(mode)
    , m_padding(padding)
{
    switch (keySize) {
    case Aes192:
        m_nk = 6;
        m_keyLen = 24;
        m_nr = 12;
        break;
    case Aes256:
        m_nk = 8;
        m_keyLen = 32;
        m_nr = 14;
        break;
    // m_keySize is reset too, so that the cipher chosen by it and the lengths set here agree.
    default:
        m_keySize = Aes128;
        m_nk = 4;
        m_keyLen = 16;
        m_nr = 10;
        break;
    }
}

QByteArray QAESEncryption::keyExpansion(const QByteArray &key)
{
    if (key.size() < m_keyLen)
        return QByteArray();

    const quint8 *s = sbox();
    const int words = m_nb * (m_nr + 1);
    QByteArray schedule = key.left(m_keyLen);
    schedule.reserve(words * 4 + key.size() - m_keyLen);
    quint8 roundConstant = 0x01;
    for (int i = m_nk; i < words; ++i) {
        quint8 temp[4];
        for (int j = 0; j < 4; ++j)
            temp[j] = quint8(schedule.at(4 * (i - 1) + j));
        // The first word of each group of m_nk is rotated, substituted and given the round
        // constant; first keeps the byte that temp[3] needs after temp[0] is overwritten. For
        // AES-128 the constants run from 0x01 to 0x80, then 0x1b and 0x36.
        if (i % m_nk == 0) {
            const quint8 first = temp[0];
            temp[0] = s[temp[1]] ^ roundConstant;
            temp[1] = s[temp[2]];
            temp[2] = s[temp[3]];
            temp[3] = s[first];
            roundConstant = xtime(roundConstant);
        } else if (m_keySize == Aes256 && i % m_nk == 4) {
            // A 256-bit key has one more substitution halfway through each group of eight words,
            // with no rotation or constant.
            for (quint8 &b : temp)
                b = s[b];
        }
        for (int j = 0; j < 4; ++j)
            schedule.append(char(temp[j] ^ quint8(schedule.at(4 * (i - m_nk) + j))));
    }
    schedule.append(key.mid(m_keyLen));
    return schedule;
}

QByteArray QAESEncryption::paddingFor(int dataSize) const
{
    // The outer modulo makes an aligned size need nothing: 20 bytes give 12, 32 give 0.
    const int n = (m_blockLen - dataSize % m_blockLen) % m_blockLen;
    switch (m_padding) {
    case Pkcs7: {
        // Aligned text still gets a whole block, 16 bytes of 0x10, so that the last byte is a
        // count in every case.
        const int count = n == 0 ? m_blockLen : n;
        return QByteArray(count, char(count));
    }
    case Iso:
        if (n == 0)
            return QByteArray();
        return QByteArray(1, char(0x80)) + QByteArray(n - 1, '\0');
    case Zero:
    default:
        return QByteArray(n, '\0');
    }
}

bool QAESEncryption::ivUsable(const QByteArray &iv) const
{
    return m_mode == Ecb || iv.size() == m_blockLen;
}

// OpenSSL's own padding stays off: the rules here differ from its, and decryption must hand
// back the padding untouched. The EVP key length makes it read only the first key-length bytes.
QByteArray QAESEncryption::run(
    Direction direction, const QByteArray &input, const QByteArray &key, const QByteArray &iv) const
{
    const EVP_CIPHER *cipher = evpCipher(m_keySize, m_mode);
    if (!cipher || !ivUsable(iv) || key.size() < m_keyLen)
        return QByteArray();
    // A trailing partial block can only come from a damaged text; there is nothing trustworthy
    // to return for any of it.
    const bool blockMode = m_mode == Ecb || m_mode == Cbc;
    if (blockMode && input.size() % m_blockLen != 0)
        return QByteArray();

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context)
        return QByteArray();
    const int encrypting = direction == Direction::Encrypt ? 1 : 0;
    // OpenSSL gets bare pointers and cannot see how long the key and IV are, hence the length
    // checks above.
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, bytes(key),
            m_mode == Ecb ? nullptr : bytes(iv), encrypting)
            != 1
        || EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        return QByteArray();
    }

    QByteArray out(input.size() + m_blockLen, Qt::Uninitialized);
    auto *target = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int tail = 0;
    // With padding off the final call adds no bytes; truncating then cuts off the part of the
    // buffer that was never written.
    if (EVP_CipherUpdate(context.get(), target, &written, bytes(input), input.size()) != 1
        || EVP_CipherFinal_ex(context.get(), target + written, &tail) != 1) {
        return QByteArray();
    }
    out.truncate(written + tail);
    return out;
}

QByteArray QAESEncryption::encrypt(
    const QByteArray &plainText, const QByteArray &key, const QByteArray &iv)
{
    // The padding is added in CFB and OFB as well. Empty text pads to nothing under Zero and Iso,
    // so its result is empty too.
    return run(Direction::Encrypt, plainText + paddingFor(plainText.size()), key, iv);
}

QByteArray QAESEncryption::decrypt(
    const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv)
{
    return run(Direction::Decrypt, cipherText, key, iv);
}

QByteArray QAESEncryption::stripPadding(const QByteArray &data) const
{
    return stripPadding(data, m_padding);
}

QByteArray QAESEncryption::stripPadding(const QByteArray &data, Padding padding)
{
    if (data.isEmpty())
        return data;

    QByteArray out = data;
    switch (padding) {
    case Zero: {
        int end = out.size();
        while (end > 0 && out.at(end - 1) == '\0')
            --end;
        out.truncate(end);
        break;
    }
    case Pkcs7: {
        // Read as signed, a last byte of 0x80 or more is negative; like 0 or a count beyond the
        // size, it leaves the data as it is.
        const int n = qint8(out.at(out.size() - 1));
        if (n >= 1 && n <= out.size())
            out.chop(n);
        break;
    }
    case Iso: {
        // Walks back over the zeros to the 0x80 marker and cuts there: 61 80 00 00 becomes 61.
        // Without a marker even the zeros stay.
        int pos = out.size() - 1;
        while (pos >= 0 && out.at(pos) == '\0')
            --pos;
        if (pos >= 0 && quint8(out.at(pos)) == 0x80)
            out.truncate(pos);
        break;
    }
    default:
        break;
    }
    return out;
}

QByteArray QAESEncryption::encryptBytes(KeySize keySize, Mode mode, const QByteArray &plainText,
    const QByteArray &key, const QByteArray &iv, Padding padding)
{
    QAESEncryption aes(keySize, mode, padding);
    return aes.encrypt(plainText, key, iv);
}

QByteArray QAESEncryption::decryptBytes(KeySize keySize, Mode mode, const QByteArray &cipherText,
    const QByteArray &key, const QByteArray &iv, Padding padding)
{
    QAESEncryption aes(keySize, mode, padding);
    return aes.decrypt(cipherText, key, iv);
}

QByteArray QAESEncryption::expandKeyFor(KeySize keySize, Mode mode, const QByteArray &key)
{
    // The schedule depends on neither mode nor padding.
    QAESEncryption aes(keySize, mode, Iso);
    return aes.keyExpansion(key);
}
