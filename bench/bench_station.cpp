// The program's own work on a copy of the demo cruise, each figure set against a floor measured
// in the same run: plain reads of the files the step read plus plain writes of the bytes it
// wrote. Figures are medians over the rounds.
//
//   start-up to the window idle, also against a bare Qt window with a 26 x 18 table
//   NEXT (load and layout of a station from its base log)
//   the save (sample log, exports, laboratory files, printout to PDF, chlorophyll file)
//   regen of the station csvs, per station, without the five-second wait
//   with 10, 100 and 998 stations already in the data folders
//
// Run: build/bench/skev_bench [rounds] [stations...]   (rounds at least 20, default 25)
#include "app/FormLoad.h"
#include "app/Navigation.h"
#include "app/SampFormDesign.h"
#include "app/SampFormWindow.h"
#include "common/LocalTime.h"
#include "export/CsvCommands.h"
#include "export/SaveStation.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Printer.h"
#include "platform/Prompts.h"
#include "session/Session.h"
#include "support/FixedClock.h"
#include "support/RecordingSpreadsheet.h"
#include "support/SlowDisk.h"
#include "support/TempDrives.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMainWindow>
#include <QProcess>
#include <QSet>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>

using namespace skev;

namespace {

// The crew says yes to every question and gives up on a drive that is down.
class YesPrompts : public Prompts {
public:
    Answer ask(const QString&, const QString&, Buttons b, Icon) override
    {
        switch (b) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::RetryCancel: return Answer::Cancel;
        default: return Answer::Yes;
        }
    }
    std::optional<QString> openFile(const QString&, const QString&) override { return std::nullopt; }
};

double median(QList<qint64> ns)
{
    if (ns.isEmpty())
        return 0;
    std::sort(ns.begin(), ns.end());
    const qsizetype n = ns.size();
    return (n % 2 ? double(ns[n / 2]) : (ns[n / 2 - 1] + ns[n / 2]) / 2.0) / 1e6;  // ms
}

// Runs the event loop until nothing is left to do: what "the window is idle" means here.
void untilIdle()
{
    for (int pass = 0; pass < 2; ++pass) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// ---- What a step read and wrote, seen from outside the program ---------------------------

// Files a round made are moved here rather than removed: freeing their inodes would make the
// file system search past recently freed ones on the next round's creations, a cost the crew's
// drive, where files stay, does not have.
void throwAway(const QString& path, const QString& trash)
{
    static int n = 0;
    QDir().mkpath(trash);
    QFile::rename(path, trash + QStringLiteral("/%1").arg(++n));
}

struct FileState {
    ino_t inode = 0;
    qint64 size = -1;
};

QHash<QString, FileState> fileStates(const QString& root)
{
    QHash<QString, FileState> states;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            states.insert(path, {st.st_ino, qint64(st.st_size)});
    }
    return states;
}

// Watches every folder of the drives (inotify) and tells which files a step opened for
// reading, which it wrote and which it created.
class FileWatch {
public:
    explicit FileWatch(const QString& root) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        addFolder(root);
        QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            addFolder(it.next());
    }
    ~FileWatch() { ::close(fd_); }

    void start()
    {
        drain();
        read.clear();
        written.clear();
        created.clear();
    }
    void stop() { drain(); }

    QSet<QString> read, written, created;

private:
    void addFolder(const QString& folder)
    {
        const int wd = inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                         IN_CLOSE_NOWRITE | IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO);
        if (wd >= 0)
            folders_.insert(wd, folder);
    }
    void drain()
    {
        alignas(inotify_event) char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + e->len);
                if (e->len == 0 || (e->mask & IN_ISDIR) || !folders_.contains(e->wd))
                    continue;
                const QString path = folders_.value(e->wd) + QLatin1Char('/') + QFile::decodeName(e->name);
                if (e->mask & IN_CLOSE_NOWRITE)
                    read.insert(path);
                if (e->mask & (IN_CLOSE_WRITE | IN_MOVED_TO))
                    written.insert(path);
                if (e->mask & (IN_CREATE | IN_MOVED_TO))
                    created.insert(path);
            }
        }
    }

    int fd_;
    QHash<int, QString> folders_;
};

