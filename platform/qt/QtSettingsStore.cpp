#include "platform/qt/QtSettingsStore.h"

#include "platform/RuntimeError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryFile>

#include <optional>
#include <utility>

namespace morvane {

namespace {

// The section of the mark that the store has QSettings write last into the
// copy. QSettings writes the sections in the order of their names (an older
// Qt kept the file's order and put a new section last); this name, eight of
// the highest UTF-16 unit, sorts after any that a file holds by chance.
const QString& markSection()
{
    static const QString name(8, QChar(0xFFFF));
    return name;
}

// The copy's bytes without the mark: the blank line before it, its section's
// line and `markLine` ("whole=<number>\n"). Nothing where the copy does not
// end with the mark: QSettings writes a file's last bytes as it closes it and
// does not tell when that write fails (a full disk), and the copy then lacks
// its end.
std::optional<QByteArray> withoutMark(const QByteArray& bytes, const QByteArray& markLine)
{
    if (!bytes.endsWith("]\n" + markLine))
        return std::nullopt;
    const qsizetype sectionLine = bytes.lastIndexOf('\n', bytes.size() - markLine.size() - 2) + 1;
    if (bytes.at(sectionLine) != '[')
        return std::nullopt;
    if (sectionLine == 0)
        return QByteArray();
    if (sectionLine < 2 || bytes.at(sectionLine - 2) != '\n')
        return std::nullopt;
    return bytes.left(sectionLine - 1);
}

// QSettings reads a file again only when its size or its time of change, to
// the millisecond, differs from when it read it last. The system's clock moves
// in steps of a few milliseconds, so a file replaced by one of the same size
// within a step would still be read as the old one: where the clock has not
// moved on, the new file is given a time just after the old one's.
void changedAfter(const QString& file, const QDateTime& old)
{
    if (!old.isValid() || QFileInfo(file).lastModified() > old)
        return;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        f.setFileTime(old.addMSecs(1), QFileDevice::FileModificationTime);
}

}  // namespace

QtSettingsStore::QtSettingsStore(std::string organization, SaveFault fault)
    : organization_(std::move(organization)), fault_(std::move(fault))
{
}

std::optional<std::string> QtSettingsStore::value(const std::string& application, const std::string& section,
                                                  const std::string& key) const
{
    QSettings s(QString::fromStdString(organization_), QString::fromStdString(application));
    s.beginGroup(QString::fromStdString(section));
    const QString k = QString::fromStdString(key);
    if (!s.contains(k))
        return std::nullopt;
    const QVariant v = s.value(k);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", ")).toStdString();
    return v.toString().toStdString();
}

bool QtSettingsStore::setValues(const std::string& application, const std::string& section,
                                const SettingsValues& values)
{
    const QString name = QString::fromStdString(fileName(application));
    const QFileInfo file(name);
    // QSettings made the folder as it wrote the file; so does the store.
    if (!QDir().mkpath(file.absolutePath()))
        return false;
    // A file that is there but cannot be read (a folder in its place) is not
    // written over.
    QByteArray old;
    if (file.exists()) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        old = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return false;
    }
    const QDateTime oldChange = file.lastModified();

    // The copy beside the file, into which QSettings writes the new values as
    // it would into the file, the mark last.
    QTemporaryFile copy(name + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        return false;
    // Asked now, as an unnamed temporary file would go with its closing.
    const QString copyName = copy.fileName();
    if (copy.write(old) != old.size() || !copy.flush())
        return false;
    copy.close();
    if (copy.error() != QFileDevice::NoError)
        return false;
    const QString mark = QString::number(QRandomGenerator::global()->generate64(), 16);
    {
        QSettings s(copyName, QSettings::IniFormat);
        s.beginGroup(QString::fromStdString(section));
        for (const auto& [key, value] : values)
            s.setValue(QString::fromStdString(key), QString::fromStdString(value));
        s.endGroup();
        s.remove(markSection());
        s.setValue(markSection() + QStringLiteral("/whole"), mark);
    }
    QFile written(copyName);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const auto bytes = withoutMark(written.readAll(), "whole=" + mark.toLatin1() + "\n");
    if (!bytes || written.error() != QFileDevice::NoError)
        return false;

    try {
        replaceFile(name.toStdString(), bytes->toStdString(), fault_);
    } catch (const RuntimeError&) {
        return false;
    }
    changedAfter(name, oldChange);
    return true;
}

std::string QtSettingsStore::fileName(const std::string& application) const
{
    return QSettings(QString::fromStdString(organization_), QString::fromStdString(application))
        .fileName()
        .toStdString();
}

}  // namespace morvane
