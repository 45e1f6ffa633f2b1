/*
 * Writes a dump file when a fatal signal arrives, then lets that signal end the process as usual.
 * The name parts, the folder, the UTC offset and a spare stack are prepared in static storage
 * beforehand, so that the handler need not allocate memory for them or take locks. The handler
 * builds a file name from them, creates the file, writes the report and prints the path to
 * standard error. Set the name parts before installing the handler, so that an early crash finds
 * them filled.
 */
#include "platform/FatalSignals.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kPathSize = 4096;
// The fixed text around the path takes less than 128 bytes, so a path of full length still fits.
constexpr int kMessageSize = kPathSize + 128;
constexpr int kPartSize = 128;
constexpr int kMaxFrames = 64;
constexpr int kFatalSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };

char g_namePart[kPartSize];
char g_versionPart[kPartSize];
// The folder given at installation; empty when none fits.
char g_dumpFolder[kPathSize];
constexpr int kMaxNameTries = 100;
long g_utcOffsetSeconds = 0;
// A fatal signal that enters the handler while this is set skips the report and goes straight to
// the default action, so a crash inside the report cannot start another one.
volatile sig_atomic_t g_handling = 0;
// After a stack overflow the normal stack has no room for a handler. This one must hold several
// path buffers of 4096 bytes at once, besides the unwinder's own needs.
alignas(16) char g_altStack[256 * 1024];

// A bounded text buffer that never writes past its end; once full, further appends only mark
// it as truncated.
struct Buffer
{
    char *data;
    int capacity;
    int length = 0;
    bool truncated = false;

    Buffer(char *storage, int size)
        : data(storage)
        , capacity(size)
    {
        data[0] = '\0';
    }

    void append(const char *text, int n)
    {
        for (int i = 0; i < n; ++i) {
            // One byte is kept for the terminator: with a capacity of 4, "abcd" stores "abc" and
            // sets truncated.
            if (length + 1 >= capacity) {
                truncated = true;
                return;
            }
            data[length++] = text[i];
        }
        data[length] = '\0';
    }
    void append(const char *text) { append(text, int(std::strlen(text))); }
    // Digits come out lowest first and are then reversed. 7 with minDigits 2 gives "07", and 255
    // in base 16 gives "ff"; the do loop makes 0 print as "0". A 64-bit value needs at most 20
    // digits in base 10, so 32 are enough for both bases used here.
    void appendNumber(unsigned long value, int minDigits = 1, unsigned base = 10)
    {
        char digits[32];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 && n < 32);
        while (n < minDigits && n < 32)
            digits[n++] = '0';
        char ordered[32];
        for (int i = 0; i < n; ++i)
            ordered[i] = digits[n - 1 - i];
        append(ordered, n);
    }
};

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        // A short write goes on with the rest; an error ends the output, as nothing better can be
        // done during a crash.
        if (written <= 0)
            return;
        data += written;
        size -= size_t(written);
    }
}