// The floor of a step: plain reads of the files it read (each once) and plain writes of the
// bytes it wrote (an append counts only its new bytes) into new files beside the program's.
class Floor {
public:
    explicit Floor(const QString& trash) : trash_(trash) {}

    // Call before the step.
    void before(const QString& root) { states_ = fileStates(root); }
    bool existedBefore(const QString& path) const { return states_.contains(path); }

    // only: just these files; except: all but these.
    qint64 measure(const FileWatch& watch, const QSet<QString>& only = {},
                   const QSet<QString>& except = {})
    {
        auto counts = [&](const QString& path) {
            return (only.isEmpty() || only.contains(path)) && !except.contains(path);
        };
        QList<QByteArray> bytes;
        QStringList targets;
        for (const QString& path : watch.written) {
            if (!counts(path))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;  // a temporary file renamed away
            QByteArray all = f.readAll();
            struct stat st;
            const FileState old = states_.value(path);
            if (old.size >= 0 && ::stat(QFile::encodeName(path).constData(), &st) == 0
                && st.st_ino == old.inode && all.size() >= old.size)
                all = all.mid(old.size);  // appended
            bytes << all;
            targets << path + QStringLiteral(".floor");
        }
        QStringList reads;
        for (const QString& path : watch.read)
            if (counts(path))
                reads << path;

        // The best of three: the floor is what plain calls can do, not what they did once.
        qint64 best = -1;
        for (int pass = 0; pass < 3; ++pass) {
            QElapsedTimer timer;
            timer.start();
            for (const QString& path : reads) {
                QFile f(path);
                if (f.open(QIODevice::ReadOnly))
                    f.readAll();
            }
            // New files beside the program's, so their folders cost what the program's do.
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                QFile f(targets.at(i));
                if (f.open(QIODevice::WriteOnly))
                    f.write(bytes.at(i));
            }
            const qint64 ns = timer.nsecsElapsed();
            for (const QString& target : targets)
                throwAway(target, trash_);
            best = best < 0 ? ns : qMin(best, ns);
        }
        return best;
    }

    // The same bytes written the way the program's safe writes go: a file the step replaced
    // (a new inode) is written whole beside its place, synced and renamed over a file there;
    // an append is a plain append. The best of three.
    qint64 measureSafe(const FileWatch& watch, const QSet<QString>& except)
    {
        struct Write {
            QByteArray bytes;
            QString target;
            bool replaced;
        };
        QList<Write> writes;
        for (const QString& path : watch.written) {
            if (except.contains(path))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QByteArray all = f.readAll();
            struct stat st;
            const FileState old = states_.value(path);
            const bool appended = old.size >= 0 && ::stat(QFile::encodeName(path).constData(), &st) == 0
                && st.st_ino == old.inode && all.size() >= old.size;
            if (appended)
                all = all.mid(old.size);
            writes.append({all, path + QStringLiteral(".floor"), !appended});
        }
        qint64 best = -1;
        for (int pass = 0; pass < 3; ++pass) {
            for (const Write& w : writes) {
                QFile old(w.target);  // the file a replacement goes over, as the program's does
                if (w.replaced && old.open(QIODevice::WriteOnly))
                    old.write(w.bytes);
            }
            QElapsedTimer timer;
            timer.start();
            for (const Write& w : writes) {
                if (!w.replaced) {
                    QFile f(w.target);
                    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
                        f.write(w.bytes);
                    continue;
                }
                const QByteArray beside = QFile::encodeName(w.target + QStringLiteral(".new"));
                const int fd = ::open(beside.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0)
                    continue;
                const bool whole = ::write(fd, w.bytes.constData(), size_t(w.bytes.size())) == w.bytes.size();
                ::fdatasync(fd);
                ::close(fd);
                if (whole)
                    ::rename(beside.constData(), QFile::encodeName(w.target).constData());
            }
            const qint64 ns = timer.nsecsElapsed();
            for (const Write& w : writes)
                if (QFile::exists(w.target))
                    throwAway(w.target, trash_);
            best = best < 0 ? ns : qMin(best, ns);
        }
        return best;
    }

