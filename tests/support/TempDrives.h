#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A throw-away pair of drives for one test: C: and Q: map to folders of a temporary directory
// (through the drive map), so the program's own paths ("C:\SKEV\SKEV.cfg", "Q:\2611\LOGS\")
// work unchanged. The map is restored when the object goes.
namespace skev::test {

class TempDrives {
public:
    TempDrives();   // creates <tmp>/C and <tmp>/Q and maps C: and Q: to them
    ~TempDrives();  // resets the drive map

    QString root() const;                       // native folder holding C and Q
    QString native(const QString& programPath) const;  // where a program path lands

    // Writes bytes (taken as Latin-1 text, line ends as given) to a program path, creating
    // the folders on the way.
    void write(const QString& programPath, const QByteArray& bytes) const;
    // Writes lines joined with CR LF (and a final CR LF).
    void writeLines(const QString& programPath, const QStringList& lines) const;
    void mkdir(const QString& programPath) const;
    QByteArray read(const QString& programPath) const;  // empty when missing
    bool exists(const QString& programPath) const;
    // Every file on the drives, by its path below root() ("/Q/2611/LOGS/..."), with its bytes.
    QMap<QString, QByteArray> files() const;

    // Copies the demo cruise (data/demo) into the drives: C:\SKEV\... and Q:\...
    void copyDemo() const;

private:
    QTemporaryDir dir_;
};

// Lines joined with CR LF, each ended by CR LF: what the program's writers produce.
QByteArray crlf(const QStringList& lines);

}  // namespace skev::test
