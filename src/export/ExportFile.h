#pragma once
#include <QFile>
#include <QString>
#include <QStringList>

namespace skev {

// One output file of the save, held open from the moment its step opens it until the save
// writes its lines, and able to put the file back as it was when the save is cut short: a
// file that was created is removed, one that was appended to is cut back to its old length.
class ExportFile {
public:
    ExportFile() = default;
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;
    ~ExportFile() { close(); }

    // Opens a program path for appending (Append) or anew (Replace); false with an error
    // text when it cannot be. A file already open is closed first (and kept as written).
    // Replace is for a file whose old copy was moved away first: rollback cannot bring back
    // content that Replace cut.
    enum class Mode { Append, Replace };
    bool open(const QString& programPath, Mode mode, QString* error = nullptr);
    bool isOpen() const { return file_.isOpen(); }
    bool created() const { return priorSize_ < 0; }  // the file did not exist before open
    QString path() const { return path_; }

    // Lines in Latin-1, each ended by CR LF.
    bool write(const QStringList& lines, QString* error = nullptr);
    void close();
    // Closes and undoes what this save did to the file (see above).
    void rollback();

private:
    QFile file_;
    QString path_;
    qint64 priorSize_ = -1;
};

}  // namespace skev