private:
    QString trash_;
    QHash<QString, FileState> states_;
};

// ---- The program on a copy of the demo cruise --------------------------------------------

struct Figures {
    QList<qint64> program, floor;
    double ratio() const { return median(floor) > 0 ? median(program) / median(floor) : 0; }
};

void report(const char* what, const Figures& f)
{
    std::printf("  %-36s %9.3f ms   floor %7.3f ms   ratio %6.1f\n", what, median(f.program),
                median(f.floor), f.ratio());
}

// One running program: session, main window and start-up, on drives that exist already.
struct Program {
    Program() : clock(QDateTime(QDate(2026, 11, 5), QTime(2, 30))), s(prompts, clock)
    {
        SetSampFormDesign(s);
        s.spreadsheet = &sheet;
        window = std::make_unique<SampFormWindow>(s);
        ok = FormLoad(s);
        window->show();
        FormLoadShown(s);
    }
    YesPrompts prompts;
    FixedClock clock;
    // The chlorophyll sheet's office process is not the program's work (and has a bench of
    // its own): a stand-in takes the cells.
    RecordingSpreadsheet sheet;
    Session s;
    std::unique_ptr<SampFormWindow> window;
    bool ok = false;
};

QString cast3(int station)
{
    return QString::number(station).rightJustified(3, QLatin1Char('0'));
}

// The demo cruise with `stations` saved stations and the base log and CTD files of the next
// one. Station 001 is saved by the program; the others are copies of its files under their
// own numbers (the sample log's Proc# field set to match).
struct Cruise {
    explicit Cruise(int stations)
    {
        drives.copyDemo();
        qputenv("SKEV_PRINT_TO_PDF", QFile::encodeName(drives.root() + QStringLiteral("/print.pdf")));
        {
            YesPrompts prompts;
            FixedClock clock(QDateTime(QDate(2026, 11, 5), QTime(1, 0)));
            RecordingSpreadsheet sheet;
            Session s(prompts, clock);
            s.spreadsheet = &sheet;
            SetSampFormDesign(s);
            if (!FormLoad(s) || SaveStation(s) != SaveResult::Saved)
                std::fprintf(stderr, "the demo station did not load and save\n");
        }
        const QString q = drives.root() + QStringLiteral("/Q/2611");
        QStringList templates;
        QDirIterator it(q, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileName().contains(QLatin1String("001")) && !path.contains(QLatin1String("/bak/")))
                templates << path;
        }
        for (int station = 2; station <= stations + 1; ++station) {
            for (const QString& from : templates) {
                const QString name = QFileInfo(from).fileName();
                const bool perStationInput = name.endsWith(QLatin1String(".HDR"))
                    || name.endsWith(QLatin1String(".MRK")) || name.endsWith(QLatin1String(".NAV"))
                    || name.endsWith(QLatin1String(".Log"));
                if (station > stations && !perStationInput)
                    continue;  // the next station has no saved files yet
                QString to = from;
                to.replace(to.lastIndexOf(QLatin1String("001")), 3, cast3(station));
                copyFile(from, to);
                if (name.endsWith(QLatin1String("SLog.csv")))
                    renumberSampleLog(to, cast3(station));
            }
        }
        // The configuration names the next station, so start-up shows the last one saved.
        QFile cfg(drives.root() + QStringLiteral("/C/SKEV/SKEV.cfg"));
        if (cfg.open(QIODevice::ReadOnly)) {
            QList<QByteArray> lines = cfg.readAll().split('\n');
            cfg.close();
            int nonBlank = 0;
            for (QByteArray& line : lines) {
                if (line.trimmed().isEmpty())
                    continue;
                if (++nonBlank == 5)
                    line = cast3(stations + 1).toLatin1() + "\r";
            }
            if (cfg.open(QIODevice::WriteOnly | QIODevice::Truncate))
                cfg.write(lines.join('\n'));
        }
    }

    static void copyFile(const QString& from, const QString& to)
    {
        QFile in(from), out(to);
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }

    static void renumberSampleLog(const QString& path, const QString& proc)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        QByteArray bytes = f.readAll();
        f.close();
        const qsizetype comma = bytes.indexOf(',');
        if (comma > 0)
            bytes.replace(0, comma, proc.toLatin1());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }

    test::TempDrives drives;
};

