#include "rnnoise.h"
#include "rnnoise_scalar.h"
#include "rnnoise_wasm.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <sys/mman.h>

namespace {

// While set, every range the program's own code unmaps is taken back at once by a page of the
// test's, marked, as the mmap of another thread could take it at that moment.
bool s_takeFreed = false;
struct TakenPage
{
    quint64 *page;
    quint64 mark;
};
std::vector<TakenPage> s_taken;

} // namespace

// The program's own code unmaps through here: the test is linked with --wrap=munmap.
extern "C" int __real_munmap(void *addr, size_t length);
extern "C" int __wrap_munmap(void *addr, size_t length)
{
    const int result = __real_munmap(addr, length);
    if (result == 0 && s_takeFreed) {
        void *page = ::mmap(addr, 4096, PROT_READ | PROT_WRITE,
            MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (page == addr) {
            auto *words = static_cast<quint64 *>(page);
            *words = 0x5a5a0000u + s_taken.size();
            s_taken.push_back({ words, *words });
        }
    }
    return result;
}

namespace {

constexpr int Rate = 48000;
constexpr int Frame = 480;

struct StateDeleter
{
    void operator()(DenoiseState *s) const { rnnoise_destroy(s); }
};
using State = std::unique_ptr<DenoiseState, StateDeleter>;

// A voiced sound: a 140 Hz pulse train through two formant resonators, switched on and off
// every 250 ms. It is what rnnoise is made to keep.
std::vector<float> vowelBursts(double seconds)
{
    const int n = int(seconds * Rate);
    std::vector<float> out(n);
    struct Resonator
    {
        double a1, a2, y1 = 0, y2 = 0;
        Resonator(double freq, double bandwidth)
        {
            const double r = std::exp(-M_PI * bandwidth / Rate);
            a1 = 2 * r * std::cos(2 * M_PI * freq / Rate);
            a2 = -r * r;
        }
        double step(double x)
        {
            const double y = x + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            return y;
        }
    } f1(700, 110), f2(1220, 120);
    const int period = Rate / 140;
    for (int i = 0; i < n; ++i) {
        const bool on = (i / (Rate / 4)) % 2 == 0;
        const double pulse = (on && i % period == 0) ? 1.0 : 0.0;
        out[i] = float(f2.step(f1.step(pulse)));
    }
    double peak = 0;
    for (float v : out)
        peak = std::max(peak, double(std::fabs(v)));
    for (float &v : out)
        v = float(v / peak * 12000.0);
    return out;
}

// Something like a talker in a room: syllables of changing vowels on a gliding pitch, hissed
// consonants between them, pauses, a shout, and steady noise underneath.
std::vector<float> speechLike(double seconds)
{
    const int n = int(seconds * Rate);
    std::vector<float> out(n);
    std::mt19937 gen(11);
    std::normal_distribution<double> gauss(0.0, 1.0);
    struct Resonator
    {
        double a1 = 0, a2 = 0, y1 = 0, y2 = 0;
        void tune(double freq, double bandwidth)
        {
            const double r = std::exp(-M_PI * bandwidth / Rate);
            a1 = 2 * r * std::cos(2 * M_PI * freq / Rate);
            a2 = -r * r;
        }
        double step(double x)
        {
            const double y = (1 - a1 - a2) * x + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            return y;
        }
    } f1, f2, f3;
    const double vowels[][3] = { { 730, 1090, 2440 }, { 270, 2290, 3010 }, { 530, 1840, 2480 },
        { 570, 840, 2410 }, { 300, 870, 2240 } };
    const int syllable = Rate / 5;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const int s = i / syllable;
        const double t = double(i % syllable) / syllable;
        const bool pause = s % 7 == 6;
        const double *v = vowels[(s * 3) % 5];
        f1.tune(v[0], 90);
        f2.tune(v[1], 110);
        f3.tune(v[2], 160);
        const double pitch = 110 + 60 * std::sin(2 * M_PI * i / (1.3 * Rate)) + 25 * t;
        phase += pitch / Rate;
        const double pulse = phase >= 1 ? 1.0 : 0.0;
        phase -= std::floor(phase);
        const double voiced = (pause || t > 0.8) ? 0 : std::sin(M_PI * t / 0.8);
        const double hiss = (!pause && t > 0.85) ? gauss(gen) * 0.05 : 0;
        const double loud = (s % 11 == 10) ? 4.0 : 1.0;
        const double y = f3.step(f2.step(f1.step(pulse * voiced * 60.0))) + hiss;
        out[i] = float(y * 3000.0 * loud + gauss(gen) * 150.0);
    }
    return out;
}

std::vector<float> whiteNoise(double seconds, float amplitude)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> dist(-amplitude, amplitude);
    std::vector<float> out(size_t(seconds * Rate));
    for (float &v : out)
        v = dist(gen);
    return out;
}