void writeText(int fd, const Buffer &b)
{
    writeAll(fd, b.data, size_t(b.length));
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

struct CivilTime
{
    long year;
    unsigned month, day, hour, minute, second;
};

// Local wall-clock time from the epoch seconds and the offset taken at installation;
// localtime_r may take locks and is not safe here.
CivilTime civilTime(long epochSeconds)
{
    long days = epochSeconds / 86400;
    long secs = epochSeconds % 86400;
    // Division rounds toward zero, so times before 1970 need a correction: -1 gives day 0 and
    // second -1, which becomes day -1 and second 86399, that is 23:59:59.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Days since 1970-01-01 to a proleptic Gregorian date, counting in 400-year eras that start
    // on 1 March so the leap day falls at the end of each year.
    const long shifted = days + 719468;
    // Example for 2024-02-29, day 19782: shifted is 739250, era 5, dayOfEra 8765, yearOfEra 23 and
    // dayOfYear 365. That gives monthIndex 11, so day 29, month 2 and year 23 + 2000 + 1 = 2024.
    const long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const long dayOfEra = shifted - era * 146097;
    const long yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Index 0 is March and 11 is February. Five months from March take 153 days (31+30+31+30+31),
    // the pattern that this formula and the one for the day rest on.
    const long monthIndex = (5 * dayOfYear + 2) / 153;
    CivilTime t;
    t.day = unsigned(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    t.month = unsigned(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    t.year = yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0);
    t.hour = unsigned(secs / 3600);
    t.minute = unsigned(secs / 60 % 60);
    t.second = unsigned(secs % 60);
    return t;
}

void copyPart(char *target, const QByteArray &text)
{
    // The target must hold kPartSize bytes; at most 127 are copied, which leaves room for the
    // terminator.
    const int n = qMin(text.size(), kPartSize - 1);
    for (int i = 0; i < n; ++i) {
        // The parts name a file inside "dmp"; they must not lead anywhere else.
        const char c = text.at(i);
        target[i] = (c == '/' || c == '\0') ? '_' : c;
    }
    target[n] = '\0';
}

// Each section is written out before the next is gathered, so a second fault while unwinding still
// leaves the signal, address and version in the file.
void writeReport(int fd, int sig, const siginfo_t *info)
{
    char lineStorage[512];
    Buffer line(lineStorage, sizeof lineStorage);
    line.append("signal: ");
    line.appendNumber(unsigned(sig));
    line.append(" (");
    line.append(signalName(sig));
    line.append(")\ncode: ");
    line.appendNumber(unsigned(info ? info->si_code : 0));
    line.append("\naddress: 0x");
    line.appendNumber(info ? reinterpret_cast<unsigned long>(info->si_addr) : 0, 1, 16);
    line.append("\nthread: ");
    line.appendNumber(unsigned(syscall(SYS_gettid)));
    line.append("\nversion: ");
    line.append(g_versionPart);
    line.append("\n\nbacktrace:\n");
    writeText(fd, line);

    void *frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // Writes straight to the descriptor; backtrace_symbols() would return its text in allocated
    // memory, and the heap may be what is broken.
    backtrace_symbols_fd(frames, count, fd);

    // Libraries are loaded at changing addresses, so the map is needed to relate the backtrace's
    // addresses to files.
    const char mapsTitle[] = "\nmemory map:\n";
    writeAll(fd, mapsTitle, sizeof mapsTitle - 1);
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(maps, chunk, sizeof chunk)) > 0)
            writeAll(fd, chunk, size_t(n));
        ::close(maps);
    }
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    if (!g_handling) {
        g_handling = 1;

        const CivilTime t = civilTime(long(::time(nullptr)) + g_utcOffsetSeconds);
        char nameStorage[kPathSize];
        Buffer stem(nameStorage, sizeof nameStorage);
        stem.append(g_namePart);
        stem.append("_");
        stem.append(g_versionPart);
        stem.append("_");
        // With the parts "app" and "1.2" the stem becomes "app_1.2_20240229_130507".
        stem.appendNumber(unsigned(t.year), 4);
        stem.appendNumber(t.month, 2);
        stem.appendNumber(t.day, 2);
        stem.append("_");
        stem.appendNumber(t.hour, 2);
        stem.appendNumber(t.minute, 2);
        stem.appendNumber(t.second, 2);

        // The dump holds the memory map and a backtrace: it goes only into a folder of this
        // user's that nobody else can write to, and only into a file made here and now, never
        // one that someone put in place beforehand.
        char pathStorage[kPathSize];
        Buffer path(pathStorage, sizeof pathStorage);
        int fd = -1;
        if (g_dumpFolder[0] != '\0') {
            ::mkdir(g_dumpFolder, 0700);
            // The result of mkdir() is not looked at: an existing folder is fine, and one that
            // could not be made fails here. Only the last level is created, so its parent must
            // exist.
            const int dir = ::open(g_dumpFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            struct stat st;
            // Checked on the descriptor that openat() uses below, so the folder tested is the one
            // written to, even if its path is renamed in between.
            if (dir >= 0 && ::fstat(dir, &st) == 0 && st.st_uid == ::geteuid()
                && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
                // The first try uses the bare stem, later ones add "_1" up to "_99", for crashes
                // within the same second.
                for (int n = 0; n < kMaxNameTries && fd < 0; ++n) {
                    char fileStorage[kPathSize];
                    Buffer file(fileStorage, sizeof fileStorage);
                    file.append(stem.data, stem.length);
                    if (n > 0) {
                        file.append("_");
                        file.appendNumber(unsigned(n));
                    }
                    file.append(".dmp");
                    // Starts the path afresh for each try. It serves the message and the length
                    // check; the file itself is opened by name relative to dir.
                    path = Buffer(pathStorage, sizeof pathStorage);
                    path.append(g_dumpFolder);
                    path.append("/");
                    path.append(file.data, file.length);
                    // A cut name could be a different file.
                    if (stem.truncated || file.truncated || path.truncated)
                        break;
                    fd = ::openat(
                        dir, file.data, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                    // Only a name already taken is worth another try; a full disk or missing
                    // rights would fail for the next name too.
                    if (fd < 0 && errno != EEXIST)
                        break;
                }
            }
            if (dir >= 0)
                ::close(dir);
        }
        if (fd >= 0) {
            writeReport(fd, sig, info);
            ::close(fd);
        } else {
            // The buffer may still hold the last name tried, which must not be reported as a dump.
            path = Buffer(pathStorage, sizeof pathStorage);
            path.append("(no dump written)");
        }

        char messageStorage[kMessageSize];
        Buffer message(messageStorage, sizeof messageStorage);
        message.append("I'm so sorry, but the program crashed.\r\ndump file path: ");
        message.append(path.data, path.length);
        message.append("\r\nYou can Email it to us.");
        message.append("\n");
        writeText(STDERR_FILENO, message);
    }

    // With the default action back in place, the raise() below ends the process by the same
    // signal, and the parent sees that signal in its exit status.
    struct sigaction defaultAction;
    std::memset(&defaultAction, 0, sizeof defaultAction);
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(sig, &defaultAction, nullptr);
    // Still blocked while this handler runs; delivered with the default action on return.
    ::raise(sig);
}

} // namespace