// ---- The cases ---------------------------------------------------------------------------

// Start-up is timed as the crew meets it: from starting a process to its window standing idle,
// for the program (as main() runs it) and for a bare Qt window with a 26 x 18 table. The child
// prints the moment it is idle on the monotonic clock the parent started it by.
qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int startUpChild(bool bare)
{
    int argc = 1;
    char name[] = "skev_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    if (bare) {
        QMainWindow w;
        w.setCentralWidget(new QTableWidget(26, 18, &w));
        w.resize(1180, 720);
        w.show();
        untilIdle();
        std::printf("%lld\n", static_cast<long long>(monotonicNs()));
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("skev"));
    YesPrompts prompts;
    SystemClock clock;
    Session session(prompts, clock);
    SetSampFormDesign(session);
    SampFormWindow window(session);
    if (!FormLoad(session))
        return 1;
    window.show();
    FormLoadShown(session);
    untilIdle();
    std::printf("%lld\n", static_cast<long long>(monotonicNs()));
    return 0;
}

// Nanoseconds from start to idle of one child; -1 when it failed.
qint64 runStartUpChild(const char* mode, const QString& root)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SKEV_DRIVES"),
               QStringLiteral("C=%1/C;Q=%1/Q").arg(root));
    env.insert(QStringLiteral("SKEV_PRINT_TO_PDF"), root + QStringLiteral("/print.pdf"));
    child.setProcessEnvironment(env);
    const qint64 started = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return -1;
    const qint64 idle = child.readAllStandardOutput().trimmed().toLongLong();
    return idle > started ? idle - started : -1;
}

void startUp(int rounds)
{
    Figures program, bare;
    for (int round = -3; round < rounds; ++round) {  // three rounds warm the caches up
        test::TempDrives drives;
        drives.copyDemo();
        FileWatch watch(drives.root());
        Floor floor(drives.root() + QStringLiteral("/trash"));
        floor.before(drives.root());
        watch.start();
        const qint64 ns = runStartUpChild("--start-up", drives.root());
        watch.stop();
        const qint64 bareNs = runStartUpChild("--bare-window", drives.root());
        if (ns < 0 || bareNs < 0) {
            std::fprintf(stderr, "a start-up child failed\n");
            return;
        }
        if (round < 0)
            continue;
        program.program << ns;
        program.floor << floor.measure(watch);
        bare.program << bareNs;
    }
    std::printf("start-up (demo cruise, station 001), process start to the window idle\n");
    report("start-up", program);
    std::printf("  %-36s %9.3f ms   start-up / bare window %.2f (goal at most 1.3)\n",
                "bare window with a 26 x 18 table", median(bare.program),
                median(bare.program) > 0 ? median(program.program) / median(bare.program) : 0);
}