// Whole frames only; the output has the input's length and keeps rnnoise's own delay.
std::vector<float> denoise(DenoiseState *st, const std::vector<float> &in, int reserveAtFrame = -1,
    unsigned reserveBytes = 0)
{
    std::vector<float> out(in.size() / Frame * Frame);
    for (size_t f = 0; f * Frame < out.size(); ++f) {
        if (int(f) == reserveAtFrame && !rnnoise_wasm_reserve(st, reserveBytes))
            return {};
        rnnoise_process_frame(st, out.data() + f * Frame, in.data() + f * Frame);
    }
    return out;
}

double rms(const std::vector<float> &v, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(v[i]) * v[i];
    return std::sqrt(sum / double(to - from));
}

double db(double ratio)
{
    return 20.0 * std::log10(ratio);
}

// Virtual size of this process in bytes.
qint64 virtualSize()
{
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const qint64 pages = f.readAll().split(' ').value(0).toLongLong();
    return pages * 4096;
}

} // namespace

class tst_RnnoiseWasm : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheBuiltInModel()
    {
        QCOMPARE(rnnoise_get_frame_size(), Frame);
        QVERIFY(!rnnoise_create(reinterpret_cast<RNNModel *>(0x1)));
        State st(rnnoise_create(nullptr));
        QVERIFY(st);
    }

    void keepsVoicedBursts()
    {
        const std::vector<float> in = vowelBursts(4.0);
        State st(rnnoise_create(nullptr));
        QVERIFY(st);
        const std::vector<float> out = denoise(st.get(), in);
        // Inner part of every burst after the first second; far from the model's 10-20 ms
        // delay and from the on/off edges.
        const int quarter = Rate / 4;
        for (int start = 4 * quarter; start + quarter <= int(out.size()); start += 2 * quarter) {
            const size_t a = size_t(start + quarter / 5), b = size_t(start + quarter * 4 / 5);
            const double change = db(rms(out, a, b) / rms(in, a, b));
            QVERIFY2(std::fabs(change) < 3.0,
                qPrintable(QString("burst at %1 ms changed by %2 dB")
                               .arg(start * 1000 / Rate)
                               .arg(change)));
        }
    }

    void lowersNoise()
    {
        const std::vector<float> in = whiteNoise(3.0, 3000.0f);
        State st(rnnoise_create(nullptr));
        QVERIFY(st);
        const std::vector<float> out = denoise(st.get(), in);
        const double reduction
            = db(rms(in, Rate, out.size()) / (rms(out, Rate, out.size()) + 1e-9));
        QVERIFY2(reduction > 10.0, qPrintable(QString("only %1 dB less noise").arg(reduction)));
    }

    void threadsGiveTheSameBits()
    {
        std::vector<float> in = vowelBursts(2.0);
        const std::vector<float> noise = whiteNoise(2.0, 800.0f);
        for (size_t i = 0; i < in.size(); ++i)
            in[i] += noise[i];

        State alone(rnnoise_create(nullptr));
        QVERIFY(alone);
        const std::vector<float> expected = denoise(alone.get(), in);

        // Several rounds per thread, so creations and frames of different threads interleave.
        constexpr int Threads = 4;
        std::vector<int> sameRounds(Threads, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&, t] {
                for (int round = 0; round < 3; ++round) {
                    State st(rnnoise_create(nullptr));
                    if (st && denoise(st.get(), in) == expected)
                        ++sameRounds[t];
                }
            });
        }
        for (std::thread &t : threads)
            t.join();
        for (int t = 0; t < Threads; ++t)
            QVERIFY2(sameRounds[t] == 3, qPrintable(QString("thread %1 differs").arg(t)));
    }

    void matchesTheScalarModule_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("module's own code") << 0;
        QTest::newRow("baseline vectors") << 1;
        QTest::newRow("AVX2") << 2;
    }

    // The program's build replaces parts of the module with native code; what comes out must
    // stay the module's: within -40 dB of the module translated alone, as a whole and in every
    // second.
    void matchesTheScalarModule()
    {
        QFETCH(int, level);
        struct Restore
        {
            ~Restore() { rnnoise_wasm_kernels(-1); }
        } restore;
        const int inEffect = rnnoise_wasm_kernels(level);
        if (inEffect < level)
            QSKIP("no native code of that level in this build or on this processor");

        const std::vector<float> in = speechLike(8.0);
        std::unique_ptr<RnnoiseScalarState, void (*)(RnnoiseScalarState *)> reference(
            rnnoise_scalar_create(nullptr), rnnoise_scalar_destroy);
        State st(rnnoise_create(nullptr));
        QVERIFY(reference && st);
        std::vector<float> expected(in.size() / Frame * Frame);
        for (size_t f = 0; f * Frame < expected.size(); ++f)
            rnnoise_scalar_process_frame(
                reference.get(), expected.data() + f * Frame, in.data() + f * Frame);
        const std::vector<float> out = denoise(st.get(), in);
        QCOMPARE(out.size(), expected.size());

        auto errorDb = [&](size_t from, size_t to) {
            double signal = 0, error = 0;
            for (size_t i = from; i < to; ++i) {
                signal += double(expected[i]) * expected[i];
                error += double(out[i] - expected[i]) * (out[i] - expected[i]);
            }
            return error == 0 ? -INFINITY : 10.0 * std::log10(error / signal);
        };
        QVERIFY2(rms(expected, 0, expected.size()) > 100.0, "the reference is nearly silent");
        const double whole = errorDb(0, out.size());
        QVERIFY2(whole <= -40.0, qPrintable(QString("%1 dB off as a whole").arg(whole)));
        for (size_t from = 0; from + Rate <= out.size(); from += Rate) {
            const double second = errorDb(from, from + Rate);
            QVERIFY2(second <= -40.0,
                qPrintable(QString("%1 dB off in second %2").arg(second).arg(from / Rate)));
        }
        // The native code does the module's arithmetic in the module's order.
        QVERIFY(out == expected);
    }

    void heapGrowsMidRun()
    {
        const std::vector<float> in = vowelBursts(1.0);
        State plain(rnnoise_create(nullptr));
        State grown(rnnoise_create(nullptr));
        QVERIFY(plain && grown);
        const unsigned long long before = rnnoise_wasm_memory_size(grown.get());
        constexpr unsigned Extra = 64u << 20;

        const std::vector<float> expected = denoise(plain.get(), in);
        const std::vector<float> out = denoise(grown.get(), in, 50, Extra);
        QVERIFY2(!out.empty(), "the module could not allocate 64 MiB");
        const unsigned long long after = rnnoise_wasm_memory_size(grown.get());
        QVERIFY(after > before && after >= Extra);
        QVERIFY(out == expected);
    }

    void destroyReleasesAddressSpace()
    {
        // One cycle first, so lazily made runtime state does not count.
        rnnoise_destroy(rnnoise_create(nullptr));
        const qint64 before = virtualSize();
        QVERIFY(before > 0);
        for (int i = 0; i < 50; ++i) {
            DenoiseState *st = rnnoise_create(nullptr);
            QVERIFY(st);
            rnnoise_destroy(st);
        }
        const qint64 grown = virtualSize() - before;
        QVERIFY2(grown < (qint64(1) << 30),
            qPrintable(QString("%1 MiB of address space kept").arg(grown >> 20)));
    }

    // Freeing a state gives back its address space and nothing else: what another thread maps
    // into the part already given back while the rest is still being freed (a new thread's
    // stack, another state's memory) stays mapped.
    void destroyLeavesOthersMappingsAlone_data()
    {
        QTest::addColumn<bool>("scalar");
        QTest::addColumn<unsigned>("reserve");
        QTest::newRow("vector") << false << 0u;
        QTest::newRow("vector, grown heap") << false << (40u << 20);
        QTest::newRow("scalar") << true << 0u;
    }
    void destroyLeavesOthersMappingsAlone()
    {
        QFETCH(bool, scalar);
        QFETCH(unsigned, reserve);
        DenoiseState *fast = scalar ? nullptr : rnnoise_create(nullptr);
        RnnoiseScalarState *plain = scalar ? rnnoise_scalar_create(nullptr) : nullptr;
        QVERIFY(fast || plain);
        if (reserve)
            QVERIFY(rnnoise_wasm_reserve(fast, reserve));

        s_taken.clear();
        s_takeFreed = true;
        if (fast)
            rnnoise_destroy(fast);
        else
            rnnoise_scalar_destroy(plain);
        s_takeFreed = false;

        QVERIFY(!s_taken.empty());
        for (const TakenPage &taken : s_taken) {
            // msync fails on a range that is not mapped.
            const bool mapped = ::msync(taken.page, 4096, MS_ASYNC) == 0;
            QVERIFY2(mapped && *taken.page == taken.mark,
                qPrintable(
                    QString("the page at %1 was unmapped").arg(quintptr(taken.page), 0, 16)));
        }
        for (const TakenPage &taken : s_taken)
            __real_munmap(taken.page, 4096);
    }
};

QTEST_GUILESS_MAIN(tst_RnnoiseWasm)
#include "tst_RnnoiseWasm.moc"
