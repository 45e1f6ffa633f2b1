#include "core/QAESEncryption.h"

namespace {

quint8 xtime(quint8 x)
{
    return quint8((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1, by repeated doubling.
quint8 gmul(quint8 a, quint8 b)
{
    quint8 product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

quint8 rotateLeft(quint8 x, int n)
{
    return quint8((x << n) | (x >> (8 - n)));
}

// The substitution tables are derived rather than typed in: the S-box maps each byte to its
// multiplicative inverse (0 to 0) followed by the affine map with the constant 0x63.
struct Tables
{
    quint8 sbox[256];
    quint8 invSbox[256];
    quint8 rcon[11];

    Tables()
    {
        quint8 inverse[256] = {};
        for (int a = 1; a < 256; ++a) {
            for (int b = 1; b < 256; ++b) {
                if (gmul(quint8(a), quint8(b)) == 1) {
                    inverse[a] = quint8(b);
                    break;
                }
            }
        }
        for (int x = 0; x < 256; ++x) {
            const quint8 v = inverse[x];
            const quint8 s = v ^ rotateLeft(v, 1) ^ rotateLeft(v, 2) ^ rotateLeft(v, 3)
                ^ rotateLeft(v, 4) ^ 0x63;
            sbox[x] = s;
            invSbox[s] = quint8(x);
        }
        rcon[0] = 0x8d; // never read: the schedule counts round constants from 1
        rcon[1] = 0x01;
        for (int i = 2; i < 11; ++i)
            rcon[i] = xtime(rcon[i - 1]);
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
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
    default:
        m_keySize = Aes128;
        m_nk = 4;
        m_keyLen = 16;
        m_nr = 10;
        break;
    }
    const Tables &t = tables();
    m_sbox = t.sbox;
    m_invSbox = t.invSbox;
    m_rcon = t.rcon;
}

QByteArray QAESEncryption::keyExpansion(const QByteArray &key)
{
    if (key.size() < m_keyLen)
        return QByteArray();

    const int words = m_nb * (m_nr + 1);
    QByteArray schedule = key.left(m_keyLen);
    schedule.reserve(words * 4 + key.size() - m_keyLen);
    for (int i = m_nk; i < words; ++i) {
        quint8 temp[4];
        for (int j = 0; j < 4; ++j)
            temp[j] = quint8(schedule.at(4 * (i - 1) + j));
        if (i % m_nk == 0) {
            const quint8 first = temp[0];
            temp[0] = m_sbox[temp[1]] ^ m_rcon[i / m_nk];
            temp[1] = m_sbox[temp[2]];
            temp[2] = m_sbox[temp[3]];
            temp[3] = m_sbox[first];
        } else if (m_keySize == Aes256 && i % m_nk == 4) {
            for (quint8 &b : temp)
                b = m_sbox[b];
        }
        for (int j = 0; j < 4; ++j)
            schedule.append(char(temp[j] ^ quint8(schedule.at(4 * (i - m_nk) + j))));
    }
    schedule.append(key.mid(m_keyLen));
    return schedule;
}

QByteArray QAESEncryption::paddingFor(int dataSize) const
{
    const int n = (m_blockLen - dataSize % m_blockLen) % m_blockLen;
    switch (m_padding) {
    case Pkcs7: {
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

QByteArray QAESEncryption::xorBytes(const QByteArray &a, const QByteArray &b)
{
    const int n = qMin(a.size(), b.size());
    QByteArray out(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        out[i] = char(a.at(i) ^ b.at(i));
    return out;
}

void QAESEncryption::addRoundKey(int round, const QByteArray &expandedKey)
{
    QByteArray &s = *m_state;
    const char *k = expandedKey.constData() + round * m_blockLen;
    for (int i = 0; i < m_blockLen; ++i)
        s[i] = char(s.at(i) ^ k[i]);
}

void QAESEncryption::subBytes()
{
    QByteArray &s = *m_state;
    for (int i = 0; i < m_blockLen; ++i)
        s[i] = char(m_sbox[quint8(s.at(i))]);
}

void QAESEncryption::invSubBytes()
{
    QByteArray &s = *m_state;
    for (int i = 0; i < m_blockLen; ++i)
        s[i] = char(m_invSbox[quint8(s.at(i))]);
}

// The block is held column by column: byte i is row i % 4 of column i / 4. Row r moves r
// columns to the left.
void QAESEncryption::shiftRows()
{
    QByteArray &s = *m_state;
    const QByteArray before = s;
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            s[r + 4 * c] = before.at(r + 4 * ((c + r) % 4));
}

void QAESEncryption::invShiftRows()
{
    QByteArray &s = *m_state;
    const QByteArray before = s;
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            s[r + 4 * ((c + r) % 4)] = before.at(r + 4 * c);
}

void QAESEncryption::mixColumns()
{
    QByteArray &s = *m_state;
    for (int c = 0; c < 4; ++c) {
        const quint8 a0 = quint8(s.at(4 * c)), a1 = quint8(s.at(4 * c + 1)),
                     a2 = quint8(s.at(4 * c + 2)), a3 = quint8(s.at(4 * c + 3));
        const quint8 all = a0 ^ a1 ^ a2 ^ a3;
        // 2a ^ 3b ^ c ^ d == a ^ all ^ 2(a ^ b)
        s[4 * c] = char(a0 ^ all ^ xtime(a0 ^ a1));
        s[4 * c + 1] = char(a1 ^ all ^ xtime(a1 ^ a2));
        s[4 * c + 2] = char(a2 ^ all ^ xtime(a2 ^ a3));
        s[4 * c + 3] = char(a3 ^ all ^ xtime(a3 ^ a0));
    }
}

void QAESEncryption::invMixColumns()
{
    QByteArray &s = *m_state;
    for (int c = 0; c < 4; ++c) {
        quint8 a[4];
        for (int r = 0; r < 4; ++r)
            a[r] = quint8(s.at(4 * c + r));
        for (int r = 0; r < 4; ++r) {
            s[4 * c + r] = char(gmul(a[r], 0x0e) ^ gmul(a[(r + 1) % 4], 0x0b)
                ^ gmul(a[(r + 2) % 4], 0x0d) ^ gmul(a[(r + 3) % 4], 0x09));
        }
    }
}

QByteArray QAESEncryption::cipher(const QByteArray &expandedKey, const QByteArray &block)
{
    QByteArray work = block;
    m_state = &work;
    addRoundKey(0, expandedKey);
    for (int round = 1; round < m_nr; ++round) {
        subBytes();
        shiftRows();
        mixColumns();
        addRoundKey(round, expandedKey);
    }
    subBytes();
    shiftRows();
    addRoundKey(m_nr, expandedKey);
    m_state = nullptr;
    return work;
}

QByteArray QAESEncryption::invCipher(const QByteArray &expandedKey, const QByteArray &block)
{
    QByteArray work = block;
    m_state = &work;
    addRoundKey(m_nr, expandedKey);
    for (int round = m_nr - 1; round > 0; --round) {
        invShiftRows();
        invSubBytes();
        addRoundKey(round, expandedKey);
        invMixColumns();
    }
    invShiftRows();
    invSubBytes();
    addRoundKey(0, expandedKey);
    m_state = nullptr;
    return work;
}

bool QAESEncryption::ivUsable(const QByteArray &iv) const
{
    return m_mode == Ecb || iv.size() == m_blockLen;
}

QByteArray QAESEncryption::encrypt(
    const QByteArray &plainText, const QByteArray &key, const QByteArray &iv)
{
    if (!ivUsable(iv))
        return QByteArray();
    const QByteArray expandedKey = keyExpansion(key);
    if (expandedKey.isEmpty())
        return QByteArray();

    const QByteArray text = plainText + paddingFor(plainText.size());
    QByteArray out;
    out.reserve(text.size());
    switch (m_mode) {
    case Ecb:
        for (int i = 0; i < text.size(); i += m_blockLen)
            out.append(cipher(expandedKey, text.mid(i, m_blockLen)));
        break;
    case Cbc: {
        QByteArray chain = iv;
        for (int i = 0; i < text.size(); i += m_blockLen) {
            chain = cipher(expandedKey, xorBytes(text.mid(i, m_blockLen), chain));
            out.append(chain);
        }
        break;
    }
    case Cfb: {
        QByteArray feedback = iv;
        for (int i = 0; i < text.size(); i += m_blockLen) {
            feedback = xorBytes(text.mid(i, m_blockLen), cipher(expandedKey, feedback));
            out.append(feedback);
        }
        break;
    }
    case Ofb: {
        QByteArray stream = cipher(expandedKey, iv);
        while (stream.size() < text.size())
            stream.append(cipher(expandedKey, stream.right(m_blockLen)));
        out = xorBytes(text, stream);
        break;
    }
    default:
        return QByteArray();
    }
    return out;
}

QByteArray QAESEncryption::decrypt(
    const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv)
{
    if (!ivUsable(iv))
        return QByteArray();
    const QByteArray expandedKey = keyExpansion(key);
    if (expandedKey.isEmpty())
        return QByteArray();

    QByteArray out;
    out.reserve(cipherText.size());
    switch (m_mode) {
    case Ecb:
        // A trailing partial block can only come from a damaged text; there is nothing
        // trustworthy to return for any of it.
        if (cipherText.size() % m_blockLen != 0)
            return QByteArray();
        for (int i = 0; i < cipherText.size(); i += m_blockLen)
            out.append(invCipher(expandedKey, cipherText.mid(i, m_blockLen)));
        break;
    case Cbc: {
        if (cipherText.size() % m_blockLen != 0)
            return QByteArray();
        QByteArray chain = iv;
        for (int i = 0; i < cipherText.size(); i += m_blockLen) {
            const QByteArray block = cipherText.mid(i, m_blockLen);
            out.append(xorBytes(invCipher(expandedKey, block), chain));
            chain = block;
        }
        break;
    }
    case Cfb: {
        QByteArray feedback = iv;
        for (int i = 0; i < cipherText.size(); i += m_blockLen) {
            const QByteArray block = cipherText.mid(i, m_blockLen);
            out.append(xorBytes(block, cipher(expandedKey, feedback)));
            feedback = block;
        }
        break;
    }
    case Ofb: {
        QByteArray stream = cipher(expandedKey, iv);
        while (stream.size() < cipherText.size())
            stream.append(cipher(expandedKey, stream.right(m_blockLen)));
        out = xorBytes(cipherText, stream);
        break;
    }
    default:
        return QByteArray();
    }
    return out;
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
        const int n = qint8(out.at(out.size() - 1));
        if (n >= 1 && n <= out.size())
            out.chop(n);
        break;
    }
    case Iso: {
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
    QAESEncryption aes(keySize, mode, Iso);
    return aes.keyExpansion(key);
}