// NEXT, save and regen on one cruise. The cruises of every size stand side by side and take
// their rounds in turn, so whatever else the machine is doing weighs on all of them alike.
class CruiseBench {
public:
    explicit CruiseBench(int stations)
        : stations_(stations), cruise_(stations), root_(cruise_.drives.root()), watch_(root_),
          trash_(root_ + QStringLiteral("/trash")),  // made after the watch: not watched
          floor_(trash_)
    {
        use();
        program_ = std::make_unique<Program>();
        Session& s = program_->s;
        // The printout's share of the save, timed on its own.
        const auto print = s.printWindow;
        s.printWindow = [this, print](bool landscape) {
            QElapsedTimer t;
            t.start();
            const QString r = print ? print(landscape) : QString();
            printNs_ += t.nsecsElapsed();
            return r;
        };
        s.wait = [](int) {};  // regen without its five-second pause
    }

    bool ok() const { return program_->ok; }
    int stations() const { return stations_; }
    int regenStations() const { return qMin(stations_, 100); }

    // The drive map and the printer's file are the process's: this cruise's while it works.
    void use()
    {
        setDriveMap(QStringLiteral("C=%1/C;Q=%1/Q").arg(root_));
        qputenv("SKEV_PRINT_TO_PDF", QFile::encodeName(pdf()));
    }

    // NEXT from the last saved station onto the next one, then its save. The files the save
    // made are put aside after each round, so every round meets the same folders.
    bool nextAndSave(bool record)
    {
        use();
        Session& s = program_->s;
        program_->clock.set(program_->clock.now().addSecs(60));
        s.header().setText(ctl::ProcNumBox, cast3(stations_));
        s.ProcNum = stations_;
        s.Cast3 = cast3(stations_);
        s.LogSaved = true;

        QElapsedTimer timer;
        floor_.before(root_);
        watch_.start();
        timer.start();
        Command1_Click(s, 1);
        const qint64 nextNs = timer.nsecsElapsed();
        watch_.stop();
        if (s.Cast3 != cast3(stations_ + 1) || s.LogSaved) {
            std::fprintf(stderr, "NEXT did not bring up station %d\n", stations_ + 1);
            return false;
        }
        if (record) {
            next.program << nextNs;
            next.floor << floor_.measure(watch_);
        }
        // The window paints what NEXT left before the crew saves: the save's waits for the disk
        // would otherwise paint it inside the save's time.
        untilIdle();

        floor_.before(root_);
        watch_.start();
        printNs_ = 0;
        timer.restart();
        const SaveResult r = SaveStation(s);
        const qint64 saveNs = timer.nsecsElapsed();
        watch_.stop();
        if (r != SaveResult::Saved || !QFile::exists(pdf())) {
            std::fprintf(stderr, "station %d did not save and print\n", stations_ + 1);
            return false;
        }
        if (record) {
            save.program << saveNs;
            save.floor << floor_.measure(watch_);
            saveFiles.program << saveNs - printNs_;
            saveFiles.floor << floor_.measure(watch_, {}, {pdf()});
            saveFilesSafe.program << saveNs - printNs_;
            saveFilesSafe.floor << floor_.measureSafe(watch_, {pdf()});
            print.program << printNs_;
            print.floor << floor_.measure(watch_, {pdf()});
        }
        if (record)
            printGrabbed.program << printGrabbedNs();
        for (const QString& path : watch_.created)
            if (!floor_.existedBefore(path) && QFile::exists(path))
                throwAway(path, trash_);
        return true;
    }

    // The printout as it was made before its cells were painted the lean way: the grab of the
    // window as it shows, printed as an image to a PDF of its own.
    qint64 printGrabbedNs()
    {
        const QString file = root_ + QStringLiteral("/print-grabbed.pdf");
        qputenv("SKEV_PRINT_TO_PDF", QFile::encodeName(file));
        QElapsedTimer timer;
        timer.start();
        printImage(program_->window->grab().toImage(), PageOrientation::Portrait);
        const qint64 ns = timer.nsecsElapsed();
        qputenv("SKEV_PRINT_TO_PDF", QFile::encodeName(pdf()));
        QFile::remove(file);
        return ns;
    }