void setFatalSignalDumpNameParts(const QByteArray &name, const QByteArray &version)
{
    copyPart(g_namePart, name);
    copyPart(g_versionPart, version);
}

QString fatalSignalDumpFolder()
{
    // Empty before installation and when the folder given there was refused.
    return QString::fromLocal8Bit(g_dumpFolder);
}

void installFatalSignalHandler(const QString &dumpFolder)
{
    // Fixed now, so the clean-up at start and the handler agree on it.
    QByteArray path = QFile::encodeName(dumpFolder);
    // A trailing slash would make the handler's open() follow a link in spite of O_NOFOLLOW. The
    // root folder "/" keeps its only one.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    Buffer folder(g_dumpFolder, sizeof g_dumpFolder);
    folder.append(path.constData(), path.size());
    // A cut path, or one with a zero byte inside, would name another folder, so none is kept and
    // the handler writes no dump.
    if (folder.truncated || path.contains('\0'))
        g_dumpFolder[0] = '\0';

    // The first backtrace() loads the unwinder, which allocates; do that now, not in the handler.
    void *warmUp[2];
    backtrace(warmUp, 2);

    // localtime_r() need not read the time zone setting itself, so tzset() comes first. Two hours
    // east of UTC gives an offset of 7200.
    tzset();
    const time_t now = ::time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local))
        g_utcOffsetSeconds = local.tm_gmtoff;

    // The alternate stack belongs to the calling thread alone; other threads run the handler on
    // their own stacks.
    stack_t stack;
    std::memset(&stack, 0, sizeof stack);
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // Done last, when everything the handler reads is ready.
    for (int sig : kFatalSignals)
        ::sigaction(sig, &action, nullptr);
}

QDateTime fileCreationTime(const QFileInfo &info)
{
    // This is the time of the last write, so a file changed later counts as newer.
    return info.lastModified();
}

} // namespace platform