    // Regen of every saved station among 1 to 100.
    bool regenAll(bool record)
    {
        use();
        program_->clock.set(program_->clock.now().addSecs(60));  // a backup name of its own
        QElapsedTimer timer;
        floor_.before(root_);
        watch_.start();
        timer.start();
        const int exported = RegenStationCsvs(program_->s);
        const qint64 ns = timer.nsecsElapsed();
        watch_.stop();
        if (exported != regenStations()) {
            std::fprintf(stderr, "regen exported %d stations of %d\n", exported, regenStations());
            return false;
        }
        if (record) {
            regen.program << ns / regenStations();
            regen.floor << floor_.measure(watch_) / regenStations();
        }
        return true;
    }

    Figures next, save, saveFiles, saveFilesSafe, print, printGrabbed, regen;

private:
    QString pdf() const { return root_ + QStringLiteral("/print.pdf"); }

    int stations_;
    Cruise cruise_;
    QString root_;
    FileWatch watch_;
    QString trash_;
    Floor floor_;
    std::unique_ptr<Program> program_;
    qint64 printNs_ = 0;
};

// The extra item: a navigation line holding hundreds of kilobytes of blanks.
void longBlankLine()
{
    const QString run(400 * 1024, QLatin1Char(' '));
    const QString lines[] = {QStringLiteral("Mar 05 2018") + run + QStringLiteral("x"),
                             QStringLiteral("Mar 05 2018 17:20:10") + run,
                             QStringLiteral("x") + run + QStringLiteral(" 17:20:10")};
    QElapsedTimer timer;
    timer.start();
    for (const QString& line : lines) {
        QString utc;
        int minute = 0;
        ConvertPstToUtc(line, utc, minute, 0);
    }
    std::printf("date-time of three navigation lines with 400 KB of blanks: %.3f ms\n",
                timer.nsecsElapsed() / 1e6);
}

// The save on a slow disk: every sync takes 300 ms, as on a busy network share. The save waits
// for each file; the window's event loop must not: the longest time it did not run during the
// save is the figure (goal below 100 ms). A new station of a 10-station cruise is saved three
// times (the later saves replace the saved log, keeping dated copies: more files to sync).
void slowDiskSave()
{
    constexpr int kSyncMs = 300, kSaves = 3, kGoalMs = 100;
    Cruise cruise(10);
    Program program;
    Session& s = program.s;
    Command1_Click(s, 1);  // NEXT onto station 011, from its base log
    QList<qint64> saves;
    qint64 longestGap = 0;
    int syncs = 0, onWindow = 0;
    for (int save = 0; save < kSaves; ++save) {
        program.clock.set(program.clock.now().addSecs(60));
        s.LogSaved = false;
        untilIdle();  // the crew presses Save on a window that has shown the station
        QElapsedTimer clock;
        qint64 last = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestGap = qMax(longestGap, now - last);
            last = now;
        });
        probe.start(1);
        test::SlowDisk slow(kSyncMs);
        clock.start();
        const SaveResult r = SaveStation(s);
        const qint64 took = clock.nsecsElapsed();
        longestGap = qMax(longestGap, took - last);
        if (r != SaveResult::Saved) {
            std::fprintf(stderr, "the slow-disk save did not save\n");
            return;
        }
        saves << took;
        syncs += slow.syncs();
        onWindow += slow.syncsOnWindowThread();
    }
    std::printf("\nslow disk: every sync %d ms (10 stations, %d saves of station 011)\n", kSyncMs,
                kSaves);
    std::printf("  %-36s %9.3f ms   %d syncs a save, %d on the window's thread\n", "save",
                median(saves), syncs / kSaves, onWindow);
    std::printf("  %-36s %9.3f ms   (goal below %d ms)\n", "longest event-loop gap in a save",
                longestGap / 1e6, kGoalMs);
}

}  // namespace

// The offscreen platform's notes on window hints say nothing about the figures.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietHandler);
    if (argc == 2 && (qstrcmp(argv[1], "--start-up") == 0 || qstrcmp(argv[1], "--bare-window") == 0)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return startUpChild(qstrcmp(argv[1], "--bare-window") == 0);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SKEV_DEMO_DIR", SKEV_DEMO_SOURCE);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(20, atoi(argv[1])) : 25;
    // Each cruise saves the station after its last one, and a Proc# goes up to 999.
    constexpr int kMostStations = 998;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes << qMax(1, atoi(argv[i]));
    if (sizes.isEmpty())
        sizes = {10, 100, kMostStations};
    for (int stations : sizes) {
        if (stations > kMostStations) {
            std::fprintf(stderr, "at most %d stations: the station saved after them needs a "
                                 "Proc# of 999 or less\n", kMostStations);
            return 1;
        }
    }

    std::printf("medians of %d rounds, %d cores\n\n", rounds, QThread::idealThreadCount());
    longBlankLine();
    std::printf("\n");
    startUp(rounds);
    slowDiskSave();

    std::list<CruiseBench> all;  // they stay where they are: the session holds its window's hooks
    for (int stations : sizes) {
        all.emplace_back(stations);
        if (!all.back().ok()) {
            std::fprintf(stderr, "the cruise of %d stations did not start\n", stations);
            return 1;
        }
    }
    for (int round = -2; round < rounds; ++round)  // two rounds to warm up
        for (CruiseBench& c : all)
            if (!c.nextAndSave(round >= 0))
                return 1;
    for (int round = -1; round < rounds; ++round)
        for (CruiseBench& c : all)
            if (!c.regenAll(round >= 0))
                return 1;

    for (const CruiseBench& c : all) {
        std::printf("\n%d stations in the data folders\n", c.stations());
        report("NEXT (load and layout)", c.next);
        report("save", c.save);
        report("  of it the files", c.saveFiles);
        report("  of it the printout (PDF)", c.print);
        std::printf("  %-36s %9.3f ms   floor %7.3f ms (written beside, synced, renamed)   ratio %6.1f\n",
                    "  the files against safe writes", median(c.saveFilesSafe.program),
                    median(c.saveFilesSafe.floor), c.saveFilesSafe.ratio());
        std::printf("  %-36s %9.3f ms\n", "  the window's grab printed (before)",
                    median(c.printGrabbed.program));
        report(qPrintable(QStringLiteral("regen per station (%1 stations)").arg(c.regenStations())),
               c.regen);
    }

    std::printf("\ngoals\n");
    for (const CruiseBench& c : all)
        std::printf("  save / floor at %4d stations: %6.2f, without the printout %6.2f (goal at most 3)\n",
                    c.stations(), c.save.ratio(), c.saveFiles.ratio());
    for (const CruiseBench& c : all)
        std::printf("  save's files / the same written safely at %4d stations: %6.2f (goal at most 3)\n",
                    c.stations(), c.saveFilesSafe.ratio());
    for (const CruiseBench& c : all)
        if (median(c.printGrabbed.program) > 0)
            std::printf("  printout / the grab printed at %4d stations: %6.2f (goal at most 0.5)\n",
                        c.stations(), median(c.print.program) / median(c.printGrabbed.program));
    const CruiseBench& first = all.front();
    for (const CruiseBench& c : all) {
        if (&c == &first || median(first.save.program) <= 0)
            continue;
        std::printf("  save at %d stations / at %d: %.3f, without the printout %.3f (goal at most 1.10)\n",
                    c.stations(), first.stations(),
                    median(c.save.program) / median(first.save.program),
                    median(c.saveFiles.program) / median(first.saveFiles.program));
    }
    return 0;
}
